/*
 * Checks distance, overlap, penetration and sweep queries between 2D and 3D primitives, with
 * figures placed so that each answer follows from simple arithmetic. SqrDistance yields squares
 * and can fill a record with the nearest points and their parameters, while Distance yields plain
 * lengths. Many cases sit exactly at contact, because the queries differ there: boxes and polygons
 * count touching as meeting, the triangle and circle test does not. Several tests reuse one result
 * object, so the values checked are those of the latest call.
 */
#include <gtest/gtest.h>

#include "geometry/primitives.h"

namespace {

using namespace xGeometry;

// Takes the two end points, not an origin and a direction. V is deduced from both arguments, so
// they must be of the same vector type.
template <class V>
eSegmentGeneric<V> Segment(const V& from, const V& to)
{
    eSegmentGeneric<V> s;
    s.Set(from, to);
    return s;
}

TEST(Segments, Distances2D)
{
    struct eCase {
        const char* what;
        Vec2 a0, a1, b0, b1;
        // Squared distance: the collinear pair is 2 apart and expects 4, and the separated pair,
        // nearest at (1, 0) and (2, 1), expects 1 + 1 = 2.
        float sq;
    } cases[] = {
        {"crossing", {0, 0}, {2, 0}, {1, -1}, {1, 1}, 0},
        {"touching at an end", {0, 0}, {2, 0}, {2, 0}, {3, 1}, 0},
        {"parallel and apart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, 1},
        {"parallel, shifted", {0, 0}, {2, 0}, {1, -2}, {3, -2}, 4},
        {"collinear and apart", {0, 0}, {1, 0}, {3, 0}, {4, 0}, 4},
        {"antiparallel and apart", {0, 0}, {2, 0}, {2, 3}, {0, 3}, 9},
        {"separated", {0, 0}, {1, 0}, {2, 1}, {2, 3}, 2},
    };
    for (const eCase& c : cases)
        EXPECT_NEAR(SqrDistance(Segment(c.a0, c.a1), Segment(c.b0, c.b1)), c.sq, 1e-5f) << c.what;
    EXPECT_FLOAT_EQ(SqrDistance(Segment(Vec2(0, 0), Vec2(2, 0)), Vec2(3, 1)), 2);
}

TEST(Segments, Distances3DWithRecords)
{
    const auto s = Segment(Vec3(0, 0, 0), Vec3(2, 0, 0));
    eSSVDistance r;
    EXPECT_FLOAT_EQ(SqrDistance(s, Vec3(5, 0, 0), &r), 9);  // beyond the far end: the destination
    EXPECT_EQ(r.P, Vec3(2, 0, 0));
    // The parameter is a length along the segment and not a fraction: the far end of this segment
    // of length 2 has 2, its middle 1.
    EXPECT_EQ(r.paramsP[0], 2);
    EXPECT_EQ(r.vector, Vec3(3, 0, 0));
    EXPECT_FLOAT_EQ(SqrDistance(s, Vec3(1, 1, 1), &r), 2);
    EXPECT_EQ(r.paramsP[0], 1);

    struct eCase {
        Vec3 b0, b1;
        // t and u are the lengths along the first and second segment. In the skew case the second
        // starts at z = -1 and is nearest at z = 0, so u = 1.
        float sq, t, u;
    } cases[] = {
        {{1, 1, -1}, {1, 1, 1}, 1, 1, 1},    // skew: one apart above the middle
        {{0, 2, 0}, {2, 2, 0}, 4, 0, 0},     // parallel: t = 0 on the first
        {{3, 0, 0}, {4, 0, 1}, 1, 2, 0},
    };
    for (const eCase& c : cases) {
        EXPECT_NEAR(SqrDistance(s, Segment(c.b0, c.b1), &r), c.sq, 1e-5f);
        // Parallel segments have many nearest pairs; the expected t = 0 fixes which one is
        // reported.
        EXPECT_NEAR(r.paramsP[0], c.t, 1e-5f);
        EXPECT_NEAR(r.paramsQ[0], c.u, 1e-5f);
        EXPECT_TRUE(r.vector.IsEqual(r.Q - r.P, 0));
    }
}

TEST(Triangles, InsideAndCircles)
{
    // Clockwise seen from above.
    const eTriangleGeneric<Vec3> t{{Vec3(0, 0, 0), Vec3(0, 4, 0), Vec3(4, 0, 0)}};
    // Only x and y count, so a height of 9 over a triangle at z = 0 is still inside.
    EXPECT_TRUE(IsInsideTriangleXY(t, Vec3(1, 1, 9)));
    EXPECT_TRUE(IsInsideTriangleXY(t, Vec3(2, 0, 0)));  // on an edge
    EXPECT_FALSE(IsInsideTriangleXY(t, Vec3(-0.1f, 1, 0)));
    struct eCase {
        const char* what;
        eCircle2 c;
        // Contact is strict here: the circle at (-1, 2) with radius 1 just reaches the edge x = 0
        // and does not meet it.
        bool meets;
    } cases[] = {
        {"inside", {{1, 1}, 0.1f}, true},
        {"tangent to an edge", {{-1, 2}, 1}, false},
        {"over an edge", {{-0.5f, 2}, 1}, true},
        {"apart", {{-3, -3}, 1}, false},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(Intersecting(t, c.c), c.meets) << c.what;
    // Outside the first edge beyond its end, but nearest the middle of the
    // second edge (the triangle is obtuse at the shared vertex): the first
    // edge's end vertex alone is 2.06 away and would miss it.
    const eTriangleGeneric<Vec3> obtuse{{Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(10, 6, 0)}};
    // The second edge runs along (2, 1) from (0, 1), which puts the centre 4.5 / √5 ≈ 2.012 from
    // it: 2.03 reaches the edge, 2 does not.
    EXPECT_TRUE(Intersecting(obtuse, eCircle2{{-0.5f, 3}, 2.03f}));
    EXPECT_FALSE(Intersecting(obtuse, eCircle2{{-0.5f, 3}, 2}));
}

TEST(Boxes, CirclesSpheresAndSegments)
{
    const eBox2 box{Vec2(0, 0), Vec2(2, 2)};
    EXPECT_TRUE(Intersecting(box, eCircle2{Vec2(3, 1), 1}));  // tangent meets
    // The circle's bounding square touches the box, but the corner (2, 2) is √2 from the centre,
    // more than the radius.
    EXPECT_FALSE(Intersecting(box, eCircle2{Vec2(3, 3), 1}));
    EXPECT_TRUE(Intersecting(box, eCircle2{Vec2(1, 1), 0.1f}));
    const eBox3 box3{Vec3(0, 0, 0), Vec3(1, 1, 1)};
    EXPECT_TRUE(Intersecting(box3, eSphere3{Vec3(1, 1, 2), 1}));
    EXPECT_FALSE(Intersecting(box3, eSphere3{Vec3(2, 2, 2), 1}));

    struct eCase {
        Vec2 a, b;
        float sq;
    } cases[] = {
        {{-1, 1}, {3, 1}, 0},    // through, no end inside
        {{1, 1}, {5, 5}, 0},     // one end inside
        {{3, 0}, {3, 2}, 1},     // beside the right edge
        {{3, 3}, {4, 5}, 2},     // beyond a corner
    };
    // The last segment is nearest at its start: (3, 3) to the corner (2, 2) gives 1 + 1 = 2.
    for (const eCase& c : cases)
        EXPECT_NEAR(SqrDistance(box, Segment(c.a, c.b)), c.sq, 1e-5f);
}

TEST(OrientedBoxes, Tests)
{
    // Centre, direction of the first axis and half extents: the box spans -1 to 1 on both axes.
    const eObb2 a{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)};
    EXPECT_TRUE(Intersecting(a, Vec2(1, 1)));  // inclusive
    EXPECT_FALSE(Intersecting(a, Vec2(1.01f, 0)));
    EXPECT_FLOAT_EQ(SqrDistance(a, Vec2(3, 0)), 4);
    EXPECT_EQ(SqrDistance(a, Vec2(0.5f, 0.5f)), 0);
    EXPECT_TRUE(Intersecting(a, eObb2{Vec2(2, 0), Vec2(1, 0), Vec2(1, 1)}));  // touching
    EXPECT_FALSE(Intersecting(a, eObb2{Vec2(2.5f, 0), Vec2(1, 0), Vec2(1, 1)}));
    const float h = 0.70710677f;
    // Turned by 45°, the second box reaches √2 along x and y, down to 2.5 - 1.414 = 1.086, which
    // just clears the side at 1.
    EXPECT_FALSE(Intersecting(a, eObb2{Vec2(2.5f, 2.5f), Vec2(h, h), Vec2(1, 1)}));
    EXPECT_TRUE(Intersecting(a, eBox2{Vec2(1, 1), Vec2(2, 2)}));
    EXPECT_TRUE(Intersecting(a, eCircle2{Vec2(2, 0), 1}));
    eCapsule2 capsule;
    capsule.Set(Vec2(3, -5), Vec2(3, 5));
    capsule.radius = 2.5f;
    // The capsule's axis x = 3 passes 2 from the box's side: a radius of 2.5 covers that gap, 0.5
    // does not.
    EXPECT_TRUE(Intersecting(a, capsule));
    capsule.radius = 0.5f;
    EXPECT_FALSE(Intersecting(a, capsule));
    // A plain distance, not a square: 5 between the centres less both half extents of 1.
    EXPECT_NEAR(Distance(a, eObb2{Vec2(5, 0), Vec2(1, 0), Vec2(1, 1)}), 3, 1e-5f);
}

TEST(Polygons, PairTestsAddTheRadius)
{
    ePolygon2 p(Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1));
    EXPECT_FALSE(Intersecting(p, eCircle2{Vec2(3, 0.5f), 1}));
    p.radius = 1;
    EXPECT_TRUE(Intersecting(p, eCircle2{Vec2(3, 0.5f), 1}));  // 2 ≤ 1 + 1
    EXPECT_TRUE(Intersecting(p, eBox2{Vec2(2, 0), Vec2(3, 1)}));
    // The radius widens the polygon to x = 2, short of this box at 2.5; the box before it starts
    // at exactly 2 and touches.
    EXPECT_FALSE(Intersecting(p, eBox2{Vec2(2.5f, 0), Vec2(3, 1)}));
    // The small box lies wholly within the polygon, so no outlines cross and containment alone has
    // to count as meeting.
    EXPECT_TRUE(Intersecting(p, eObb2{Vec2(0.5f, 0.5f), Vec2(1, 0), Vec2(0.1f, 0.1f)}));
    eCapsule2 c;
    c.Set(Vec2(-3, 3), Vec2(3, 3));
    c.radius = 0.5f;
    // The capsule's axis is 2 above the polygon's top edge: 1 + 0.5 falls short, 1 + 1 touches.
    EXPECT_FALSE(Intersecting(p, c));
    c.radius = 1;
    EXPECT_TRUE(Intersecting(p, c));
    // The sphere is tested by its x and y only; at a height of 50 it still touches, since 2 = 1 +
    // 1.
    EXPECT_TRUE(Intersecting(eSphere3{Vec3(0, 2, 50), 1}, eCircle2{Vec2(0, 0), 1}));
    EXPECT_FALSE(Intersecting(eSphere3{Vec3(0, 2.1f, 0), 1}, eCircle2{Vec2(0, 0), 1}));
    EXPECT_TRUE(Intersecting(c, eCircle2{Vec2(0, 5), 1}));
}

TEST(Planes, LinesPointsAndPenetration)
{
    // The plane is normal · p + d = 0, so a d of -1 with the normal K puts it at z = +1.
    const ePlaneGeneric<Vec3> ground{Vec3::K, -1};  // z = 1
    EXPECT_FLOAT_EQ(Distance(ground, eLine3{Vec3(0, 0, 5), Vec3(0, 0, -1)}), 4);
    // A parallel line never reaches the plane, and 1e38f is the exact value that reports this.
    EXPECT_EQ(Distance(ground, eLine3{Vec3(0, 0, 5), Vec3(1, 0, 0)}), 1e38f);
    // The centre lies 2 behind the plane, so a radius of 1.5 stays clear of it and 2 touches.
    EXPECT_TRUE(Behind(ground, eSphere3{Vec3(0, 0, -1), 1.5f}));
    EXPECT_FALSE(Behind(ground, eSphere3{Vec3(0, 0, -1), 2}));  // strict

    ePenetration3 r;
    EXPECT_TRUE(Intersecting(ground, Vec3(2, 0, 0), r));  // behind the plane
    // Depth is negative for a hit and positive for a gap: here 0 - 1 = -1, while the two points 3
    // apart below give 3.
    EXPECT_EQ(r.depth, -1);
    EXPECT_EQ(r.pointA, Vec3(2, 0, 1));
    EXPECT_FALSE(Intersecting(ground, Vec3(2, 0, 3), r));
    EXPECT_FALSE(Intersecting(Vec3(0, 0, 0), Vec3(0, 0, 0), r));  // two points never
    // Coinciding points define no direction between them, so the normal falls back to K.
    EXPECT_EQ(r.normal, Vec3::K);
    EXPECT_FALSE(Intersecting(Vec3(0, 0, 0), Vec3(0, 3, 0), r));
    EXPECT_EQ(r.depth, 3);
    EXPECT_TRUE(Intersecting(ground, eLine3{Vec3(0, 0, 5), Vec3(0, 0, -1)}, r));
    EXPECT_EQ(r.pointA, Vec3(0, 0, 1));
    EXPECT_FALSE(Intersecting(ground, eLine3{Vec3(0, 0, 5), Vec3(1, 0, 0)}, r));
    EXPECT_FALSE(Intersecting(eLine3{Vec3(0, 0, 0), Vec3::I}, Vec3(3, 4, 0), r));
    EXPECT_EQ(r.pointA, Vec3(3, 0, 0));
    EXPECT_EQ(r.depth, 4);
}

TEST(Sweeps, CirclesAndOverlaps)
{
    // The 9s are markers that show whether the call writes both times.
    float t[2] = {9, 9};
    EXPECT_TRUE(SphereSphereSweep(Vec2(0, 0), Vec2(0, 0), 1, Vec2(1, 0), Vec2(5, 0), 1, t));  // already touching
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[1], 0);
    ASSERT_TRUE(SphereSphereSweep(Vec2(0, 0), Vec2(0, 0), 1, Vec2(10, 0), Vec2(0, 0), 1, t));
    // Times are fractions of the move. The second circle starts 10 away and travels 10, so the
    // distance is 2, the sum of the radii, at 0.8 and again at 1.2, past the end of the move.
    EXPECT_FLOAT_EQ(t[0], 0.8f);
    EXPECT_FLOAT_EQ(t[1], 1.2f);
    EXPECT_FALSE(SphereSphereSweep(Vec2(0, 0), Vec2(0, 0), 1, Vec2(10, 5), Vec2(0, 5), 1, t));
    // Both circles move by (1, 0), so their gap stays at 10 and there is no contact time to solve
    // for.
    EXPECT_FALSE(SphereSphereSweep(Vec2(0, 0), Vec2(1, 0), 1, Vec2(10, 0), Vec2(11, 0), 1, t));  // no relative motion

