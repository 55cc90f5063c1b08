/*
 * Checks the tester that finds, for a point, the nearest spot on a shape's outline and on its
 * inner base segment. Each row of a case table gives a point, the signed distance to the outline
 * (negative inside), and the two expected spots. Capsules and oriented boxes are accepted, and a
 * circle is refused with an error when the tester is built.
 */
#include <gtest/gtest.h>

#include "geometry/area_tester.h"
#include "geometry/bounding_object.h"
#include "support/throwing_handler.h"

namespace {

using namespace xGeometry;

void ExpectNear(const Vec2& v, const Vec2& expected)
{
    EXPECT_TRUE(v.IsEqual(expected, 1e-5f)) << v.x << " " << v.y;
}

struct eCase {
    Vec2 p;
    float distance;
    Vec2 edge, base;
};

TEST(AreaTester, Capsule)
{
    eBoundingTemplate<eCapsule2> capsule;
    capsule.Set(Vec2(0, 0), Vec2(10, 0));
    capsule.radius = 1;
    eAreaTester tester(&capsule);
    // The fourth row in numbers: from (13, 4) the nearest axis point is (10, 0), 5 away; less the
    // radius 1 that leaves 4, and the edge point is (10, 0) plus (0.6, 0.8).
    const eCase cases[] = {
        {{5, 5}, 4, {5, 1}, {5, 0}},       // 5 to the left: the left surface
        {{5, -0.5f}, -0.5f, {5, -1}, {5, 0}},
        {{-3, 0}, 2, {-1, 0}, {0, 0}},     // beyond the origin: its cap
        {{13, 4}, 4, {10.6f, 0.8f}, {10, 0}},
        {{10, 0}, -1, {10, 1}, {10, 0}},   // on the axis: the side with side ≤ 0
        {{10.001f, 0}, -1, {11, 0}, {10, 0}},  // at an end: (r, 0) from it
    };
    for (const eCase& c : cases) {
        Vec2 out;
        EXPECT_NEAR(tester.GetEdgePointNearestTo(out, c.p), c.distance, 1e-5f) << c.p.x << " " << c.p.y;
        ExpectNear(out, c.edge);
        ExpectNear(tester.GetBasePointNearestTo(c.p), c.base);
    }
}

TEST(AreaTester, OrientedBox)
{
    eBoundingTemplate<eObb2> box(eObb2{Vec2(0, 0), Vec2(1, 0), Vec2(4, 1)});
    eAreaTester tester(&box);
    // The half sizes are 4 and 1, so the base segment runs along the long axis from (-3, 0) to (3,
    // 0), one short half size in from each end. Outside, (6, 3) clamps to (4, 1), which is 2 away
    // on both axes: 2.8284271.
    const eCase cases[] = {
        {{1, 0.5f}, -0.5f, {1, 1}, {1, 0}},   // nearer a long side (B = (0, −1))
        {{3.8f, 0}, -0.2f, {4, 0}, {3, 0}},   // nearer a short side
        {{6, 3}, 2.8284271f, {4, 1}, {3, 0}}, // outside: the clamped point
    };
    for (const eCase& c : cases) {
        Vec2 out;
        EXPECT_NEAR(tester.GetEdgePointNearestTo(out, c.p), c.distance, 1e-5f) << c.p.x << " " << c.p.y;
        ExpectNear(out, c.edge);
        ExpectNear(tester.GetBasePointNearestTo(c.p), c.base);
    }
    // Here the second half size is the larger, so the base segment lies along y from -2 to 2 and
    // (0, 5) is clamped to (0, 2).
    eBoundingTemplate<eObb2> tall(eObb2{Vec2(0, 0), Vec2(1, 0), Vec2(1, 3)});
    ExpectNear(eAreaTester(&tall).GetBasePointNearestTo(Vec2(0, 5)), Vec2(0, 2));
}

TEST(AreaTester, OtherKindsAreRefused)
{
    eBoundingTemplate<eCircle2> circle(eCircle2{Vec2(0, 0), 1});
    EXPECT_EQ(xTest::ErrorTextOf([&] { eAreaTester tester(&circle); }),
              "eAreaTester: Can't work with eCircle2 (area_tester, 20)\n");
}

}  // namespace
