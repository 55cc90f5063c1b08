/*
 * Checks the vector types against values worked out by hand: scaling to a length, limiting,
 * in-place edits, angles, and transforms by 3x3, 3x4 and 4x4 matrices. Where a threshold decides
 * the result, cases sit on both sides of it or exactly on it. The two ExpectVec overloads do the
 * component checks, and several tests feed one result into the next call, so statement order
 * matters there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "geometry/vec4.h"

namespace {

void ExpectVec(const Vec2& v, float x, float y)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
}

// The tolerance is absolute because the cosine of the float half pi is about -4e-8, not 0; a
// comparison relative to an expected 0 would reject it.
void ExpectVec(const Vec3& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-6f);
    EXPECT_NEAR(v.y, y, 1e-6f);
    EXPECT_NEAR(v.z, z, 1e-6f);
}

TEST(Vec2, UnifyCases)
{
    struct eCase {
        Vec2 v;
        // len is the length asked for and result the length before scaling: (3, 4) with len 10
        // returns 5 and becomes (6, 8).
        float len, result, x, y;
    } cases[] = {
        {{3, 4}, 1, 5, 0.6f, 0.8f},
        {{3, 4}, 10, 5, 6, 8},
        {{0, 0}, 5, 0, 1, 0},       // the fall-back is not scaled by len
        {{0.002f, 0}, 5, 0, 1, 0},  // 4e-6 is not above 1e-5
        {{0, -2}, 3, 2, 0, -3},
    };
    for (const eCase& c : cases) {
        Vec2 v = c.v;
        EXPECT_FLOAT_EQ(v.Unify(c.len), c.result);
        ExpectVec(v, c.x, c.y);
        Vec2 w;
        EXPECT_FLOAT_EQ(w.SetUnify(c.v, c.len), c.result);
        ExpectVec(w, c.x, c.y);
    }
}

TEST(Vec3, UnifyCases)
{
    struct eCase {
        Vec3 v;
        float len, result, x, y, z;
    } cases[] = {
        {{0, 3, 4}, 1, 5, 0, 0.6f, 0.8f},
        {{0, 0, 0}, 5, 0, 0, 0, 5},         // the fall-back is len along Z
        {{0.002f, 0, 0}, 5, 0.002f, 5, 0, 0},  // 4e-6 is above 1e-10
        {{1e-6f, 0, 0}, 2, 0, 0, 0, 2},
        {{-2, 0, 0}, 1, 2, -1, 0, 0},
    };
    for (const eCase& c : cases) {
        Vec3 v = c.v;
        EXPECT_FLOAT_EQ(v.Unify(c.len), c.result);
        ExpectVec(v, c.x, c.y, c.z);
    }
}

TEST(Vec3, ConstrainClipAndZeroTests)
{
    Vec3 v(3, 4, 0);
    v.Constrain(5);
    ExpectVec(v, 3, 4, 0);  // 25 is not below 25
    // Length 10 exceeds 5, so the vector is halved.
    v.Set(6, 8, 0).Constrain(5);
    ExpectVec(v, 3, 4, 0);
    Vec2 w(6, 8);
    w.Constrain(5);
    ExpectVec(w, 3, 4);

    Vec3 small(0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(small.ClipToZero(1));
    ExpectVec(small, 0, 0, 0);
    Vec3 unit(1, 0, 0);
    EXPECT_FALSE(unit.ClipToZero(1));
    ExpectVec(unit, 1, 0, 0);

    // The tolerance applies to each component and includes its limit: the length here is about
    // 0.14, yet the test holds.
    EXPECT_TRUE(Vec2(0.1f, -0.1f).IsZero(0.1f));
    EXPECT_FALSE(Vec2(0.1f, -0.11f).IsZero(0.1f));
    EXPECT_TRUE(Vec3(1, 2, 3).IsEqual(Vec3(1.5f, 2, 2.5f), 0.5f));
    EXPECT_FALSE(Vec3(1, 2, 3).IsEqual(Vec3(1.5f, 2, 2.4f), 0.5f));
}

TEST(Vec2, TurnsAndDisplacements)
{
    ExpectVec(Vec2(1, 0).Left(), 0, 1);
    ExpectVec(Vec2(1, 0).Right(), 0, -1);
    Vec2 v(1, 1);
    // (1, 1) + (1, 0) + 2 * (0, 1) + 3 * (1, 1) = (5, 6).
    v.DisplaceTUV(Vec2(1, 0), Vec2(0, 1), 2, Vec2(1, 1), 3);
    ExpectVec(v, 5, 6);
    v.SetDisplaceTU(Vec2::ZERO, Vec2::J, 4);
    ExpectVec(v, 0, 4);
    // Arguments may alias the target.
    v.SetAdd(v, v);
    ExpectVec(v, 0, 8);
    ExpectVec(Vec2().SetSpherical(0, 2, Vec2(1, 1)), 3, 1);
}

TEST(Vec3, CrossAndAngles)
{
    Vec3 n;
    ExpectVec(n.SetCross(Vec3::I, Vec3::J), 0, 0, 1);
    Vec3 a(1, 2, 3);
    // If x were stored first, y would come out as -2 instead of -1.
    a.SetCross(a, Vec3::K);  // aliasing reads before writing
    ExpectVec(a, 2, -1, 0);
    // Psi is the angle from +X towards +Y, Theta the angle down from +Z.
    EXPECT_FLOAT_EQ(Vec3(0, 1, 0).Psi(), 1.5707964f);
    EXPECT_FLOAT_EQ(Vec3(0, 0, -2).Theta(), 3.1415927f);
    EXPECT_FLOAT_EQ(Vec3(1, 0, 0).Theta(), 1.5707964f);
    ExpectVec(Vec3().SetSpherical(0, 1.5707964f, 2), 2, 0, 0);
}

TEST(Vec3, DivisionAndThetaOfZeroAreGuarded)
{
    Vec3 v(1, 2, 3);
    v /= 0;
    ExpectVec(v, 1, 2, 3);
    ExpectVec(v / 2, 0.5f, 1, 1.5f);
    Vec2 w(4, 2);
    w /= 0;
    ExpectVec(w, 4, 2);
    // The zero vector counts as +Z.
    EXPECT_EQ(Vec3(0, 0, 0).Theta(), 0);
    EXPECT_FALSE(std::isnan(Vec3(0, 0, 1e-20f).Theta()));
}

TEST(Vec3, InPlaceViews)
{
    Vec3 v(1, 2, 3);
    // V2() refers to the vector's own x and y, so the 7 written here shows up in the checks below.
    v.V2().x = 7;
    Vec2& flat = v;
    EXPECT_EQ(&flat.y, &v.y);
    EXPECT_EQ(v.V()[0], 7);
    Vec4 q(v, 9);
    EXPECT_EQ(q.V3(), v);
    EXPECT_TRUE(Vec4(v) == Vec4(7, 2, 3, 0));
    EXPECT_TRUE(Vec4(ZERO_VALUE) == Vec4::ZERO);
}

TEST(Vec3, Transforms)
{
    Matrix33 r;
    r.SetRotateZ(1.5707964f);
    ExpectVec(Vec3(1, 0, 0).Xform(r), 0, 1, 0);
    Vec3 back;
    ExpectVec(back.SetUnxform(r, Vec3(0, 1, 0)), 1, 0, 0);

    // The rotation comes first, then the offset: (1, 0, 0) turns to (0, 1, 0) and lands on (10, 1,
    // 0).
    Matrix34 m(r, Vec3(10, 0, 0));
    Vec3 p(1, 0, 0);
    ExpectVec(p.Xform(m), 10, 1, 0);
    ExpectVec(back.SetUnxform(m, p), 1, 0, 0);
}

TEST(Vec3, ProjectiveTransformClampsW)
{
    struct eCase {
        float w, divisor;
    } cases[] = {{2, 2}, {0, -1e-5f}, {1e-6f, 1e-5f}, {-1e-6f, -1e-5f}, {-4, -4}};
    for (const eCase& c : cases) {
        Matrix44 m = Matrix44::ID;
        // With the rest of the matrix being identity, this element alone is the resulting w.
        // Magnitudes under 1e-5 are raised to 1e-5 with their sign kept, and 0 counts as negative,
        // so x becomes -100000.
        m.e[15] = c.w;
        Vec3 v(1, 2, 3);
        v.Xform(m);
        EXPECT_FLOAT_EQ(v.x, 1 / c.divisor) << c.w;
        EXPECT_FLOAT_EQ(v.z, 3 / c.divisor) << c.w;
    }
}

}  // namespace
