// The synced sine, cosine and tangent: the angle brought into [−π/4, π/4]
// by whole quarter turns, then Taylor series whose leading terms are summed
// exactly in two doubles and rounded to float once.
#include <cmath>

#include "base/internal/exact_double.h"
#include "base/internal/quarter_turns.h"
#include "base/synced_math.h"

using namespace xMath::xInternal;

namespace {

// The float just above π/4: angles up to it need no reduction.
constexpr float kQuarterPi = 0x1.921fb6p-1f;
// Below this the float nearest sin a and tan a is a itself, and the one
// nearest cos a is 1 (a²/2 < 2^-25, half the spacing of floats below 1).
constexpr float kTiny = 0x1p-12f;

constexpr eDouble2 kSixth = {0x1.5555555555555p-3, 0x1.5555555555555p-57};

// sin r = r − r³/6 + r⁵·(1/5! − r²/7! + …); the series after r³ is below
// 2^-8·r on [−π/4, π/4], and the first term left out below 2^-73·r.
constexpr double kSinTail[] = {
    InverseFactorial(5),  -InverseFactorial(7),  InverseFactorial(9),  -InverseFactorial(11),
    InverseFactorial(13), -InverseFactorial(15), InverseFactorial(17), -InverseFactorial(19),
};
// cos r = 1 − r²/2 + r⁴·(1/4! − r²/6! + …); the first term left out is
// below 2^-77.
constexpr double kCosTail[] = {
    InverseFactorial(4),  -InverseFactorial(6),  InverseFactorial(8),
    -InverseFactorial(10), InverseFactorial(12), -InverseFactorial(14),
    InverseFactorial(16), -InverseFactorial(18), InverseFactorial(20),
};

// sin(r.hi + r.lo) for |r| ≤ π/4: sin r.hi + r.lo·cos r.hi, the cosine
// taken as 1 − r²/2 (r.lo is below 2^-53·r).
eDouble2 SinNear(eDouble2 r)
{
    const double x = r.hi;
    const eDouble2 square = TwoProduct(x, x);
    const double z = square.hi;
    eDouble2 cube = TwoProduct(square.hi, x);
    cube.lo += square.lo * x;
    const eDouble2 third = Multiply(cube, kSixth);
    const double rest = x * z * z * Polynomial(kSinTail, z);
    const eDouble2 lead = TwoSum(x, -third.hi);
    return FastTwoSum(lead.hi, lead.lo + (r.lo * (1 - 0.5 * z) - third.lo + rest));
}

// cos(r.hi + r.lo) for |r| ≤ π/4: cos r.hi − r.lo·sin r.hi.
eDouble2 CosNear(eDouble2 r)
{
    const double x = r.hi;
    const eDouble2 square = TwoProduct(x, x);
    const double z = square.hi;
    const double rest = z * z * Polynomial(kCosTail, z);
    // 1 ≥ z/2 on [−π/4, π/4].
    const eDouble2 lead = FastTwoSum(1, -0.5 * z);
    return FastTwoSum(lead.hi, lead.lo + (rest - 0.5 * square.lo - x * r.lo));
}

// Sine (or cosine) of a reduced angle, in the quarter turn it lies in.
eDouble2 SinOfTurns(const eQuarterTurns& t)
{
    const eDouble2 v = (t.quarter & 1) ? CosNear(t.rest) : SinNear(t.rest);
    return (t.quarter & 2) ? Negated(v) : v;
}

eDouble2 CosOfTurns(const eQuarterTurns& t)
{
    const eDouble2 v = (t.quarter & 1) ? Negated(SinNear(t.rest)) : CosNear(t.rest);
    return (t.quarter & 2) ? Negated(v) : v;
}

}  // namespace

namespace xMath {

float Sin(float angle)
{
    const float size = std::fabs(angle);
    if (size < kTiny)
        return angle;
    if (size <= kQuarterPi)
        return ToFloat(SinNear({angle, 0}));
    if (!std::isfinite(angle))
        return angle - angle;
    const eDouble2 v = SinOfTurns(ReduceQuarterTurns(size));
    return ToFloat(angle < 0 ? Negated(v) : v);
}

float Cos(float angle)
{
    const float size = std::fabs(angle);
    if (size < kTiny)
        return 1;
    if (size <= kQuarterPi)
        return ToFloat(CosNear({size, 0}));
    if (!std::isfinite(angle))
        return angle - angle;
    return ToFloat(CosOfTurns(ReduceQuarterTurns(size)));
}

float Tan(float angle)
{
    const float size = std::fabs(angle);
    if (size < kTiny)
        return angle;
    if (!std::isfinite(angle))
        return angle - angle;
    eQuarterTurns t{0, {size, 0}};
    if (size > kQuarterPi)
        t = ReduceQuarterTurns(size);
    // Odd quarter turns: tan(r + π/2) = −cos r / sin r.
    const eDouble2 s = SinNear(t.rest), c = CosNear(t.rest);
    const eDouble2 v = (t.quarter & 1) ? Negated(Divide(c, s)) : Divide(s, c);
    return ToFloat(angle < 0 ? Negated(v) : v);
}

}  // namespace xMath
