#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "geometry/scalar.h"

namespace {

TEST(Scalar, RoundsHalvesAwayFromZero)
{
    const struct {
        float value;
        int rounded;
    } cases[] = {
        {0, 0},
        {-0.0f, 0},
        {0.5f, 1},
        {-0.5f, -1},
        {2.5f, 3},
        {-2.5f, -3},
        {1.4999999f, 1},
        {-1.4999999f, -1},
        // The float just below a half: float arithmetic would add 0.5 to 1.
        {0.49999997f, 0},
        {-0.49999997f, 0},
        {8388607.5f, 8388608},
        {2147483520.0f, 2147483520},
        {-2147483648.0f, INT_MIN},
        // Beyond int's range, the nearest end.
        {3e9f, INT_MAX},
        {-3e9f, INT_MIN},
        {std::numeric_limits<float>::infinity(), INT_MAX},
        {-std::numeric_limits<float>::infinity(), INT_MIN},
        {std::nanf(""), INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xMath::Round(c.value), c.rounded) << c.value;
}

// As stored positions are rounded to a step: the value over the step,
// rounded, times the step.
TEST(Scalar, RoundingToAStep)
{
    const struct {
        float value, hundredths;
    } cases[] = {
        {1.234f, 1.23f}, {1.235f, 1.24f}, {-1.235f, -1.24f}, {0.004f, 0}, {-0.005f, -0.01f}, {100.0f, 100},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(xMath::Round(c.value * 100) * 0.01f, c.hundredths) << c.value;
}

TEST(Scalar, MagnitudeBelow)
{
    const float nan = std::nanf("");
    const struct {
        float a, b;
        bool less;
    } cases[] = {
        {0.5f, 1, true},   {-0.5f, 1, true},  {1, 1, false},   {-1, 1, false},
        {1e-6f, 1e-5f, true}, {-1e-5f, 1e-5f, false}, {0, 0, false},  {0, -1, false},
        {nan, 1, false},   {1, nan, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xMath::AbsLess(c.a, c.b), c.less) << c.a << " " << c.b;
}

}  // namespace
