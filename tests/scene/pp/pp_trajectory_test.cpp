/*
 * Checks lines, arcs and curves by comparing their answers with hand-computed geometry. Each shape
 * maps a parameter t, 0 at its start and 1 at its end, to a position and a unit tangent; lines and
 * arcs also go back from a point to t (Tau) and to the nearest point. The helpers turn the
 * out-parameter calls into values so that a check fits on one line. Shapes differ in how they
 * treat t or points beyond their ends, and the cases pin that down.
 */
#include "scene/pp/pp_trajectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace xPather::xTrajectory;

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 At(const eBasic& s, float t)
{
    Vec2 p;
    s.GetPosition(t, p);
    return p;
}

Vec2 Tangent(const eBasic& s, float t)
{
    Vec2 d;
    s.GetTangent(t, d);
    return d;
}

void ExpectNear(const Vec2& a, const Vec2& b, float eps = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST(TrajectoryLineTest, PositionTauAndNearestPoint)
{
    // The offset is (4, 3), so the length is exactly 5 and can be compared without a tolerance.
    const eLine line(Vec2(1, 1), Vec2(5, 4));
    EXPECT_EQ(line.length, 5);
    ExpectNear(line.direction, Vec2(0.8f, 0.6f));
    ExpectNear(At(line, 0.5f), Vec2(3, 2.5f));
    ExpectNear(At(line, 2), Vec2(9, 7));  // not clamped
    // Tau is the distance from the start over the length. (5, 4) lies 5 away and gives 5 / 5 = 1,
    // but so does (-3, -2), offset by (-4, -3), so Tau alone cannot tell on which side a point
    // lies.
    EXPECT_FLOAT_EQ(line.Tau(Vec2(5, 4)), 1);
    // The distance from the start: behind it the answer is positive too.
    EXPECT_FLOAT_EQ(line.Tau(Vec2(-3, -2)), 1);
    Vec2 nearest;
    // The nearest point, unlike At, stays on the segment: (-1, 1) falls back to the start, 2 away
    // and so 4 squared, and (9, 7) to the end, (4, 3) away and so 25.
    EXPECT_FLOAT_EQ(line.SqrDistance(Vec2(-1, 1), nearest), 4);
    ExpectNear(nearest, Vec2(1, 1));
    EXPECT_FLOAT_EQ(line.SqrDistance(Vec2(9, 7), nearest), 25);
    ExpectNear(nearest, Vec2(5, 4));
    // The middle (3, 2.5) shifted by the unit normal (-0.6, 0.8): the foot is the middle itself
    // and the squared distance 1.
    EXPECT_NEAR(line.SqrDistance(Vec2(3 - 0.6f, 2.5f + 0.8f), nearest), 1, 1e-5f);
    ExpectNear(nearest, Vec2(3, 2.5f));
}

TEST(TrajectoryLineTest, ALineOfNoLengthPointsAlongXAndAnswersTauZero)
{
    // With equal ends both the direction and Tau would divide by zero, so fixed answers are
    // expected instead.
    const eLine line(Vec2(1, 1), Vec2(1, 1));
    EXPECT_EQ(line.length, 0);
    EXPECT_EQ(line.direction, Vec2(1, 0));
    EXPECT_EQ(line.Tau(Vec2(3, 1)), 0);
    EXPECT_EQ(line.Tau(Vec2(1, 1)), 0);
}

TEST(TrajectoryTest, MoveTypeTurnsTheTangent)
{
    // 0 keeps the direction, 1 reverses it, 2 turns it a quarter to the left, (x, y) to (-y, x),
    // and 3 a quarter to the right.
    const struct {
        int32_t moveType;
        Vec2 tangent;
    } cases[] = {{0, Vec2(0.8f, 0.6f)}, {1, Vec2(-0.8f, -0.6f)}, {2, Vec2(-0.6f, 0.8f)}, {3, Vec2(0.6f, -0.8f)}};
    for (const auto& c : cases) {
        eLine line(Vec2(0, 0), Vec2(4, 3));
        line.moveType = c.moveType;
        ExpectNear(Tangent(line, 0.3f), c.tangent);
        // A copy keeps every field.
        line.userTag = 9;
        // Duplicate hands over a new object that the caller must delete.
        const std::unique_ptr<eBasic> copy(line.Duplicate());
        EXPECT_EQ(copy->moveType, c.moveType);
        EXPECT_EQ(copy->userTag, 9);
        EXPECT_EQ(copy->length, 5);
        ExpectNear(Tangent(*copy, 0.3f), c.tangent);
    }
}

TEST(TrajectoryArcTest, ConstructorsGiveTheirSweeps)
{
    const Vec2 o(0, 0);
    // Without a flag the arc takes the shorter way and the sign gives the turn, positive being
    // counter-clockwise. The flag forces the turn: (0, 1) to (1, 0) with true is -pi/2 + 2 pi = 3
    // pi/2. Equal ends give 0, not a full circle.
    const struct {
        eArc arc;
        float sweep;
    } cases[] = {
        {eArc(Vec2(1, 0), Vec2(0, 1), o, 1), kPi / 2},
        {eArc(Vec2(0, 1), Vec2(1, 0), o, 1), -kPi / 2},
        // Exactly opposite: the difference of the two angles.
        {eArc(Vec2(1, 0), Vec2(-1, 0), o, 1), kPi},
        {eArc(Vec2(-1, 0), Vec2(1, 0), o, 1), -kPi},
        {eArc(Vec2(0, 1), Vec2(1, 0), o, 1, true), 2 * kPi - kPi / 2},
        {eArc(Vec2(1, 0), Vec2(0, 1), o, 1, false), kPi / 2 - 2 * kPi},
        {eArc(Vec2(1, 0), Vec2(0, 1), o, 1, true), kPi / 2},
        {eArc(Vec2(1, 0), Vec2(1, 0), o, 1, true), 0},
        {eArc(Vec2(2, 0), o, 2, -1), -1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.arc.sweep, c.sweep, 1e-5f);
        EXPECT_NEAR(c.arc.length, c.arc.radius * std::fabs(c.sweep), 1e-5f);
    }
}

TEST(TrajectoryArcTest, PositionTangentAndTauFollowTheTurn)
{
    const eArc left(Vec2(2, 0), Vec2(0, 2), Vec2(0, 0), 2);
    // Half of the quarter turn is 45 degrees, and 2 cos 45 is the root of 2.
    ExpectNear(At(left, 0.5f), Vec2(std::sqrt(2.0f), std::sqrt(2.0f)));
    ExpectNear(Tangent(left, 0), Vec2(0, 1));
    const eArc right(Vec2(0, 2), Vec2(2, 0), Vec2(0, 0), 2);
    ExpectNear(Tangent(right, 1), Vec2(0, -1));
    // Clamped beyond either end.
    EXPECT_FLOAT_EQ(left.Tau(Vec2(1, 1)), 0.5f);
    // The left arc covers 0 to 90 degrees; a point at -45 is nearer its start and one at 135
    // nearer its end.
    EXPECT_EQ(left.Tau(Vec2(1, -1)), 0);
    EXPECT_EQ(left.Tau(Vec2(-1, 1)), 1);
    EXPECT_FLOAT_EQ(right.Tau(Vec2(1, 1)), 0.5f);
    EXPECT_EQ(right.Tau(Vec2(-1, 1)), 0);
    EXPECT_EQ(right.Tau(Vec2(1, -1)), 1);
    Vec2 nearest;
    // (3, 3) lies about 4.243 from the centre, so 2.243 from the circle of radius 2, about 5.03
    // squared.
    EXPECT_NEAR(left.SqrDistance(Vec2(3, 3), nearest), std::pow(std::sqrt(18.0f) - 2, 2.0f), 1e-4f);
    // An arc that does not turn answers its start.
    const eArc still(Vec2(1, 0), Vec2(0, 0), 1, 0);
    EXPECT_EQ(still.Tau(Vec2(5, 0)), 0);
}

TEST(TrajectoryCurveTest, CurvesRunThroughTheirEndsWithChordLengths)
{
    const eBezier straight(Vec2(0, 0), Vec2(1, 0), Vec2(2, 0), Vec2(3, 0));
    EXPECT_NEAR(straight.length, 3, 1e-5f);
    ExpectNear(At(straight, 0.5f), Vec2(1.5f, 0));
    const eBezier bent(Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0));
    ExpectNear(At(bent, 1), Vec2(1, 0));
    // At the ends the difference is one-sided: 0 to 0.001 and 0.999 to 1.
    Vec2 a, b;
    bent.GetPosition(0.001f, b);
    a = Vec2(0, 0);
    Vec2 expected(b.x - a.x, b.y - a.y);
    expected.Unify(1);
    ExpectNear(Tangent(bent, 0), expected);
    bent.GetPosition(0.999f, a);
    expected = Vec2(1 - a.x, 0 - a.y);
    expected.Unify(1);
    ExpectNear(Tangent(bent, 1), expected);
    // The exact length is 2, as the speed 3 - 6t(1 - t) integrates to 2 over the curve. Chords cut
    // the bend short, so their sum must stay just below it.
    EXPECT_GT(bent.length, 1.9f);
    EXPECT_LT(bent.length, 2.0f);

    // Even spacing, no bias: the Catmull-Rom tangents.
    const eHermite spline(Vec2(-1, -1), Vec2(0, 0), Vec2(1, 1), Vec2(2, 2), 0, 0);
    // The curve runs between the two middle points, and each tangent is half the step between the
    // neighbours: ((1, 1) - (-1, -1)) / 2 = (1, 1).
    ExpectNear(spline.m0, Vec2(1, 1));
    ExpectNear(spline.m1, Vec2(1, 1));
    ExpectNear(At(spline, 0), Vec2(0, 0));
    ExpectNear(At(spline, 1), Vec2(1, 1));
    const eHermite plain(Vec2(0, 0), Vec2(2, 0), Vec2(2, 0), Vec2(2, 0));
    EXPECT_NEAR(plain.length, 2, 1e-4f);

    const eBezierPoly empty{std::vector<Vec2>{}};
    EXPECT_EQ(At(empty, 0.5f), Vec2(0, 0));
    const eBezierPoly quadratic({Vec2(0, 0), Vec2(1, 2), Vec2(2, 0)});
    // The middle weighs the points 1/4, 1/2, 1/4: x is 0.5 + 0.5 = 1 and y is 0.5 * 2 = 1. Outside
    // 0 to 1 the end points come back exactly, where a line would run on.
    ExpectNear(At(quadratic, 0.5f), Vec2(1, 1));
    EXPECT_EQ(At(quadratic, -1), Vec2(0, 0));
    EXPECT_EQ(At(quadratic, 2), Vec2(2, 0));
    // A curve too short to show a direction points along x.
    const eBezierPoly point({Vec2(3, 3), Vec2(3, 3)});
    EXPECT_EQ(Tangent(point, 0.5f), Vec2(1, 0));
    const std::unique_ptr<eBasic> copy(quadratic.Duplicate());
    ExpectNear(At(*copy, 0.5f), Vec2(1, 1));
    // The base's answers.
    Vec2 untouched(7, 7);
    struct eBare : eCurve {
        eBasic* Duplicate() const override { return new eBare(*this); }
        void GetPosition(float, Vec2& out) const override { out = Vec2(0, 0); }
    } bare;
    // The huge distance loses against any real candidate, and the nearest point is left unwritten,
    // so a caller must not read it after this answer.
    EXPECT_EQ(bare.SqrDistance(Vec2(1, 1), untouched), 1e38f);
    EXPECT_EQ(untouched, Vec2(7, 7));
    EXPECT_EQ(bare.Tau(Vec2(1, 1)), 0);
}

}  // namespace
