/*
 * Checks Quaternion against Matrix33, against turns worked out by hand, and against
 * ReferenceSlerp, a slerp written out in double. Four numbers are taken as w, x, y, z; the other
 * form takes a turn in radians, an axis and a third argument, here 1. A unit quaternion holds half
 * its turn, so the dot of two of them is the cosine of half the angle between them. The slerp
 * cases are picked by that dot, since its sign and size decide which path the formula takes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geometry/matrix33.h"
#include "geometry/quaternion.h"

namespace {

constexpr float PI = 3.1415927f;

// Prints the components on failure, since EXPECT_TRUE alone would show only false. The default eps
// leaves room for float error after a few turns.
void ExpectNear(const Vec3& v, const Vec3& expected, float eps = 1e-5f)
{
    EXPECT_TRUE(v.IsEqual(expected, eps)) << v.x << " " << v.y << " " << v.z;
}

TEST(Quaternion, MatrixRoundTripOnEveryBranch)
{
    // The trace is 1 + 2 cos(angle): 2.76 at angle 0.5 but −0.98 at angle 3, where the largest
    // diagonal element has to decide instead. A half turn about (1, 1, 0) has the diagonal 0, 0,
    // −1, which is the tie of x and y.
    struct eCase {
        const char* branch;
        Vec3 axis;
        float angle;
    } cases[] = {
        {"trace", Vec3(1, 2, 3), 0.5f},
        {"trace at identity", Vec3::K, 0},
        {"x largest", Vec3::I, 3},
        {"y largest", Vec3::J, 3},
        {"z largest", Vec3::K, 3},
        {"x and y tie", Vec3(1, 1, 0), PI},  // ties keep the lower index
        {"half turn about a diagonal", Vec3(1, 1, 1), PI},
    };
    for (const eCase& c : cases) {
        Matrix33 m;
        m.SetQuaternion(Quaternion(c.angle, c.axis, 1));
        const Quaternion q(m);
        EXPECT_NEAR(q.Dot(q), 1, 1e-5f) << c.branch;
        Matrix33 back;
        // Matrices are compared rather than quaternions, because q and −q give the same matrix and
        // either is a right answer.
        EXPECT_TRUE(back.SetQuaternion(q).IsEqual(m, 1e-5f)) << c.branch;
    }
}

TEST(Quaternion, TurnsAsTheMatrixAndTheRightHandRule)
{
    const Quaternion q(PI / 2, Vec3::K, 1);
    Vec3 v = Vec3::I;
    q.Xform(v);
    ExpectNear(v, Vec3::J);
    q.InvXform(v);
    ExpectNear(v, Vec3::I);
    Matrix33 z;
    z.SetRotateZ(0.8f);
    Matrix33 fromQ;
    // An axis of length 2 must still give a plain turn of 0.8, so the constructor has to bring the
    // axis to unit length.
    EXPECT_TRUE(fromQ.SetQuaternion(Quaternion(0.8f, Vec3(0, 0, 2), 1)).IsEqual(z, 1e-6f));
    // The Hamilton product a·b turns by b first, then by a.
    Quaternion ab;
    ab.Mult(Quaternion(PI / 2, Vec3::I, 1), Quaternion(PI / 2, Vec3::K, 1));
    // The quarter turn about z takes x to y, then the one about x takes y to z. In the other order
    // x would stay put first and end up at y.
    Vec3 w = Vec3::I;
    ab.Xform(w);
    ExpectNear(w, Vec3::K);
}

TEST(Quaternion, FromTwoVectors)
{
    // The vectors are of unit length: a right angle, another right angle off the axes, and an
    // equal pair, which must leave the vector where it is.
    struct eCase {
        Vec3 from, to;
    } cases[] = {{Vec3::I, Vec3::J}, {Vec3::J, Vec3(0.6f, 0, 0.8f)}, {Vec3::K, Vec3::K}};
    for (const eCase& c : cases) {
        Vec3 v = c.from;
        Quaternion(c.from, c.to).Xform(v);
        ExpectNear(v, c.to);
    }
    // Only the axis is checked for this pair, and exactly, so a different choice of axis fails
    // here.
    EXPECT_EQ(Quaternion(Vec3::I, Vec3::_I).Axis(), Vec3::K);
}

TEST(Quaternion, SlerpUsesTheWholeAngle)
{
    const Quaternion a = Quaternion::ID;
    const Quaternion b(PI / 2, Vec3::K, 1);
    struct eCase {
        // The dot of a and b is cos 45° = 0.71, well inside the spherical range. A quarter of the
        // way must then give a quarter of the full 90 degrees, 22.5.
        float t, degrees;
    } cases[] = {{0, 0}, {0.25f, 22.5f}, {0.5f, 45}, {1, 90}};
    for (const eCase& c : cases) {
        Quaternion q;
        q.Slerp(a, b, c.t);
        EXPECT_NEAR(q.Dot(q), 1, 1e-6f) << c.t;
        EXPECT_NEAR(q.Angle() * 180 / PI, c.degrees, 1e-3f) << c.t;
        EXPECT_TRUE(q == Quaternion(c.degrees * PI / 180, Vec3::K, 1)) << c.t;
    }
}

TEST(Quaternion, SlerpNearAndOpposite)
{
    // Dot 0.96 interpolates linearly, then normalises.
    const Quaternion a = Quaternion::ID;
    // A unit quaternion, as 0.9216 + 0.0784 = 1, whose dot with the identity is its w. Halfway the
    // sum is (0.98, 0.14, 0, 0), only 0.98995 long, hence the Normalize on the expected value.
    const Quaternion b(0.96f, 0.28f, 0, 0);
    Quaternion q;
    q.Slerp(a, b, 0.5f);
    Quaternion lerp(0.98f, 0.14f, 0, 0);
    EXPECT_TRUE(q == lerp.Normalize());

    // p and −p are the same rotation with a dot of −1. Any point between them must be that
    // rotation too, and either sign is accepted.
    const Quaternion p(1.0f, Vec3(1, 2, 0), 1);
    Quaternion minus = p;
    minus.Scale(-1);
    q.Slerp(p, minus, 0.3f);
    EXPECT_TRUE(q == p || q == minus);
}

// Slerp in double on the same floats: the shorter arc, linear above a dot
// of 0.95, then normalised (the identity when the result's squared length
// is 1e-10 or less).
Quaternion ReferenceSlerp(const Quaternion& qa, const Quaternion& qb, float t)
{
    double a[4] = {qa.w, qa.x, qa.y, qa.z}, b[4] = {qb.w, qb.x, qb.y, qb.z};
    double d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    // The sign of a is turned, not that of b, so the result lies on b's side: from p to −p at t =
    // 0 this gives −p. The callers compare component by component, so Slerp has to turn the same
    // one.
    if (d < 0) {
        for (double& c : a)
            c = -c;
        d = -d;
    }
    double wa = 1 - t, wb = t;
    // Here d is at most 0.95, so the angle is at least 0.317 and its sine at least 0.31. That
    // keeps the divisions below away from zero; closer pairs keep the linear weights.
    if (!(d > 0.95)) {
        const double angle = std::acos(std::min(d, 1.0));
        wa = std::sin((1 - t) * angle) / std::sin(angle);
        wb = std::sin(t * angle) / std::sin(angle);
    }
    double r[4], sq = 0;
    for (int i = 0; i < 4; ++i) {
        r[i] = wa * a[i] + wb * b[i];
        sq += r[i] * r[i];
    }
    // Two zero quaternions end here: their dot is 0, the weighted sum is zero, and dividing by its
    // length would give NaN.
    if (!(sq > 1e-10))
        return Quaternion::ID;
    const double n = std::sqrt(sq);
    return Quaternion(float(r[0] / n), float(r[1] / n), float(r[2] / n), float(r[3] / n));
}

TEST(Quaternion, SlerpMatchesTheFormulaInDouble)
{
    const Quaternion p(0.7f, Vec3(1, 2, 3), 1), q(2.5f, Vec3(-1, 0.5f, 2), 1);
    const Quaternion minusP(-p.w, -p.x, -p.y, -p.z);
    Quaternion nearP = p;
    // A turn of 0.001 has a half angle of 0.0005, so the dot of p and nearP differs from 1 by only
    // about 1e-7.
    nearP.Postmult(Quaternion(1e-3f, Vec3::I, 1));
    Quaternion nearMinusP = nearP;
    nearMinusP.Scale(-1);
    // Doubling the arc cosine gives a turn whose dot with the identity is the number named, 0.94
    // or 0.96, one on each side of the linear bound. The turn of 3.5 has w = cos 1.75 = −0.18,
    // which forces the change of sign.
    struct eCase {
        const char* name;
        Quaternion a, b;
    } pairs[] = {
        {"apart", p, q},
        {"a quarter turn", Quaternion::ID, Quaternion(PI / 2, Vec3::K, 1)},
        {"obtuse: the other arc", Quaternion::ID, Quaternion(3.5f, Vec3(0, 1, 1), 1)},
        {"dot 0.94 (spherical)", Quaternion::ID, Quaternion(2 * std::acos(0.94f), Vec3::J, 1)},
        {"dot 0.96 (linear)", Quaternion::ID, Quaternion(2 * std::acos(0.96f), Vec3::J, 1)},
        {"nearly equal", p, nearP},
        {"equal", p, p},
        {"opposite", p, minusP},
        {"nearly opposite", p, nearMinusP},
        {"not unit", Quaternion(2, 0, 0, 0), Quaternion(0, 0.3f, 0.4f, 0)},
        {"zero", Quaternion(0, 0, 0, 0), Quaternion(0, 0, 0, 0)},
    };
    for (const eCase& c : pairs)
        for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f, -0.5f, 1.5f}) {
            Quaternion r;
            // The values of t below 0 and above 1 run past the ends, so Slerp must not clamp t.
            r.Slerp(c.a, c.b, t);
            const Quaternion expected = ReferenceSlerp(c.a, c.b, t);
            // Unit results: 1e-6 of their length.
            EXPECT_NEAR(r.w, expected.w, 1e-6f) << c.name << " t " << t;
            EXPECT_NEAR(r.x, expected.x, 1e-6f) << c.name << " t " << t;
            EXPECT_NEAR(r.y, expected.y, 1e-6f) << c.name << " t " << t;
            EXPECT_NEAR(r.z, expected.z, 1e-6f) << c.name << " t " << t;
        }
}

// Every dot of the spherical range, from a right angle on the 4D sphere to
// near the linear bound (at it, float and double may take different sides),
// each at every tenth of the way and a little beyond.
TEST(Quaternion, SlerpMatchesTheFormulaInDoubleOverTheWholeArc)
{
    const Quaternion p(0.7f, Vec3(1, 2, 3), 1);
    const Vec3 axis(-1, 0.5f, 2);
    for (int step = 0; step <= 400; ++step) {
        // Steps the dot evenly from 0 to 0.945: step 200 gives 0.4725. Multiplying by the unit p
        // below moves both ends alike and leaves the dot of p and q as chosen here.
        const float turn = 2 * float(std::acos(0.945 * step / 400));
        Quaternion q(turn, axis, 1);
        q.Premult(p);
        for (int tenth = -2; tenth <= 12; ++tenth) {
            const float t = tenth / 10.0f;
            Quaternion r;
            r.Slerp(p, q, t);
            const Quaternion expected = ReferenceSlerp(p, q, t);
            const float worst = std::max({std::fabs(r.w - expected.w), std::fabs(r.x - expected.x),
                                          std::fabs(r.y - expected.y), std::fabs(r.z - expected.z)});
            // Stops at the first miss, as a fault in the formula would otherwise be reported for
            // thousands of the 6015 combinations.
            ASSERT_LE(worst, 1e-6f) << "step " << step << " t " << t;
        }
    }
}

TEST(Quaternion, AngleClampsAndNormalizeOfZero)
{
    // Rounding can push w just past 1, where the arc cosine is NaN. The angle must then be that of
    // the nearest valid w: 0 at 1, a full turn at −1.
    EXPECT_EQ(Quaternion(1.0000001f, 0, 0, 0).Angle(), 0);
    EXPECT_FLOAT_EQ(Quaternion(-1.0000001f, 0, 0, 0).Angle(), 2 * PI);
    Quaternion zero(0, 0, 0, 0);
    EXPECT_TRUE(zero.Normalize() == Quaternion::ID);
    Quaternion q(2, 0, 0, 0);
    // Dividing by zero must leave the quaternion as it was, not fill it with infinities.
    q /= 0;
    EXPECT_TRUE(q == Quaternion(2, 0, 0, 0));
}

TEST(Quaternion, ComparisonHasATolerance)
{
    // The tolerance lies between 1e-6 and 1e-4. The other tests lean on it wherever they compare
    // with == after float arithmetic.
    EXPECT_TRUE(Quaternion(1, 0, 0, 0) == Quaternion(1.000001f, 0, 0, 0));
    EXPECT_TRUE(Quaternion(1, 0, 0, 0) != Quaternion(1.0001f, 0, 0, 0));
}

TEST(Quaternion, InvertAndDeriv)
{
    Quaternion q(0.6f, Vec3(0, 1, 0), 1);
    Quaternion inverse;
    inverse.Invert(q);
    Quaternion product;
    product.Mult(q, inverse);
    // −conjugate: the product is −ID, the same rotation as ID.
    EXPECT_TRUE(product == Quaternion(-1, 0, 0, 0));
    Quaternion d;
    // The rate is half the angular velocity times the quaternion, so a spin of 2 about z gives z =
    // 1. At the identity the order of that product makes no difference, so this case does not
    // settle it.
    d.Deriv(Quaternion::ID, Vec3(0, 0, 2));
    EXPECT_TRUE(d == Quaternion(0, 0, 0, 1));
}

}  // namespace
