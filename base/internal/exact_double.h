#pragma once
// A value carried as the sum of two doubles, and the exact sums and products
// that build it, for the synced maths functions. Only additions,
// subtractions and multiplications of doubles are used (no fused
// multiply-add: the build compiles with -ffp-contract=off), so every
// processor gives the same bits.
//
//     const eDouble2 square = TwoProduct(x, x);   // x·x exactly
//     float rounded = ToFloat(square);            // rounded once to float
#include <bit>
#include <cmath>
#include <cstdint>

namespace xMath::xInternal {

// hi + lo, with |lo| no more than about an ulp of hi.
struct eDouble2 {
    double hi, lo;
};

inline eDouble2 Negated(eDouble2 v) { return {-v.hi, -v.lo}; }

// a + b exactly, any magnitudes.
inline eDouble2 TwoSum(double a, double b)
{
    const double s = a + b;
    const double bPart = s - a;
    const double aPart = s - bPart;
    return {s, (a - aPart) + (b - bPart)};
}

// a + b exactly, for |a| ≥ |b| (or a == 0).
inline eDouble2 FastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a split into two halves of 26 significant bits, whose products are exact.
inline eDouble2 Split(double a)
{
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double high = c - (c - a);
    return {high, a - high};
}

// a·b exactly (Dekker's product), for magnitudes far from overflow.
inline eDouble2 TwoProduct(double a, double b)
{
    const double p = a * b;
    const eDouble2 x = Split(a), y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// a·b to about 2^-104 relative.
inline eDouble2 Multiply(eDouble2 a, eDouble2 b)
{
    const eDouble2 p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a / b to about 2^-100 relative.
inline eDouble2 Divide(eDouble2 a, eDouble2 b)
{
    const double q = a.hi / b.hi;
    const eDouble2 p = TwoProduct(q, b.hi);
    // a.hi − p.hi is exact: the two lie within a few ulps of each other.
    const double rest = (((a.hi - p.hi) - p.lo) + a.lo - q * b.lo) / b.hi;
    return FastTwoSum(q, rest);
}

// hi + lo rounded to the nearest float (ties to even), as one rounding of
// the exact sum: the float conversion of hi alone differs only where hi is
// exactly halfway between two floats and lo says on which side the sum is.
inline float ToFloat(eDouble2 v)
{
    const float f = static_cast<float>(v.hi);
    if (v.lo == 0 || !std::isfinite(f))
        return f;
    // Halfway: in the range of normal floats, the 29 bits of hi below a
    // float's precision are 1 and then zeros; below it floats are 2^-149
    // apart.
    const bool halfway = std::fabs(v.hi) >= 0x1p-126
                             ? (std::bit_cast<uint64_t>(v.hi) & 0x1fffffffu) == 0x10000000u
                             : std::fabs(v.hi - double(f)) == 0x1p-150;
    const double back = f;
    if (!halfway || (v.lo > 0) != (v.hi > back))
        return f;
    // The float on the other side of hi.
    return static_cast<float>(2 * v.hi - back);
}

// v·2^k exactly, for results and k in the range of normal doubles.
inline double ScaleByPowerOfTwo(double v, int k)
{
    return v * std::bit_cast<double>(uint64_t(k + 1023) << 52);
}

// The nearest whole number (ties to even) for |v| < 2^51, in the default
// rounding mode.
inline double NearestWhole(double v)
{
    constexpr double shifter = 0x1.8p52;
    return (v + shifter) - shifter;
}

// 1/n! rounded once; n! itself is exact in a double up to n = 22.
constexpr double InverseFactorial(int n)
{
    double f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1 / f;
}

// Horner's rule over c[0] + c[1]·z + … + c[n-1]·z^(n-1).
template <int n>
inline double Polynomial(const double (&c)[n], double z)
{
    double p = c[n - 1];
    for (int i = n - 2; i >= 0; --i)
        p = p * z + c[i];
    return p;
}

}  // namespace xMath::xInternal
