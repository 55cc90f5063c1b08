// The synced exponent, logarithm and power: e^x as 2^k·e^r with |r| ≤ ln2/2,
// log x as k·ln2 + 2·atanh((m − 1)/(m + 1)) with m in [√½, √2), the leading
// terms of each summed exactly in two doubles, and base^y as e^(y·log base)
// with the product kept in two doubles.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/internal/exact_double.h"
#include "base/synced_math.h"

using namespace xMath::xInternal;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// e^x overflows a float above about 88.72 and rounds to 0 below about
// −103.97; past these bounds the kernels are not asked.
constexpr double kExpHigh = 89, kExpLow = -104;

// ln2 with its first part short enough (44 bits) that k·hi is exact for
// any |k| below 2^9.
constexpr double kLn2Hi = 0x1.62e42fefa3800p-1, kLn2Lo = 0x1.ef35793c76730p-45;
constexpr double kInvLn2 = 0x1.71547652b82fep+0;
constexpr double kSqrtTwo = 0x1.6a09e667f3bcdp+0;

// e^r = 1 + r + r²·(1/2! + r/3! + …); the first term left out is below
// 2^-70 for |r| ≤ 0.35.
constexpr double kExpTail[] = {
    InverseFactorial(2),  InverseFactorial(3),  InverseFactorial(4),  InverseFactorial(5),
    InverseFactorial(6),  InverseFactorial(7),  InverseFactorial(8),  InverseFactorial(9),
    InverseFactorial(10), InverseFactorial(11), InverseFactorial(12), InverseFactorial(13),
    InverseFactorial(14), InverseFactorial(15),
};

// log m = 2s + 2s³·(1/3 + s²/5 + …) for s = (m − 1)/(m + 1), |s| ≤ 0.172;
// the first term left out is below 2^-58 of the sum.
constexpr double kLogTail[] = {
    1.0 / 3, 1.0 / 5, 1.0 / 7, 1.0 / 9, 1.0 / 11, 1.0 / 13, 1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21,
};

// e^(v.hi + v.lo) for kExpLow ≤ v.hi ≤ kExpHigh.
eDouble2 ExpOf(eDouble2 v)
{
    const double k = NearestWhole(v.hi * kInvLn2);
    // v.hi − k·ln2.hi is exact: the two are within a factor 2 of each other.
    const eDouble2 r = TwoSum(v.hi - k * kLn2Hi, v.lo - k * kLn2Lo);
    const double x = r.hi;
    const eDouble2 lead = FastTwoSum(1, x);
    const eDouble2 e = FastTwoSum(lead.hi, lead.lo + (r.lo + r.lo * x + x * x * Polynomial(kExpTail, x)));
    const int scale = int(k);
    return {ScaleByPowerOfTwo(e.hi, scale), ScaleByPowerOfTwo(e.lo, scale)};
}

// log x for a positive finite x.
eDouble2 LogOf(float x)
{
    // x = m·2^k with m in [1, 2), subnormals first scaled up.
    uint32_t bits = std::bit_cast<uint32_t>(x);
    int k = 0;
    if (bits < 0x00800000u) {
        bits = std::bit_cast<uint32_t>(x * 0x1p24f);
        k = -24;
    }
    k += int(bits >> 23) - 127;
    double m = std::bit_cast<float>((bits & 0x007fffffu) | 0x3f800000u);
    if (m > kSqrtTwo) {
        m *= 0.5;
        ++k;
    }
    // f and 2 + f are exact: m carries the 24 bits of a float.
    const double f = m - 1, d = 2 + f;
    const double s = f / d;
    const eDouble2 p = TwoProduct(s, d);
    const double sLo = ((f - p.hi) - p.lo) / d;
    const double z = s * s;
    const double series = 2 * sLo + 2 * s * z * Polynomial(kLogTail, z);
    const eDouble2 lead = TwoSum(k * kLn2Hi, 2 * s);
    return FastTwoSum(lead.hi, lead.lo + (series + k * kLn2Lo));
}

bool IsWhole(float y) { return std::floor(y) == y; }

// Whole and odd; floats of 2^24 and more are all even.
bool IsOdd(float y) { return std::fabs(y) < 0x1p24f && IsWhole(y) && int(y) % 2 != 0; }

}  // namespace

namespace xMath {

float Exp(float x)
{
    if (std::isnan(x))
        return x;
    if (x > kExpHigh)
        return kInfinity;
    if (x < kExpLow)
        return 0;
    return ToFloat(ExpOf({x, 0}));
}

float Log(float x)
{
    if (std::isnan(x) || x == kInfinity)
        return x;
    if (x < 0)
        return std::numeric_limits<float>::quiet_NaN();
    if (x == 0)
        return -kInfinity;
    return ToFloat(LogOf(x));
}

float Pow(float base, float exponent)
{
    if (exponent == 0 || base == 1)
        return 1;
    if (std::isnan(base) || std::isnan(exponent))
        return base + exponent;
    const float size = std::fabs(base);
    if (std::isinf(exponent)) {
        if (size == 1)
            return 1;
        return (size < 1) == (exponent < 0) ? kInfinity : 0;
    }
    const bool odd = IsOdd(exponent);
    if (base == 0 || std::isinf(base)) {
        // 0 and ∞ swap places with the sign of the exponent; an odd
        // exponent keeps the base's sign.
        const float magnitude = (base == 0) == (exponent < 0) ? kInfinity : 0;
        return odd ? std::copysign(magnitude, base) : magnitude;
    }
    if (base < 0 && !IsWhole(exponent))
        return std::numeric_limits<float>::quiet_NaN();
    const eDouble2 l = LogOf(size);
    eDouble2 product = TwoProduct(exponent, l.hi);
    product.lo += exponent * l.lo;
    float result;
    if (product.hi > kExpHigh)
        result = kInfinity;
    else if (product.hi < kExpLow)
        result = 0;
    else
        result = ToFloat(ExpOf(FastTwoSum(product.hi, product.lo)));
    return base < 0 && odd ? -result : result;
}

}  // namespace xMath
