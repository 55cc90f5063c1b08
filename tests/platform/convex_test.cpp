/*
 * Tests overlap, closest-point and penetration queries on convex shapes that are known only by
 * their support function, the farthest point in a direction. A ball and a cuboid supply that
 * function, and a placement wraps them to move or turn them. The queries read shared tolerances,
 * which the fixture sets before a test and resets after it. Expected values come from plain
 * geometry, so they can be checked by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/convex_query.h"
#include "platform/convex_shape.h"

namespace {

using xPlatform::xConvex::eAffine;
using xPlatform::xConvex::eBasis;
using xPlatform::xConvex::eVector;

// Ball about its own origin: the support point is the direction scaled to length r. A zero
// direction would divide by zero, so it gets the pole on z instead.
struct eBall : DT_Convex {
    explicit eBall(double r) : r(r) {}
    eVector Support(const eVector& v) const override
    {
        const double len = std::sqrt(xPlatform::xConvex::Length2(v));
        return len > 0 ? v * (r / len) : eVector(0, 0, r);
    }
    double r;
};

// Box about its own origin with half extents e. The sign of each component picks the corner, and
// zero counts as positive, so a tie still gives a definite corner.
struct eCuboid : DT_Convex {
    explicit eCuboid(eVector e) : e(e) {}
    eVector Support(const eVector& v) const override
    {
        return {v.x >= 0 ? e.x : -e.x, v.y >= 0 ? e.y : -e.y, v.z >= 0 ? e.z : -e.z};
    }
    eVector e;
};

// Sets only the origin and leaves the basis as constructed, which gives a move without a turn.
eAffine At(eVector origin)
{
    eAffine placement;
    placement.SetOrigin(origin);
    return placement;
}

// Turned by angle about z, then moved.
eAffine Turned(double angle, eVector origin)
{
    eBasis b;
    b.row[0] = {std::cos(angle), -std::sin(angle), 0};
    b.row[1] = {std::sin(angle), std::cos(angle), 0};
    eAffine placement;
    placement.Set(b, origin);
    return placement;
}

class ConvexQuery : public ::testing::Test {
protected:
    void SetUp() override { xPlatform::xConvex::tolerances = {0.0001, 1.02, 1e-5}; }
    void TearDown() override { xPlatform::xConvex::tolerances = {}; }
};

TEST_F(ConvexQuery, PlacedSupportTakesTheDirectionIntoTheShapesFrame)
{
    eCuboid box({2, 1, 1});
    const double quarter = std::acos(-1.0) / 2;
    DT_Transform moved(box, At({10, 0, 0}));
    DT_Transform turned(box, Turned(quarter, {0, 0, 0}));
    // The box reaches 2 along x from its centre at 10, hence 12.
    const eVector movedPoint = moved.Support({1, 1, 1});
    EXPECT_DOUBLE_EQ(movedPoint.x, 12);
    EXPECT_DOUBLE_EQ(movedPoint.y, 1);
    // A quarter turn about z puts the long local x along world y.
    const eVector turnedPoint = turned.Support({0, 1, 0});
    EXPECT_NEAR(turnedPoint.y, 2, 1e-12);
    EXPECT_NEAR(std::fabs(turnedPoint.x), 1, 1e-12);
    EXPECT_DOUBLE_EQ(turned.SupportValue({0, 1, 0}), turnedPoint.y);
}

TEST_F(ConvexQuery, IntersectAnswersForPlacedPairs)
{
    struct eCase {
        const char* what;
        eAffine a, b;
        bool overlap;
    };
    eBall ball(1);
    eCuboid box({1, 1, 1});
    // Turned by 45 degrees, the unit box reaches sqrt(2), about 1.414, along x. The other box adds
    // 1, so the pair parts at about 2.414: 2.3 overlaps and 2.5 does not.
    const double eighth = std::acos(-1.0) / 4;
    const eCase cases[] = {
        {"balls 1.5 apart", At({0, 0, 0}), At({1.5, 0, 0}), true},
        {"balls 2.01 apart", At({0, 0, 0}), At({2.01, 0, 0}), false},
        {"ball inside the other", At({0, 0, 0}), At({0.1, 0.2, 0}), true},
        {"boxes corner to face", Turned(eighth, {0, 0, 0}), At({2.3, 0, 0}), true},
        {"boxes past the corner", Turned(eighth, {0, 0, 0}), At({2.5, 0, 0}), false},
        {"boxes on a diagonal", At({0, 0, 0}), At({1.9, 1.9, 1.9}), true},
        {"boxes just off the diagonal", At({0, 0, 0}), At({2.1, 1.9, 1.9}), false},
    };
    for (const eCase& c : cases) {
        // The shape is chosen by the case's name: one that starts with "ball" uses balls, any
        // other uses boxes. A new case has to be named accordingly.
        const bool balls = std::string(c.what).rfind("ball", 0) == 0;
        const DT_Convex& shape = balls ? static_cast<const DT_Convex&>(ball) : box;
        DT_Transform a(shape, c.a), b(shape, c.b);
        EXPECT_EQ(xPlatform::xConvex::Intersect(a, b), c.overlap) << c.what;
        // Swapping the two shapes must not change the answer.
        EXPECT_EQ(xPlatform::xConvex::Intersect(b, a), c.overlap) << c.what;
    }
}

TEST_F(ConvexQuery, ClosestPointsOfSeparatedShapes)
{
    eBall ball(1);
    eCuboid box({1, 1, 1});
    DT_Transform left(ball, At({0, 0, 0})), right(ball, At({5, 3, 0}));
    eVector pa, pb;
    const double d2 = xPlatform::xConvex::ClosestPoints(left, right, pa, pb);
    // The centres are sqrt(34), about 5.83, apart, and each radius takes 1 off. The query returns
    // the squared distance, so the gap is squared too.
    const double gap = std::sqrt(34.0) - 2;
    EXPECT_NEAR(d2, gap * gap, 1e-2);
    EXPECT_NEAR(pa.x, 5 / std::sqrt(34.0), 1e-2);
    EXPECT_NEAR(pb.y, 3 - 3 / std::sqrt(34.0), 1e-2);

    // A box face against a ball straight above it: exact points.
    DT_Transform below(box, At({0, 0, 0})), above(ball, At({0.25, 0.5, 4}));
    const double d2b = xPlatform::xConvex::ClosestPoints(below, above, pa, pb);
    // The ball's lowest point is at z = 4 - 1 = 3 and the box top at 1: a gap of 2, squared 4.
    EXPECT_NEAR(d2b, 4, 1e-3);
    EXPECT_NEAR(pa.z, 1, 1e-6);
    EXPECT_NEAR(pb.z, 3, 1e-3);
    // Along a flat face the witness is only as exact as the relative error.
    EXPECT_NEAR(pa.x, 0.25, 1e-2);
}

TEST_F(ConvexQuery, PenetrationMeasuresOnlyOverlaps)
{
    eBall ball(1);
    int measured = 0;
    // Stands in for a depth measurement: it counts its calls through data and returns fixed points
    // that are easy to recognise.
    const auto measure = [](const DT_Convex&, const DT_Convex&, eVector& pa, eVector& pb, void* data) {
        ++*static_cast<int*>(data);
        pa = {1, 2, 3};
        pb = {4, 5, 6};
    };
    DT_Transform a(ball, At({0, 0, 0})), near(ball, At({1.5, 0, 0})), far(ball, At({3, 0, 0}));
    // The sevens show that the points stay untouched when the shapes do not overlap.
    eVector pa(7, 7, 7), pb(7, 7, 7);
    EXPECT_FALSE(xPlatform::xConvex::Penetration(a, far, pa, pb, measure, &measured));
    EXPECT_EQ(measured, 0);
    EXPECT_EQ(pa.x, 7);
    EXPECT_TRUE(xPlatform::xConvex::Penetration(a, near, pa, pb, measure, &measured));
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(pb.z, 6);
}

}  // namespace
