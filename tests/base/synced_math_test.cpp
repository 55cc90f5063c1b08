/*
 * Compares the float functions of xMath with the C library's long double functions rounded to
 * float. Recorded bit patterns pin down chosen sines, sweeps walk through wide ranges of
 * arguments, and a table covers zeros, infinities, NaNs and the edges of the float range. Results
 * are compared as bit patterns or as distances derived from them, because ordinary float equality
 * would miss the sign of a zero and never accept a NaN.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "base/synced_math.h"

namespace {

// Unlike ==, this tells -0 from +0: their patterns are 0x80000000 and 0.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// The correctly rounded float of a long double reference (64 significant
// bits: one rounding to float, off only where the true value lies within
// 2^-64 of halfway between two floats).
float Rounded(long double v) { return static_cast<float>(v); }

// Distance in ulps between two finite floats (or 0 when both are NaN).
int64_t UlpsApart(float a, float b)
{
    // With just one NaN the distance comes from the raw patterns below and is huge against an
    // ordinary number: a NaN of 0x7fc00000 lies 0x40400000 away from 1.0f.
    if (std::isnan(a) && std::isnan(b))
        return 0;
    // Float patterns are sign and magnitude, so negative ones would sort backwards as integers.
    // Negating the magnitude puts all floats on one line where neighbours differ by 1: -0 and +0
    // both map to 0, and the smallest denormals, 0x80000001 and 0x00000001, map to -1 and 1, two
    // apart.
    const auto order = [](float f) {
        const int32_t i = std::bit_cast<int32_t>(f);
        return i < 0 ? -int64_t(i & 0x7fffffff) : int64_t(i);
    };
    // The difference can approach 2^32 when the signs differ, which would overflow 32 bits.
    const int64_t d = order(a) - order(b);
    return d < 0 ? -d : d;
}

// Sines of angles where the C library's results differ by one ulp between
// processors (the first twelve), or where they are not correctly rounded,
// some of them just off halfway between two floats; angles near multiples
// of π, whose sines are tiny; the range's end and the last angle that
// needs no reduction. The bits are this library's, and each is the
// correctly rounded sine.
TEST(SyncedMath, SinesHaveTheRecordedBits)
{
    // The second column holds the bits of the sine, not its value. For an angle and its negative
    // they differ in the top bit alone, as 0xbc7d08a8 and 0x3c7d08a8 do.
    const struct {
        float angle;
        uint32_t sine;
    } cases[] = {
        {53.4225197f, 0xbc7d08a8},  {-53.4225197f, 0x3c7d08a8}, {81.6797409f, 0xbadaa3b4},
        {-81.6797409f, 0x3adaa3b4}, {81.6821594f, 0x3a44b888},  {-81.6821594f, 0xba44b888},
        {84.7253418f, 0x3dc7b089},  {-84.7253418f, 0xbdc7b089}, {103.672516f, 0x382ee64f},
        {-103.672516f, 0xb82ee64f}, {116.23893f, 0xb5d2257b},   {-116.23893f, 0x35d2257b},
        {2.48638916f, 0x3f1bfc6f},  {-1.25763869f, 0xbf738cb1}, {7.21973562f, 0x3f4e3679},
        {-50.768364f, 0xbef6c274},  {9.57516289f, 0xbe196a14},  {-22.2588215f, 0x3e876af6},
        {11.8748655f, 0xbf234020},  {-6.82515478f, 0xbf040d0f}, {13.5666943f, 0x3f577619},
        {-28.2892284f, 0x3c7405fd}, {2.55679274f, 0x3f0d5202},  {-7.22231436f, 0xbf4e9a71},
        {1.77503133f, 0x3f7aaded},  {-233.012299f, 0xbf02657e}, {3.26933408f, 0xbe0273a6},
        {-68.4759903f, 0x3f18afbf}, {9.42477798f, 0xb2ccde2e},  {-75.3982239f, 0xb44cde2e},
        {94.2477798f, 0x34800add},  {251.327408f, 0xb6955386},  {256.0f, 0xbf7fcc19},
        {-0x1.921fb6p-1f, 0xbf3504f3},
    };
    EXPECT_EQ(std::size(cases), 34u);
    for (const auto& c : cases) {
        // The first check holds xMath to the recorded bits, the second holds the record to the
        // long double reference. If just the second fails, the table or the platform's long double
        // sine is in question, not xMath.
        EXPECT_EQ(Bits(xMath::Sin(c.angle)), c.sine) << c.angle;
        EXPECT_EQ(Bits(Rounded(std::sin(static_cast<long double>(c.angle)))), c.sine) << c.angle;
    }
}

// One function in two precisions with the range to sweep. The bounds must be non-negative and in
// order, because their bit patterns serve as an integer range; the loop adds the negative
// arguments itself. std::function allows capturing lambdas next to plain functions.
struct eSweep {
    const char* name;
    std::function<float(float)> ours;
    std::function<long double(long double)> reference;
    float from, to;
};

// Every function over a sweep of about 2^17 floats spread evenly by bit
// pattern (so every binade is visited), both signs: at most 1 ulp from the
// correctly rounded value, and that value itself in all but a few.
TEST(SyncedMath, ResultsLieWithinAnUlpOfTheCorrectlyRoundedValue)
{
    const float big = std::numeric_limits<float>::max();
    // The references widen these floats instead of repeating the decimals: 1.7f is not exactly
    // 1.7, so 1.7L would be another base. The literals 1.5 and 2.5 are exact in both types and can
    // be written out.
    const float base = 1.7f, side = -0.75f;
    // Ranges run past the useful arguments where that matters: e^110 and 1.7^250 overflow a float,
    // and with the negative sign they underflow to 0. Negative arguments of log and of pow with
    // exponent 2.5 give NaN on both sides, which counts as distance 0.
    const eSweep sweeps[] = {
        {"sin", xMath::Sin, [](long double x) { return std::sin(x); }, 0, big},
        {"cos", xMath::Cos, [](long double x) { return std::cos(x); }, 0, big},
        {"tan", xMath::Tan, [](long double x) { return std::tan(x); }, 0, big},
        {"asin", xMath::Asin, [](long double x) { return std::asin(x); }, 0, 1},
        {"acos", xMath::Acos, [](long double x) { return std::acos(x); }, 0, 1},
        {"atan", xMath::Atan, [](long double x) { return std::atan(x); }, 0, big},
        {"atan2 of y", [](float y) { return xMath::Atan2(y, 1.5f); },
         [](long double y) { return std::atan2(y, 1.5L); }, 0, big},
        {"atan2 of x", [=](float x) { return xMath::Atan2(side, x); },
         [=](long double x) { return std::atan2(static_cast<long double>(side), x); }, 0, big},
        {"exp", xMath::Exp, [](long double x) { return std::exp(x); }, 0, 110},
        {"log", xMath::Log, [](long double x) { return std::log(x); }, 0, big},
        {"pow of base", [](float x) { return xMath::Pow(x, 2.5f); },
         [](long double x) { return std::pow(x, 2.5L); }, 0, big},
        {"pow of exponent", [=](float y) { return xMath::Pow(base, y); },
         [=](long double y) { return std::pow(static_cast<long double>(base), y); }, 0, 250},
    };
    for (const eSweep& s : sweeps) {
        const uint32_t first = Bits(s.from), last = Bits(s.to);
        // For 0 to the largest float the patterns run from 0 to 0x7f7fffff, so the step is 32639 +
        // 1 = 32640. That makes 65536 patterns and, with both signs, 131072 arguments. The added 1
        // also keeps the step from being 0 on a range of fewer than 65536 patterns, which would
        // loop forever.
        const uint32_t step = (last - first) / (1u << 16) + 1;
        int count = 0, notNearest = 0, worst = 0;
        for (uint64_t u = first; u <= last; u += step) {
            // Pattern 0 contributes both +0 and -0.
            for (const float x : {std::bit_cast<float>(uint32_t(u)), -std::bit_cast<float>(uint32_t(u))}) {
                // Widening x to long double is exact, so both functions see the same argument and
                // the one rounding is that of the reference result.
                const float ours = s.ours(x), nearest = Rounded(s.reference(x));
                const int apart = int(UlpsApart(ours, nearest));
                ++count;
                notNearest += apart != 0;
                if (apart > worst) {
                    worst = apart;
                    ADD_FAILURE() << s.name << "(" << x << ") = " << ours << ", nearest float " << nearest;
                }
            }
        }
        EXPECT_LE(worst, 1) << s.name;
        EXPECT_LE(notNearest, count / 100000) << s.name;
    }
}

TEST(SyncedMath, SpecialValuesFollowTheCLibrary)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Nine significant digits are enough to identify a float, so these literals are the floats
    // nearest to the angles and can be compared bit for bit.
    const float pi = 3.14159265f, halfPi = 1.57079633f, quarterPi = 0.785398163f;
    // The sign of a zero often decides the answer. Atan2(0, -0) is π while Atan2(0, 0) is 0, and
    // Pow(-0, -3) is -inf because the odd exponent keeps the sign, while Pow(-0, -2) is +inf.
    // Pow(nan, 0) and Pow(1, nan) are 1 in spite of the NaN.
    const struct {
        const char* call;
        // Exp is probed on both sides of its limits. e^88.72 still fits and e^89 does not; e^-103
        // is about 1.8e-45 and rounds to the smallest denormal, 1.4e-45, while e^-104 is about
        // 6.8e-46, less than half of that, and rounds to 0.
        float result, expected;
    } cases[] = {
        {"Sin(-0)", xMath::Sin(-0.0f), -0.0f},
        {"Sin(inf)", xMath::Sin(inf), nan},
        {"Sin(nan)", xMath::Sin(nan), nan},
        {"Cos(-0)", xMath::Cos(-0.0f), 1},
        {"Cos(-inf)", xMath::Cos(-inf), nan},
        {"Tan(-0)", xMath::Tan(-0.0f), -0.0f},
        {"Tan(inf)", xMath::Tan(inf), nan},
        {"Asin(-0)", xMath::Asin(-0.0f), -0.0f},
        {"Asin(1)", xMath::Asin(1), halfPi},
        {"Asin(-1)", xMath::Asin(-1), -halfPi},
        {"Asin(1.0000001)", xMath::Asin(1.0000001f), nan},
        {"Acos(1)", xMath::Acos(1), 0},
        {"Acos(-1)", xMath::Acos(-1), pi},
        {"Acos(0)", xMath::Acos(0), halfPi},
        {"Acos(-2)", xMath::Acos(-2), nan},
        {"Atan(-0)", xMath::Atan(-0.0f), -0.0f},
        {"Atan(inf)", xMath::Atan(inf), halfPi},
        {"Atan(-inf)", xMath::Atan(-inf), -halfPi},
        {"Atan2(0, 0)", xMath::Atan2(0, 0), 0},
        {"Atan2(-0, 0)", xMath::Atan2(-0.0f, 0), -0.0f},
        {"Atan2(0, -0)", xMath::Atan2(0, -0.0f), pi},
        {"Atan2(-0, -0)", xMath::Atan2(-0.0f, -0.0f), -pi},
        {"Atan2(-0, -1)", xMath::Atan2(-0.0f, -1), -pi},
        {"Atan2(1, 0)", xMath::Atan2(1, 0), halfPi},
        {"Atan2(-1, -0)", xMath::Atan2(-1, -0.0f), -halfPi},
        {"Atan2(1, -1)", xMath::Atan2(1, -1), 2.35619449f},
        {"Atan2(inf, inf)", xMath::Atan2(inf, inf), quarterPi},
        {"Atan2(-inf, -inf)", xMath::Atan2(-inf, -inf), -2.35619449f},
        {"Atan2(inf, -5)", xMath::Atan2(inf, -5), halfPi},
        {"Atan2(5, -inf)", xMath::Atan2(5, -inf), pi},
        {"Atan2(-5, inf)", xMath::Atan2(-5, inf), -0.0f},
        {"Atan2(nan, 1)", xMath::Atan2(nan, 1), nan},
        {"Exp(0)", xMath::Exp(0), 1},
        {"Exp(1)", xMath::Exp(1), 2.71828183f},
        {"Exp(89)", xMath::Exp(89), inf},
        {"Exp(88.72)", xMath::Exp(88.72f), 3.3931806e38f},
        {"Exp(-inf)", xMath::Exp(-inf), 0},
        {"Exp(-104)", xMath::Exp(-104), 0},
        {"Exp(-103)", xMath::Exp(-103), 1.4e-45f},
        {"Exp(nan)", xMath::Exp(nan), nan},
        {"Log(1)", xMath::Log(1), 0},
        {"Log(0)", xMath::Log(0), -inf},
        {"Log(-0)", xMath::Log(-0.0f), -inf},
        {"Log(-1)", xMath::Log(-1), nan},
        {"Log(inf)", xMath::Log(inf), inf},
        {"Log(smallest)", xMath::Log(1e-45f), -103.27893f},
        {"Pow(nan, 0)", xMath::Pow(nan, 0), 1},
        {"Pow(1, nan)", xMath::Pow(1, nan), 1},
        {"Pow(2, nan)", xMath::Pow(2, nan), nan},
        {"Pow(2, 10)", xMath::Pow(2, 10), 1024},
        {"Pow(10, -1)", xMath::Pow(10, -1), 0.1f},
        {"Pow(-2, 3)", xMath::Pow(-2, 3), -8},
        {"Pow(-2, 2)", xMath::Pow(-2, 2), 4},
        {"Pow(-2, 0.5)", xMath::Pow(-2, 0.5f), nan},
        {"Pow(-1, inf)", xMath::Pow(-1, inf), 1},
        {"Pow(0.5, inf)", xMath::Pow(0.5f, inf), 0},
        {"Pow(0.5, -inf)", xMath::Pow(0.5f, -inf), inf},
        {"Pow(2, -inf)", xMath::Pow(2, -inf), 0},
        {"Pow(-0, -3)", xMath::Pow(-0.0f, -3), -inf},
        {"Pow(-0, -2)", xMath::Pow(-0.0f, -2), inf},
        {"Pow(-0, 3)", xMath::Pow(-0.0f, 3), -0.0f},
        {"Pow(0, 2)", xMath::Pow(0, 2), 0},
        {"Pow(-inf, 3)", xMath::Pow(-inf, 3), -inf},
        {"Pow(-inf, -3)", xMath::Pow(-inf, -3), -0.0f},
        {"Pow(inf, -1)", xMath::Pow(inf, -1), 0},
        {"Pow(10, 39)", xMath::Pow(10, 39), inf},
        {"Pow(10, -46)", xMath::Pow(10, -46), 0},
        {"Pow(-10, 39)", xMath::Pow(-10, 39), -inf},
    };
    for (const auto& c : cases) {
        // NaNs have many bit patterns and equal nothing, so they are tested by kind; other results
        // must match in every bit, the sign of zero included.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(c.result)) << c.call << " = " << c.result;
        else
            EXPECT_EQ(Bits(c.result), Bits(c.expected)) << c.call << " = " << c.result;
    }
}

}  // namespace
