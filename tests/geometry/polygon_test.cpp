#include <gtest/gtest.h>

#include <cmath>

#include "geometry/bounding_object.h"
#include "geometry/concave2.h"
#include "geometry/construct.h"
#include "geometry/matrix34.h"
#include "geometry/polygon_distance.h"

namespace {

using namespace xGeometry;

const std::vector<Vec2> SQUARE = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

ePolygon2 Square(const Vec2& origin = Vec2(0.5f, 0.5f))
{
    ePolygon2 p;
    p.Set(SQUARE, origin);
    return p;
}

void ExpectNear(const Vec2& v, const Vec2& expected)
{
    EXPECT_TRUE(v.IsEqual(expected, 1e-5f)) << v.x << " " << v.y;
}

TEST(Polygon2, AreaWhereverTheOriginLiesOnTheOutline)
{
    struct eCase {
        Vec2 origin;
        float area;
    } cases[] = {
        {{0.5f, 0.5f}, 1},
        {{0.5f, 0}, 1},    // on an edge: a flat triangle counts 0, not NaN
        {{0, 0}, 1},       // at a vertex
        {{0.3f, 0.7f}, 1},
    };
    for (const eCase& c : cases) {
        const float area = Square(c.origin).Square();
        EXPECT_FALSE(std::isnan(area));
        EXPECT_NEAR(area, c.area, 1e-6f) << c.origin.x << " " << c.origin.y;
    }
    eConcave2 outline;
    outline.Set(SQUARE, Vec2::ZERO);
    EXPECT_FLOAT_EQ(outline.Square(), 1);
    eConcave2 clockwise;
    clockwise.Set({Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}, Vec2::ZERO);
    EXPECT_FLOAT_EQ(clockwise.Square(), 1);
}

TEST(Polygon2, QuadrilateralTurnsCounterClockwise)
{
    for (const ePolygon2& p : {ePolygon2(Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)),
                               ePolygon2(Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0))}) {
        ASSERT_EQ(p.count, 4);
        ExpectNear(p.origin, Vec2(0.5f, 0.5f));
        for (const eEdge2& edge : p.edges)
            EXPECT_LT(edge.side.Value(p.origin), 0);  // every side normal outward
    }
    const ePolygon2 segment(Vec2(0, 0), Vec2(2, 0));
    EXPECT_EQ(segment.count, 2);
    ExpectNear(segment.origin, Vec2(1, 0));
}

TEST(Polygon2, XformKeepsTheEdgesCounterClockwise)
{
    ePolygon2 p = Square();
    p.radius = 0.25f;
    Matrix34 mirror = Matrix34::ID;
    mirror.AxisX() = Vec3(-1, 0, 0);
    Xform(p, mirror);
    EXPECT_EQ(p.count, 4);
    EXPECT_EQ(p.radius, 0.25f);
    ExpectNear(p.origin, Vec2(-0.5f, 0.5f));
    for (const eEdge2& edge : p.edges)
        EXPECT_LT(edge.side.Value(p.origin), 0);
    Xform(p, Vec2(1, 0));
    ExpectNear(p.origin, Vec2(0.5f, 0.5f));
    ExpectNear(p.Vertex(0), Vec2(1, 1));  // the mirrored list was reversed
}

TEST(Polygon2, PointDistance)
{
    const ePolygon2 p = Square();
    struct eCase {
        Vec2 point, nearest;
        float distance;
    } cases[] = {
        {{0.5f, 0.2f}, {0.5f, 0}, -0.2f},  // inside: minus the nearest edge line
        {{3, 0.5f}, {1, 0.5f}, 2},
        {{2, 2}, {1, 1}, 1.4142135f},       // beyond a vertex: the vertex
        {{1, 0.5f}, {1, 0.5f}, 0},
    };
    for (const eCase& c : cases) {
        Vec2 onA, onP;
        EXPECT_NEAR(Distance(p, c.point, onA, onP), c.distance, 1e-6f) << c.point.x;
        ExpectNear(onA, c.nearest);
        EXPECT_EQ(onP, c.point);
    }
}

