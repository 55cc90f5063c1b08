// The segment base, lines and arcs: every query in closed form.
#include "scene/pp/pp_trajectory.h"

#include <cmath>
#include <numbers>

#include "scene/pp/internal/pp_math.h"

namespace xPather::xTrajectory {
namespace {

using xInternal::Dot;

// Half and full turns bring angle differences back across the seam where a direction's angle jumps
// by 2π.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;
// Squared lengths at or below this make a line of length 0.
constexpr float kZeroLine = 0.00001f;
constexpr float kFar = 1e38f;

}  // namespace

eBasic::~eBasic() = default;

float eBasic::SqrDistance(const Vec2&, Vec2&) const { return kFar; }

float eBasic::Tau(const Vec2&) const { return 0; }

Vec2 eBasic::Turned(const Vec2& d) const
{
    switch (moveType) {
    case MT_Backward:
        return Vec2(-d.x, -d.y);
    case MT_Left:
        return Vec2(-d.y, d.x);
    case MT_Right:
        return Vec2(d.y, -d.x);
    default:
        return d;
    }
}

eLine::eLine(const Vec2& start, const Vec2& end) : start(start), delta(end - start), direction(1, 0)
{
    const float squared = Dot(delta, delta);
    // Ends up to about 0.0032 apart (the root of 0.00001) keep length 0 and direction (1, 0), so
    // nothing is divided by a near-zero length. delta holds the true difference even then, so
    // GetPosition(1) still gives the end.
    if (squared > kZeroLine) {
        length = std::sqrt(squared);
        direction = xInternal::Scaled(delta, 1 / length);
    }
}

void eLine::GetTangent(float, Vec2& out) const { out = Turned(direction); }

void eLine::GetPosition(float t, Vec2& out) const { out = Vec2(start.x + delta.x * t, start.y + delta.y * t); }

float eLine::SqrDistance(const Vec2& p, Vec2& nearest) const
{
    // direction has unit length, so s compares with length directly. On the line from (0, 0) to
    // (4, 0) the point (5, 3) gives s = 5, past the end: nearest is (4, 0) and the result 1 + 9 =
    // 10.
    const float s = Dot(p - start, direction);
    if (s <= 0)
        nearest = start;
    else if (s > length)
        nearest = start + delta;
    else
        nearest = Vec2(start.x + direction.x * s, start.y + direction.y * s);
    const Vec2 d = p - nearest;
    return Dot(d, d);
}

// A line of length 0 has no parameter to give a point: its start, 0.
float eLine::Tau(const Vec2& p) const { return length > 0 ? xInternal::Distance(start, p) / length : 0.0f; }

// start and end contribute only their angles; the curve runs at radius around centre and meets
// them only when they lie that far from it.
eArc::eArc(const Vec2& start, const Vec2& end, const Vec2& centre, float radius)
    : startAngle((start - centre).Psi()), radius(radius), centre(centre)
{
    sweep = (end - centre).Psi() - startAngle;
    // A start at angle 3 and an end at -3 differ by -6; one full turn added leaves the short way,
    // about 0.283.
    if (sweep > kPi)
        sweep -= kTwoPi;
    else if (sweep < -kPi)
        sweep += kTwoPi;
    length = radius * std::fabs(sweep);
}

eArc::eArc(const Vec2& start, const Vec2& centre, float radius, float sweep)
    : startAngle((start - centre).Psi()), sweep(sweep), radius(radius), centre(centre)
{
    length = radius * std::fabs(sweep);
}

eArc::eArc(const Vec2& start, const Vec2& end, const Vec2& centre, float radius, bool counterClockwise)
    : startAngle((start - centre).Psi()), radius(radius), centre(centre)
{
    float a1 = (end - centre).Psi();
    // With the start at 1 and the end at 0, counter-clockwise lifts the end to 6.283 for a sweep
    // of 5.283, and clockwise keeps -1. Equal angles give a sweep of 0.
    if (counterClockwise && a1 < startAngle)
        a1 += kTwoPi;
    else if (!counterClockwise && a1 > startAngle)
        a1 -= kTwoPi;
    sweep = a1 - startAngle;
    length = radius * std::fabs(sweep);
}

void eArc::GetPosition(float t, Vec2& out) const
{
    const float a = Angle(t);
    out = Vec2(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
}

void eArc::GetTangent(float t, Vec2& out) const
{
    const float a = Angle(t);
    // The derivative of the position on the circle, reversed for a clockwise sweep so that it
    // points the way t grows.
    const Vec2 forward = sweep >= 0 ? Vec2(-std::sin(a), std::cos(a)) : Vec2(std::sin(a), -std::cos(a));
    out = Turned(forward);
}

// An arc without sweep gives its start, 0, for the point at its start too.
float eArc::Tau(const Vec2& p) const
{
    float a = (p - centre).Psi() - startAngle;
    if (a > kPi)
        a -= kTwoPi;
    else if (a < -kPi)
        a += kTwoPi;
    if (sweep >= 0) {
        if (a < 0)
            return 0;
        if (a > sweep)
            return 1;
    } else {
        if (a > 0)
            return 0;
        if (a < sweep)
            return 1;
    }
    // With sweep 0 only a = 0 gets this far, and the division would be 0 / 0.
    return sweep != 0 ? a / sweep : 0.0f;
}

float eArc::SqrDistance(const Vec2& p, Vec2& nearest) const
{
    GetPosition(Tau(p), nearest);
    const Vec2 d = p - nearest;
    return Dot(d, d);
}

}  // namespace xPather::xTrajectory
