// The cubic segments: Bézier in power form, Hermite, and the Bézier curve
// of any degree; their tangents by central difference and lengths by
// chords.
#include <algorithm>
#include <cmath>

#include "scene/pp/internal/pp_math.h"
#include "scene/pp/pp_trajectory.h"

namespace xPather::xTrajectory {
namespace {

// The half step of the tangents' central difference.
constexpr float kTangentStep = 0.001f;
// Squared differences at or below this give the unit x vector.
constexpr float kFlat = 0.00001f;
constexpr int kChords = 32;

}  // namespace

void eCurve::GetTangent(float t, Vec2& out) const
{
    Vec2 a, b;
    // The samples are held inside [0, 1], so the difference turns one-sided at the ends: t = 0
    // compares 0 with 0.001, t = 0.5 compares 0.499 with 0.501. The step's size drops out when the
    // difference is scaled to unit length.
    GetPosition(std::max(t - kTangentStep, 0.0f), a);
    GetPosition(std::min(t + kTangentStep, 1.0f), b);
    const Vec2 d = b - a;
    const float squared = xInternal::Dot(d, d);
    out = Turned(squared > kFlat ? xInternal::Scaled(d, 1 / std::sqrt(squared)) : Vec2(1, 0));
}

// Calls the virtual GetPosition, so a constructor of the concrete class has to run it, after its
// coefficients or points are set. Changing those fields later leaves length as it was.
void eCurve::Measure()
{
    length = 0;
    Vec2 previous;
    GetPosition(0, previous);
    for (int i = 1; i <= kChords; ++i) {
        Vec2 p;
        GetPosition(float(i) / float(kChords), p);
        length += xInternal::Distance(previous, p);
        previous = p;
    }
}

eBezier::eBezier(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3)
{
    dx = p0.x;
    // Each coefficient uses the ones before it, so the order c, b, a matters. Values 0, 0, 1, 1
    // give c = 0, b = 3, a = -2, and t = 0.5 yields -0.25 + 0.75 = 0.5.
    cx = 3 * (p1.x - p0.x);
    bx = 3 * (p2.x - p1.x) - cx;
    ax = p3.x - p0.x - cx - bx;
    dy = p0.y;
    cy = 3 * (p1.y - p0.y);
    by = 3 * (p2.y - p1.y) - cy;
    ay = p3.y - p0.y - cy - by;
    Measure();
}

void eBezier::GetPosition(float t, Vec2& out) const
{
    out = Vec2(((ax * t + bx) * t + cx) * t + dx, ((ay * t + by) * t + cy) * t + dy);
}

eHermite::eHermite(const Vec2& p0, const Vec2& p1, const Vec2& m0, const Vec2& m1) : p0(p0), p1(p1), m0(m0), m1(m1)
{
    Measure();
}

eHermite::eHermite(const Vec2& previous, const Vec2& p0, const Vec2& p1, const Vec2& next, float bias0, float bias1)
    : p0(p0), p1(p1)
{
    const float d = xInternal::Distance(p0, p1);
    const float dPrev = xInternal::Distance(previous, p0);
    const float dNext = xInternal::Distance(p1, next);
    // Even spacing gives a factor of 1. With dPrev = 1 and d = 2 it is 4/3. Where the three points
    // practically coincide, 1 replaces a division by nearly zero.
    const float f0 = std::fabs(dPrev + d) >= kFlat ? 2 * d / (dPrev + d) : 1.0f;
    const float f1 = std::fabs(dNext + d) >= kFlat ? 2 * d / (dNext + d) : 1.0f;
    const Vec2 along = p1 - p0, before = p0 - previous, after = next - p1;
    // Bias 0 weighs both neighbouring differences alike, bias 1 takes only the one before the
    // point and -1 only the one after it.
    m0 = Vec2(f0 / 2 * ((1 - bias0) * along.x + (1 + bias0) * before.x),
              f0 / 2 * ((1 - bias0) * along.y + (1 + bias0) * before.y));
    m1 = Vec2(f1 / 2 * ((1 - bias1) * after.x + (1 + bias1) * along.x),
              f1 / 2 * ((1 - bias1) * after.y + (1 + bias1) * along.y));
    Measure();
}

void eHermite::GetPosition(float t, Vec2& out) const
{
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 only h00 is 1 and the rest are 0; at t = 1 only h01 is. At 0.5 the weights are 0.5,
    // 0.5, 0.125 and -0.125.
    const float h00 = 2 * t3 - 3 * t2 + 1, h01 = 3 * t2 - 2 * t3;
    const float h10 = t3 - 2 * t2 + t, h11 = t3 - t2;
    out = Vec2(h00 * p0.x + h01 * p1.x + h10 * m0.x + h11 * m1.x, h00 * p0.y + h01 * p1.y + h10 * m0.y + h11 * m1.y);
}

eBezierPoly::eBezierPoly(std::vector<Vec2> points) : points(std::move(points)) { Measure(); }

void eBezierPoly::GetPosition(float t, Vec2& out) const
{
    // Has to come before n is computed: size() - 1 would wrap round to a huge count for an empty
    // vector.
    if (points.empty()) {
        out = Vec2(0, 0);
        return;
    }
    if (t <= 0 || t >= 1) {
        out = t <= 0 ? points.front() : points.back();
        return;
    }
    const size_t n = points.size() - 1;
    // C(n, i) grows along the sum, one factor a term.
    float binomial = 1;
    out = Vec2(0, 0);
    for (size_t i = 0; i <= n; ++i) {
        const float weight = binomial * std::pow(1 - t, float(n - i)) * std::pow(t, float(i));
        out.x += weight * points[i].x;
        out.y += weight * points[i].y;
        // For n = 3 this runs through 1, 3, 3, 1. After the last term the factor n - i is 0, but
        // the result is no longer used.
        binomial = binomial * float(n - i) / float(i + 1);
    }
}

}  // namespace xPather::xTrajectory
