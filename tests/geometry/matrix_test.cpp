/*
 * Exercises the 3x3, 3x4 and 4x4 matrices through quarter turns, products and inverses whose
 * results can be worked by hand. Vectors act as rows, so the left factor of a product applies
 * first and a position sits in the last row. Set forms replace the whole matrix, whereas Rotate,
 * Translate and their Pre forms build on what is there, which is why chains start with a Set.
 * Results of trigonometry are compared with a tolerance, untouched targets exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"

namespace {

// The nearest float lies slightly above π/2, so its cosine is about -4.4e-8 and quarter turns
// leave small residues where zeros are expected.
constexpr float HALF_PI = 1.5707964f;

void ExpectNear(const Vec3& v, const Vec3& expected, float eps = 1e-5f)
{
    EXPECT_TRUE(v.IsEqual(expected, eps)) << v.x << " " << v.y << " " << v.z;
}

// Fills e in index order. Nine separate parameters make the compiler reject a list of the wrong
// length.
Matrix33 Rows(float e0, float e1, float e2, float e3, float e4, float e5, float e6, float e7, float e8)
{
    Matrix33 m;
    const float e[9] = {e0, e1, e2, e3, e4, e5, e6, e7, e8};
    for (int i = 0; i < 9; ++i)
        m.e[i] = e[i];
    return m;
}

TEST(Matrix33, AxisAngleTurnsTheOtherWayRound)
{
    struct eCase {
        Vec3 axis;
        float angle;
        // The table picks the Set form to compare with; the loop calls it on b through this member
        // pointer.
        Matrix33& (Matrix33::*rotate)(float);
    } cases[] = {
        {Vec3::K, 0.7f, &Matrix33::SetRotateZ},
        {Vec3::I, -1.2f, &Matrix33::SetRotateX},
        {Vec3::J, 2.5f, &Matrix33::SetRotateY},
    };
    for (const eCase& c : cases) {
        Matrix33 a, b;
        // The sign flips between the two forms: 0.7 about K has to equal SetRotateZ(-0.7).
        a.SetAxisAngle(c.axis, c.angle);
        (b.*c.rotate)(-c.angle);
        EXPECT_TRUE(a.IsEqual(b, 1e-6f)) << c.angle;
    }
    // The Set forms turn by +a (right-hand rule).
    Matrix33 z;
    ExpectNear(z.SetRotateZ(HALF_PI).Xform(Vec3::I), Vec3::J);
    ExpectNear(z.SetRotateX(HALF_PI).Xform(Vec3::J), Vec3::K);
    ExpectNear(z.SetRotateY(HALF_PI).Xform(Vec3::K), Vec3::I);
}

TEST(Matrix33, ProductsApplyLeftFirst)
{
    Matrix33 m;
    m.SetRotateZ(HALF_PI).RotateX(HALF_PI);  // I → J → K
    ExpectNear(m.Xform(Vec3::I), Vec3::K);
    Matrix33 p;
    p.SetRotateX(HALF_PI).PreRotateZ(HALF_PI);  // Rz·Rx as well
    EXPECT_TRUE(p.IsEqual(m, 1e-6f));
}

TEST(Matrix33, RotateToVector)
{
    struct eCase {
        Vec3 from, to;
    } cases[] = {
        {Vec3::I, Vec3::J},
        {Vec3::J, Vec3(0, 0.6f, 0.8f)},
        {Vec3::K, Vec3::K},    // identity: axis K, angle 0
        {Vec3::I, Vec3::_I},   // axis K, angle π
    };
    for (const eCase& c : cases) {
        Matrix33 m;
        // Equal and opposite vectors have a zero cross product, which gives no axis; those two
        // rows need the fallback axis K.
        ExpectNear(m.SetRotateToVector(c.from, c.to).Xform(c.from), c.to);
    }
    Matrix33 same;
    // A turn by whatever angle about J also takes J to J, so the whole matrix is compared.
    EXPECT_TRUE(same.SetRotateToVector(Vec3::J, Vec3::J).IsEqual(Matrix33::ID, 1e-6f));
    Matrix33 opposite, half;
    EXPECT_TRUE(opposite.SetRotateToVector(Vec3::I, Vec3::_I).IsEqual(half.SetRotateZ(3.1415927f), 1e-6f));
}

TEST(Matrix33, FrameFromTwoDirections)
{
    Matrix33 m;
    m.SetZX(Vec3::K, Vec3::K);  // x parallel to z becomes I
    EXPECT_TRUE(m.IsEqual(Matrix33::ID, 1e-6f));
    m.SetZX(Vec3::I, Vec3::I);  // |z.x| > |z.z|: x becomes K
    // The y axis follows as z × x: I × K = _J.
    ExpectNear(m.AxisX(), Vec3::K);
    ExpectNear(m.AxisY(), Vec3::_J);
    m.SetZX(Vec3::K, Vec3(1, 1, 5));
    // The z direction is kept and x gives way: (1, 1, 5) loses its part along K, leaving (1, 1,
    // 0), which is then normalized.
    ExpectNear(m.AxisX(), Vec3(0.70710677f, 0.70710677f, 0));
}

TEST(Matrix33, SingularInversionLeavesTheTarget)
{
    // Its rows are independent, yet a determinant this small already counts as singular. The
    // second matrix has a true 0, its second row being twice the first.
    const Matrix33 tiny = Rows(1e-2f, 0, 0, 0, 1e-2f, 0, 0, 0, 1e-2f);  // determinant 1e-6
    const Matrix33 flat = Rows(1, 2, 3, 2, 4, 6, 0, 0, 1);
    for (const Matrix33& source : {tiny, flat}) {
        Matrix33 target = Rows(9, 8, 7, 6, 5, 4, 3, 2, 1);
        const Matrix33 before = target;
        EXPECT_FALSE(target.SetInvert(source));
        EXPECT_EQ(target, before);
    }
    // The element off the diagonal makes the matrix unsymmetric, so an inverse left transposed
    // would fail the product below.
    Matrix33 m = Rows(2, 0, 0, 0, 4, 0, 1, 0, 1);
    Matrix33 inverse;
    ASSERT_TRUE(inverse.SetInvert(m));
    Matrix33 product;
    EXPECT_TRUE(product.SetMultiply(m, inverse).IsEqual(Matrix33::ID, 1e-6f));
}

TEST(Matrix33, NegativeScalingAnswersForAPositiveDeterminant)
{
    // Kept as it is: callers flip an axis exactly when this holds.
    EXPECT_TRUE(Matrix33::ID.NegativeScaling());
    EXPECT_FALSE(Rows(1, 0, 0, 0, 1, 0, 0, 0, -1).NegativeScaling());
    // The comparison is strict: a determinant of 0 answers false, like a negative one.
    EXPECT_FALSE(Rows(1, 0, 0, 0, 1, 0, 0, 0, 0).NegativeScaling());
}

TEST(Matrix33, ComposeDecompose)
{
    struct eCase {
        float g0, g1, g2, scale;
        bool uniform;
    } cases[] = {
        {0.3f, 0.5f, -0.7f, 1, true},
        {0, 0.8f, 0, 2, true},     // about Y only keeps g0 and g2
        {0.4f, 0, 0.5f, 1, true},  // without Y the Z turns merge: g0 = 0.9
        {3, 0, 1, 1, true},        // 4 folds to 4 − 2π
    };
    for (const eCase& c : cases) {
        Matrix33::Angles in;
        in.g[0] = c.g0, in.g[1] = c.g1, in.g[2] = c.g2, in.scale = c.scale;
        Matrix33 m;
        m.Compose(in);
        Matrix33::Angles out;
        EXPECT_EQ(m.Decompose(out), c.uniform);
        Matrix33 again;
        // Different angles can describe the same rotation, so the recomposed matrix is compared
        // and not the angles: 0.4 and 0.5 may come back as 0.9 and 0.
        EXPECT_TRUE(again.Compose(out).IsEqual(m, 1e-5f)) << c.g0;
        EXPECT_NEAR(out.scale, c.scale, 1e-5f);
        // The last case checks the folding: 3 + 1 = 4 exceeds π and has to return as about -2.283.
        EXPECT_LE(std::fabs(out.g[0]), 3.1415927f);
    }
    Matrix33::Angles id;
    EXPECT_TRUE(Matrix33::ID.Decompose(id));
    EXPECT_EQ(id.g[0], 0);
    EXPECT_EQ(id.g[1], 0);
    EXPECT_EQ(id.g[2], 0);
    EXPECT_EQ(id.scale, 1);
    Matrix33::Angles stretched;
    EXPECT_FALSE(Rows(1, 0, 0, 0, 2, 0, 0, 0, 1).Decompose(stretched));
    Matrix33::Angles degrees;
    degrees.g[0] = 180;
    EXPECT_FLOAT_EQ(degrees.Radians().g[0], 3.1415927f);
    EXPECT_EQ(degrees.scale, 1);
}

TEST(Matrix34, ProductAndInverse)
{
    Matrix33 turn;
    turn.SetRotateZ(HALF_PI);
    const Matrix34 a(turn, Vec3(1, 0, 0));
    const Matrix34 b(Matrix33::ID, Vec3(0, 0, 5));
    Matrix34 ab;
    ab.SetMultiply(a, b);
    ExpectNear(ab.Xform(Vec3::I), b.Xform(a.Xform(Vec3::I)));
    Matrix34 inverse;
    ASSERT_TRUE(inverse.SetInverse(ab));
    ExpectNear(inverse.Xform(ab.Xform(Vec3(3, 4, 5))), Vec3(3, 4, 5));

    Matrix34 singular(Matrix33().SetScale(0), Vec3::ZERO);
    Matrix34 target = a;
    EXPECT_FALSE(target.SetInverse(singular));
    // With a tolerance of 0 the failed inversion may not have changed the target at all.
    EXPECT_TRUE(target.IsEqual(a, 0));

    Matrix34 onto;
    const Vec3 v(0, 0.6f, -0.8f);
    ExpectNear(onto.SetRotateToK(v).Xform(v), Vec3::K);
    ExpectNear(onto.SetRotateToK(Vec3::K).Xform(Vec3::I), Vec3::I);
}

TEST(Matrix44, MultiplyAndInvert)
{
    Matrix44 m;
    m.SetRotateZ(0.3f).RotateX(0.7f).Translate(Vec3(1, 2, 3));
    m.Scale(Vec3(2, 1, 0.5f));
    Matrix44 inverse;
    ASSERT_TRUE(inverse.SetInvert(m));
    Matrix44 product;
    EXPECT_TRUE(product.SetMultiply(m, inverse).IsEqual(Matrix44::ID, 1e-5f));

    // A permutation needs the row swaps of the pivot search.
    Matrix44 swap = Matrix44::ID;
    // Zeros at e[0] and e[5] leave no usable pivot in place. Exchanging two axes is its own
    // inverse, hence the exact comparison.
    swap.e[0] = swap.e[5] = 0;
    swap.e[1] = swap.e[4] = 1;
    ASSERT_TRUE(inverse.SetInvert(swap));
    EXPECT_TRUE(inverse.IsEqual(swap, 0));

    Matrix44 singular = Matrix44::ID;
    singular.e[10] = 0;
    Matrix44 target = m;
    EXPECT_FALSE(target.SetInvert(singular));
    EXPECT_EQ(target, m);
}

TEST(Matrix44, MixedProductsExtendTheSmallerMatrix)
{
    Matrix33 r;
    r.SetRotateY(0.4f);
    const Matrix34 p(r, Vec3(1, 2, 3));
    Matrix44 a, b;
    a.SetMultiply(p, r);
    b.SetMultiply(Matrix44(p), Matrix44(r));
    // Exact equality: the mixed overload has to produce the same floats as the full 4x4 product of
    // the extended matrices.
    EXPECT_EQ(a, b);
    a.SetMultiply(p, p);
    EXPECT_EQ(a.e[3], 0);
    EXPECT_EQ(a.e[15], 1);
    Matrix34 q;
    ExpectNear(a.Xform(Vec3(1, 1, 1)), q.SetMultiply(p, p).Xform(Vec3(1, 1, 1)));
}

TEST(Matrix44, TranslationForms)
{
    Matrix44 m;
    m.SetRotateZ(HALF_PI);
    m.SetTranslation(Vec3(1, 2, 3));  // the rotation is gone
    EXPECT_TRUE(Matrix33(m).IsEqual(Matrix33::ID, 0));
    m.SetRotateZ(HALF_PI).PreTranslate(Vec3(1, 0, 0));
    // The offset is applied before the turn already in m and so is turned with it, from (1, 0, 0)
    // to (0, 1, 0).
    ExpectNear(m.Position(), Vec3(0, 1, 0));
    m.StripTo33();
    ExpectNear(m.Position(), Vec3::ZERO);
    Matrix44 rows;
    rows.SetRotateX(0.2f).Translate(Vec3(0, 5, 0)).RotateZ(HALF_PI);
    ExpectNear(rows.Position(), Vec3(-5, 0, 0));  // the position row turns too
}

}  // namespace