    eBox2 overlap;
    EXPECT_TRUE(SetIntersect(&overlap, eBox2{Vec2(0, 0), Vec2(2, 2)}, eBox2{Vec2(1, 1), Vec2(3, 3)}));
    EXPECT_EQ(overlap.min, Vec2(1, 1));
    // Boxes sharing only the edge x = 1 have no overlap, unlike the touching circles below, which
    // yield a circle of radius 0.
    EXPECT_FALSE(SetIntersect(&overlap, eBox2{Vec2(0, 0), Vec2(1, 1)}, eBox2{Vec2(1, 0), Vec2(2, 1)}));

    eCircle2 common{Vec2(7, 7), 7};
    EXPECT_FALSE(SetIntersect(&common, eCircle2{Vec2(0, 0), 1}, eCircle2{Vec2(3, 0), 1}));
    // The circles are 3 apart with radii adding up to 2, and the failed call has to leave the
    // earlier 7 in place.
    EXPECT_EQ(common.radius, 7);
    EXPECT_TRUE(SetIntersect(&common, eCircle2{Vec2(0, 0), 1}, eCircle2{Vec2(0.5f, 0), 3}));
    EXPECT_EQ(common.radius, 1);  // a inside b
    EXPECT_TRUE(SetIntersect(&common, eCircle2{Vec2(0, 0), 1}, eCircle2{Vec2(2, 0), 1}));
    EXPECT_EQ(common.center, Vec2(1, 0));  // touching: the chord of length 0
    EXPECT_EQ(common.radius, 0);
}

TEST(Rectangles, PointDistance)
{
    // The rectangle extends from its origin corner, 2 along x and 1 along y, and is not centred on
    // it.
    const eRect3 r{2, 1, Matrix34::ID};
    eSSVDistance record;
    EXPECT_FLOAT_EQ(SqrDistance(r, Vec3(1, 0.5f, 3), &record), 9);
    EXPECT_EQ(record.paramsP[0], 1);
    EXPECT_EQ(record.paramsP[1], 0.5f);
    // Both coordinates are clamped, (3, 2) to the corner (2, 1), which gives 1 + 1 = 2.
    EXPECT_FLOAT_EQ(SqrDistance(r, Vec3(3, 2, 0), &record), 2);
    EXPECT_EQ(record.P, Vec3(2, 1, 0));
}

}  // namespace
