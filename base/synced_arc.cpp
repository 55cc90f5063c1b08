// The synced arc functions: every one is the angle of a point, found from
// the arc tangent of a ratio in [0, 1], evaluated in double around the
// nearest eighth (atan t = atan c + atan((t − c)/(1 + t·c))) and rounded
// to float once.
#include <cmath>
#include <limits>

#include "base/internal/exact_double.h"
#include "base/synced_math.h"

using namespace xMath::xInternal;

namespace {

// Below this the float nearest atan a and asin a is a itself
// (a²/3 < 2^-25).
constexpr float kTiny = 0x1p-12f;

constexpr eDouble2 kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr eDouble2 kPi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};

// atan(k/8) for k = 0 to 8, in two parts.
constexpr eDouble2 kAtanEighths[] = {
    {0, 0},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// atan u = u + u³·(−1/3 + u²/5 − …) for |u| ≤ 1/16; the first term left
// out is below 2^-60·u.
constexpr double kAtanTail[] = {-1.0 / 3, 1.0 / 5, -1.0 / 7, 1.0 / 9, -1.0 / 11, 1.0 / 13, -1.0 / 15};

// atan t for 0 ≤ t ≤ 1.
double AtanUnit(double t)
{
    const int k = int(t * 8 + 0.5);
    const double c = k * 0.125;
    const double u = (t - c) / (1 + t * c);
    const double u2 = u * u;
    return kAtanEighths[k].hi + (kAtanEighths[k].lo + (u + u * u2 * Polynomial(kAtanTail, u2)));
}

// The angle of the point (x, y) for y ≥ 0, y and x not both 0, in [0, π].
double AngleAbove(double y, double x)
{
    const double across = std::fabs(x);
    double angle = y <= across ? AtanUnit(y / across) : kHalfPi.hi - (AtanUnit(across / y) - kHalfPi.lo);
    if (x < 0)
        angle = kPi.hi - (angle - kPi.lo);
    return angle;
}

// √(1 − x²) for |x| ≤ 1; (1 − x)(1 + x) keeps what 1 − x² would lose near 1.
double Cosine(float x) { return std::sqrt((1 - double(x)) * (1 + double(x))); }

}  // namespace

namespace xMath {

float Atan(float x)
{
    const float size = std::fabs(x);
    if (size < kTiny || std::isnan(x))
        return x;
    const double a = size <= 1 ? AtanUnit(size) : kHalfPi.hi - (AtanUnit(1 / double(size)) - kHalfPi.lo);
    const float result = float(a);
    return x < 0 ? -result : result;
}

float Atan2(float y, float x)
{
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    double up = std::fabs(y), across = x;
    // Infinite sides count as 1 against finite ones as 0.
    if (std::isinf(y) || std::isinf(x)) {
        up = std::isinf(y) ? 1 : 0;
        across = std::isinf(x) ? std::copysign(1.0, double(x)) : 0;
    }
    // On the x axis the sign of x decides, also for ±0.
    const double angle = up == 0 ? (std::signbit(x) ? kPi.hi : 0) : AngleAbove(up, across);
    const float result = float(angle);
    return std::signbit(y) ? -result : result;
}

float Asin(float x)
{
    const float size = std::fabs(x);
    if (size < kTiny || std::isnan(x))
        return x;
    if (size > 1)
        return std::numeric_limits<float>::quiet_NaN();
    const float result = float(AngleAbove(size, Cosine(size)));
    return x < 0 ? -result : result;
}

float Acos(float x)
{
    if (std::isnan(x))
        return x;
    if (std::fabs(x) > 1)
        return std::numeric_limits<float>::quiet_NaN();
    return float(AngleAbove(Cosine(x), x));
}

}  // namespace xMath
