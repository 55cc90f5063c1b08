// The curve builder: rotors at the waypoints, the tangents between them and
// the shrinking of those that do not fit.
#include "scene/pp/pp_curve_builder.h"

#include <cmath>
#include <numbers>

#include "scene/pp/internal/pp_math.h"
#include "scene/pp/internal/pp_tangents.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_trajectory.h"

namespace xPather::xTrajectory {
namespace {

// Turns a row of waypoints into turning circles joined by straight lines, all of it held in the
// rotors. BuildRotors gives each waypoint a circle as large as the neighbouring points allow, and
// BuildTangents works out where the path enters and leaves each circle. CleanRotors alternates
// between that and lowering steps until no rotor is Unfit; CheckPassability drops what the handle
// cannot pass and cleans again. Directions must be set before BuildRotors, and CheckPassability
// relies on the entries and exits left by the last BuildTangents.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 0.00001f;
constexpr int32_t kLargest = 5;

// The limit applies to the squared length, so vectors shorter than about 0.003 give (1, 0) instead
// of a division by almost zero. Inner meets this when the path turns straight back and its two
// unit directions cancel.
Vec2 Unit(const Vec2& v)
{
    const float sq = xInternal::Dot(v, v);
    return sq <= kTiny ? Vec2(1, 0) : xInternal::Scaled(v, 1 / std::sqrt(sq));
}

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// A rotor at an end waypoint, turning towards the fixed direction.
void AtEnd(eCurveBuilder::eRotor& rotor, const Vec2& direction, const Vec2& q)
{
    // With direction (1, 0) and q at (-5, 5) from the waypoint the cross product is -5, so the
    // circle lies left of the direction. The normal is not normalised: only a unit direction puts
    // the waypoint on the circle.
    rotor.counterClockwise = Cross(q - rotor.waypoint, direction) < 0;
    rotor.normal = rotor.counterClockwise ? Vec2(-direction.y, direction.x) : Vec2(direction.y, -direction.x);
}

// A rotor at an inner waypoint, on the inner side of the turn from p to q.
void Inner(eCurveBuilder::eRotor& rotor, const Vec2& p, const Vec2& q)
{
    const Vec2& w = rotor.waypoint;
    // The tangent at the waypoint halves the turn. For p (0, 0), w (10, 0) and q (10, 10) it is
    // (0.71, 0.71), and the normal (-0.71, 0.71) points into the corner.
    const Vec2 s = Unit(Unit(w - p) + Unit(q - w));
    rotor.counterClockwise = Cross(w - p, q - p) >= 0;
    rotor.normal = rotor.counterClockwise ? Vec2(-s.y, s.x) : Vec2(s.y, -s.x);
}

}  // namespace

void eCurveBuilder::eRotor::SetStep(int32_t value)
{
    step = value;
    radius = step < 0 ? 0 : minRadius + float(step) * radiusStep;
    centre = waypoint + xInternal::Scaled(normal, radius);
}

void eCurveBuilder::eRotor::Shrink(const Vec2& x)
{
    // Ends at step -1 at the latest. With radii 2 to 8 and x 5 away from the waypoint, 8, 6.8 and
    // 5.6 are too large; 4.4 stays if that circle also leaves x outside.
    while (step >= 0 && (xInternal::Distance(centre, x) < radius || xInternal::Distance(waypoint, x) < radius))
        SetStep(step - 1);
}

bool eCurveBuilder::eRotor::Unfit() const
{
    if (!HasRadius())
        return false;
    if (xInternal::Coincide(entry, exit) || !entrySet || !exitSet)
        return true;
    const eArc arc(entry, exit, centre, radius, counterClockwise);
    if (std::fabs(arc.sweep) > kPi)
        return true;
    // The waypoint must lie on the arc, so its angle from the entry needs the sign of the sweep
    // and no greater size. For a sweep of 1.2, an angle of 0.5 fits, but 1.5 and -0.5 do not.
    float angle = (waypoint - centre).Psi() - arc.startAngle;
    while (angle > kPi)
        angle -= 2 * kPi;
    while (angle <= -kPi)
        angle += 2 * kPi;
    return std::fabs(angle) > std::fabs(arc.sweep) || (angle > 0 && arc.sweep < 0) || (angle < 0 && arc.sweep > 0);
}

// The points are held by reference, so the caller's vector has to outlive the builder.
eCurveBuilder::eCurveBuilder(const std::vector<Vec2>& points, float minRadius, float maxRadius)
    : points(points), minRadius(minRadius), maxRadius(maxRadius), radiusStep((maxRadius - minRadius) * 0.2f)
{
}

void eCurveBuilder::DirectionAtStart(const Vec2& direction)
{
    hasStartDirection = true;
    startDirection = direction;
}

void eCurveBuilder::DirectionAtEnd(const Vec2& direction)
{
    hasEndDirection = true;
    endDirection = direction;
}

eCurveBuilder::eRotor eCurveBuilder::Rotor(const Vec2& w) const
{
    eRotor rotor;
    rotor.waypoint = w;
    rotor.radiusStep = radiusStep;
    rotor.minRadius = minRadius;
    return rotor;
}

void eCurveBuilder::BuildRotors()
{
    const size_t n = points.size();
    if (n < 2)
        return;
    eRotor first = Rotor(points[0]);
    AtEnd(first, startDirection, points[1]);
    // Without a fixed direction the end rotor is a bare point at its waypoint, and the default
    // direction has no effect on its centre.
    first.SetStep(hasStartDirection ? kLargest : -1);
    first.Shrink(points[1]);
    rotors.push_back(first);
    for (size_t i = 1; i + 1 < n; ++i) {
        eRotor inner = Rotor(points[i]);
        Inner(inner, points[i - 1], points[i + 1]);
        inner.SetStep(kLargest);
        inner.Shrink(points[i - 1]);
        inner.Shrink(points[i + 1]);
        rotors.push_back(inner);
    }
    eRotor last = Rotor(points[n - 1]);
    AtEnd(last, endDirection, points[n - 2]);
    last.SetStep(hasEndDirection ? kLargest : -1);
    last.Shrink(points[n - 2]);
    rotors.push_back(last);
}

void eCurveBuilder::BuildTangents()
{
    if (rotors.empty())
        return;
    for (eRotor& rotor : rotors)
        rotor.entrySet = rotor.exitSet = false;
    rotors.front().entry = points.front();
    rotors.front().entrySet = true;
    rotors.back().exit = points.back();
    rotors.back().exitSet = true;
    for (size_t i = 0; i + 1 < rotors.size(); ++i) {
        eRotor& a = rotors[i];
        eRotor& b = rotors[i + 1];
        const bool crossing = a.counterClockwise != b.counterClockwise;
        // The common tangent's normal n satisfies dot(d, n) = k: the radii add up when the line
        // crosses between the circles and subtract when it stays on one side.
        const float k = crossing ? a.radius + b.radius : a.radius - b.radius;
        const Vec2 d = b.centre - a.centre;
        Vec2 nA, nB;
        if (!xInternal::Tangents(d, k, nA, nB)) {
            // The flags stay false here, which makes Unfit reject either rotor as long as it has a
            // radius.
            a.exit = a.waypoint;
            b.entry = b.waypoint;
            continue;
        }
        // Of the two tangents, the one that leaves circle a in its turning direction towards b is
        // taken.
        const Vec2 side = a.counterClockwise ? Vec2(-nA.y, nA.x) : Vec2(nA.y, -nA.x);
        const Vec2 n = xInternal::Dot(side, d) > 0 ? nA : nB;
        a.exit = a.centre + xInternal::Scaled(n, a.radius);
        b.entry = crossing ? b.centre - xInternal::Scaled(n, b.radius) : b.centre + xInternal::Scaled(n, b.radius);
        a.exitSet = b.entrySet = true;
    }
}

void eCurveBuilder::CleanRotors()
{
    std::vector<bool> marked(rotors.size());
    for (;;) {
        BuildTangents();
        std::fill(marked.begin(), marked.end(), false);
        bool any = false;
        for (size_t i = 0; i < rotors.size(); ++i)
            if (rotors[i].Unfit()) {
                any = true;
                marked[i] = true;
                if (i > 0)
                    marked[i - 1] = true;
                if (i + 1 < rotors.size())
                    marked[i + 1] = true;
            }
        if (!any)
            return;
        // Marking comes first, so a rotor next to two unfit ones still drops just one step per
        // round. An unfit rotor has a step of 0 or more, so each round lowers at least one and the
        // loop ends.
        for (size_t i = 0; i < rotors.size(); ++i)
            if (marked[i] && rotors[i].step >= 0)
                rotors[i].SetStep(rotors[i].step - 1);
    }
}

void eCurveBuilder::CheckPassability(const eHandle& handle)
{
    for (size_t i = 0; i < rotors.size(); ++i) {
        eRotor& rotor = rotors[i];
        if (rotor.HasRadius()) {
            // SetStep leaves entry and exit alone, so this pass measures one unchanged curve until
            // CleanRotors rebuilds the tangents.
            const eArc arc(rotor.entry, rotor.exit, rotor.centre, rotor.radius, rotor.counterClockwise);
            if (PassageCost(handle, arc, 0, 1, nullptr) >= kBlocked)
                rotor.SetStep(-1);
        }
        if (i + 1 < rotors.size()) {
            const eLine line(rotor.exit, rotors[i + 1].entry);
            if (PassageCost(handle, line, 0, 1, nullptr) >= kBlocked) {
                rotor.SetStep(-1);
                rotors[i + 1].SetStep(-1);
            }
        }
    }
    CleanRotors();
}

}  // namespace xPather::xTrajectory