TEST(Polygon2, PolygonDistance)
{
    const ePolygon2 a = Square();
    struct eCase {
        Vec2 offset;
        float distance;
        Vec2 onA, onB;
    } cases[] = {
        {{3, 0}, 2, {1, 0}, {3, 0}},              // edge against edge: a vertex pair at the nearest
        {{2, 2}, 1.4142135f, {1, 1}, {2, 2}},     // vertex against vertex
        {{0.5f, 0.5f}, 0, {1, 0.5f}, {1, 0.5f}},  // edges cross: both points at a crossing
    };
    for (const eCase& c : cases) {
        ePolygon2 b = Square();
        Xform(b, c.offset);
        Vec2 onA, onB;
        EXPECT_NEAR(Distance(a, b, onA, onB), c.distance, 1e-6f) << c.offset.x;
        EXPECT_NEAR((onB - onA).Norm(), c.distance, 1e-6f);
        if (c.distance == 0) {
            EXPECT_EQ(onA, onB);
        }
    }
    ePolygon2 small;
    small.Set({Vec2(0.4f, 0.4f), Vec2(0.6f, 0.4f), Vec2(0.6f, 0.7f), Vec2(0.4f, 0.7f)}, Vec2(0.5f, 0.5f));
    Vec2 onA, onB;
    EXPECT_NEAR(Distance(a, small, onA, onB), -0.3f, 1e-6f);  // held: the vertex nearest the outline
    EXPECT_NEAR(Distance(small, a, onA, onB), -0.3f, 1e-6f);
}

TEST(Concave2, InsideOnEdgesAndThroughVertices)
{
    // A notch at the top: the vertical ray from (2, 0.5) passes the notch's
    // vertex (2, 1), where the outline crosses it.
    eConcave2 area;
    area.Set({Vec2(0, 0), Vec2(4, 0), Vec2(4, 4), Vec2(2, 1), Vec2(0, 4)}, Vec2::ZERO);
    struct eCase {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{2, 0.5f}, true},   // through the notch vertex
        {{1, 1}, true},
        {{2, 2}, false},     // in the notch
        {{2, 0}, true},      // on an edge
        {{4, 2}, true},      // on a vertical edge
        {{5, 1}, false},
        {{0, -1}, false},    // the ray passes the vertex (0, 0) and (0, 4) on the outline's side
        {{4, -1}, false},
        {{-1, 2}, false},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(area.Inside(c.p), c.inside) << c.p.x << " " << c.p.y;
    ExpectNear(area.Center(), Vec2(2, 1.8f));
}

TEST(Concave2, EnclosingCircleAndBoxAgree)
{
    eConcave2 area;
    area.Set({Vec2(10, 10), Vec2(12, 10), Vec2(12, 12), Vec2(10, 12)}, Vec2(5, 5));
    eBox2 box;
    Construct(&box, area);
    eCircle2 circle;
    Construct(&circle, area);
    EXPECT_EQ(box.min, Vec2(10, 10));  // not stretched to (0, 0)
    EXPECT_EQ(box.max, Vec2(12, 12));
    ExpectNear(circle.center, box.Center());  // the origin is not added again
    EXPECT_NEAR(circle.radius, 1.4142135f, 1e-6f);
    Xform(area, Vec3(1, 0, 7));
    ExpectNear(area.origin, Vec2(6, 5));
    EXPECT_TRUE(area.Inside(Vec2(12.5f, 11)));
}

TEST(Lines2, Intersecting)
{
    float t0 = 5, t1 = 5;
    EXPECT_FALSE(IntersectingLines(Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(2, 0), t0, t1));
    EXPECT_EQ(t0, 0);
    EXPECT_EQ(t1, 0);
    ASSERT_TRUE(IntersectingLines(Vec2(0, 0), Vec2(1, 0), Vec2(2, -1), Vec2(0, 2), t0, t1));
    EXPECT_FLOAT_EQ(t0, 2);
    EXPECT_FLOAT_EQ(t1, 0.5f);
}

}  // namespace
