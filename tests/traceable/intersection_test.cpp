/*
 * Checks the answers shapes give to point, line, upper-point and pairwise queries. Tables hold a
 * query with its expected result code and numbers, and a loop runs them through the common shape
 * interface. A loaded polyhedron cube is compared with a box of the same size and place, so the
 * box acts as its reference. The pairwise test covers both the plain yes-or-no call and the call
 * that also fills in a penetration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cube_data.h"
#include "io/buffer_stream.h"
#include "support/throwing_handler.h"
#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/pairwise.h"
#include "traceable/polyhedron.h"
#include "traceable/sphere.h"

namespace {

using namespace xTraceable;

// A quarter turn about Z, then moved.
Matrix34 Turned(const Vec3& position)
{
    // Local X becomes world Y and local Y becomes world −X, while Z stays. The axes remain at
    // right angles and of unit length, so distances do not change.
    Matrix34 m = Matrix34::ID;
    m.AxisX() = Vec3(0, 1, 0);
    m.AxisY() = Vec3(-1, 0, 0);
    m.Position() = position;
    return m;
}

TEST(TraceableIntersection, PointTestsUnderATurnedPlacement)
{
    const eTransform at(Turned(Vec3(10, 0, 0)));
    const eSphere sphere(1);
    const eBox box(Vec3(4, 2, 2));  // long along local X, so world Y
    const eCylinder cylinder(1, 2);
    struct eCase {
        const char* what;
        const eObject* shape;
        Vec3 point;
        eIntersection result;
        float depth;
        Vec3 surface;
    };
    // Depth is positive inside and negative outside: at 0.5 from the centre the unit sphere gives
    // 1 − 0.5 = 0.5, at 3 it gives 1 − 3 = −2. The borders differ by shape: a point exactly on the
    // cylinder's side counts as outside, one exactly on its cap as inside.
    const eCase cases[] = {
        {"sphere centre", &sphere, Vec3(10, 0, 0), INTERSECTION_INSIDE, 0, Vec3(10, 0, 0)},
        {"sphere inside", &sphere, Vec3(10.5f, 0, 0), INTERSECTION_INSIDE, 0.5f, Vec3(11, 0, 0)},
        {"sphere outside", &sphere, Vec3(10, 3, 0), INTERSECTION_NONE, -2, Vec3(10, 1, 0)},
        {"box along its length", &box, Vec3(10, 1.5f, 0), INTERSECTION_INSIDE, 0.5f, Vec3(10, 2, 0)},
        // Inside by the face tolerance; the gap is below the squared 1e-10
        // under which the depth counts as 0.
        {"box 5e-6 out", &box, Vec3(10, 2.000005f, 0), INTERSECTION_INSIDE, 0, Vec3(10, 2, 0)},
        {"box 2e-5 out", &box, Vec3(11.00002f, 0, 0), INTERSECTION_NONE, -2e-5f, Vec3(11, 0, 0)},
        {"cylinder side", &cylinder, Vec3(11, 0, 0), INTERSECTION_NONE, 0, Vec3(11, 0, 0)},
        {"cylinder cap", &cylinder, Vec3(10, 0.5f, 1), INTERSECTION_INSIDE, 0, Vec3(10, 0.5f, 1)},
        {"cylinder above", &cylinder, Vec3(10, 0, 3), INTERSECTION_NONE, -2, Vec3(10, 0, 1)},
        {"cylinder near the cap", &cylinder, Vec3(10, 0, 0.75f), INTERSECTION_INSIDE, 0.25f, Vec3(10, 0, 1)},
    };
    for (const eCase& c : cases) {
        eIntersectionPoint hit;
        EXPECT_EQ(c.shape->Intersecting(at, c.point, hit), c.result) << c.what;
        EXPECT_NEAR(hit.depth, c.depth, 2e-6f) << c.what;
        EXPECT_TRUE(hit.point.IsEqual(c.surface, 1e-5f)) << c.what;
    }
}

TEST(TraceableIntersection, TinySphereCentreCountsInside)
{
    const eTransform at(Matrix34::ID);
    const eSphere tiny(0.00005f);
    eIntersectionPoint hit;
    // The point is 0.00003 from the centre, within the radius of 0.00005. So short a distance must
    // still give a direction, with the surface point found along +X and not left at the centre.
    EXPECT_EQ(tiny.Intersecting(at, Vec3(0.00003f, 0, 0), hit), INTERSECTION_INSIDE);
    // The 1e-5 allowed in the other tests would be a fifth of this radius.
    EXPECT_NEAR(hit.point.x, 0.00005f, 1e-9f);
}

TEST(TraceableIntersection, LineTests)
{
    const eTransform at(Matrix34::ID);
    const eSphere sphere(1);
    const eBox box(Vec3(2, 2, 2));
    const eCylinder cylinder(1, 2);
    struct eCase {
        const char* what;
        const eObject* shape;
        Vec3 start, direction;
        eIntersection result;
        float tIn, tOut;
    };
    // Times count in steps of the direction vector, not in distance: from x = −6 with step 2, the
    // sphere is met at 5 / 2 = 2.5 and left at 7 / 2 = 3.5. In the last case the ray is at x = −1
    // and z = 1 when t = 2, on the rim of the cap, so it enters and leaves at once.
    const eCase cases[] = {
        {"sphere", &sphere, Vec3(-3, 0, 0), Vec3(1, 0, 0), INTERSECTION_ENTERING, 2, 4},
        {"sphere half speed", &sphere, Vec3(-6, 0, 0), Vec3(2, 0, 0), INTERSECTION_ENTERING, 2.5f, 3.5f},
        {"sphere from inside", &sphere, Vec3(0, 0, 0), Vec3(0, 1, 0), INTERSECTION_INSIDE, 0, 1},
        {"sphere behind", &sphere, Vec3(3, 0, 0), Vec3(1, 0, 0), INTERSECTION_NONE, 0, 0},
        {"box", &box, Vec3(-3, 0.2f, 0.1f), Vec3(1, 0, 0), INTERSECTION_ENTERING, 2, 4},
        {"box along an edge", &box, Vec3(-3, 1, 1), Vec3(1, 0, 0), INTERSECTION_NONE, 0, 0},
        {"cylinder caps", &cylinder, Vec3(0.2f, 0, 5), Vec3(0, 0, -1), INTERSECTION_ENTERING, 4, 6},
        {"cylinder side to cap", &cylinder, Vec3(-3, 0, 0.5f), Vec3(1, 0, 0.25f), INTERSECTION_ENTERING, 2, 2},
    };
    for (const eCase& c : cases) {
        eIntersectionLine line{};
        // A marker value: a ray that starts inside has no entry point, and the check below wants
        // the entry normal left untouched.
        line.normalIn = Vec3(7, 7, 7);
        const eIntersection result = c.shape->Intersecting(at, c.start, c.direction, line);
        EXPECT_EQ(result, c.result) << c.what;
        // After a miss the times are not looked at; the zeros in the table are only fillers.
        if (result == INTERSECTION_NONE)
            continue;
        EXPECT_NEAR(line.tIn, c.tIn, 1e-5f) << c.what;
        EXPECT_NEAR(line.tOut, c.tOut, 1e-5f) << c.what;
        // The length is in steps as well: 1 for the half speed sphere, though the chord is 2 long.
        EXPECT_NEAR(line.length, c.tOut - c.tIn, 1e-5f) << c.what;
        if (result == INTERSECTION_INSIDE) {
            EXPECT_EQ(line.normalIn, Vec3(7, 7, 7)) << c.what;
        }
    }
}

TEST(TraceableIntersection, LineSidesAndNormals)
{
    const eTransform at(Matrix34::ID);
    // One result is reused by all three queries, so each must write its own sides and normals over
    // the last ones.
    eIntersectionLine line{};
    ASSERT_EQ(eBox(Vec3(2, 2, 2)).Intersecting(at, Vec3(3, 0.2f, 0.1f), Vec3(-1, 0, 0), line),
              INTERSECTION_ENTERING);
    EXPECT_EQ(line.sideIn, PLANE_FRONT);
    EXPECT_EQ(line.sideOut, PLANE_BACK);
    ASSERT_EQ(eBox(Vec3(2, 2, 2)).Intersecting(at, Vec3(-3, 0.2f, 0.1f), Vec3(1, 0, 0), line),
              INTERSECTION_ENTERING);
    EXPECT_EQ(line.sideIn, PLANE_BACK);
    EXPECT_EQ(line.sideOut, PLANE_FRONT);
    EXPECT_EQ(line.normalIn, Vec3::_I);
    ASSERT_EQ(eCylinder(1, 2).Intersecting(at, Vec3(0.2f, 0, 5), Vec3(0, 0, -1), line), INTERSECTION_ENTERING);
    // Going down, the ray enters by the top cap, whose normal points out of the shape and against
    // the ray.
    EXPECT_EQ(line.normalIn, Vec3::K);
    EXPECT_EQ(line.normalOut, Vec3::_K);
}

TEST(TraceableIntersection, PolyhedronCubeAgreesWithTheBox)
{
    xTest::eThrowingHandlerGuard guard;
    struct eLoadable : ePolyhedron {
        using ePolyhedron::Load;
    } hull;
    const xTest::ePolyData data = xTest::Cube();
    xIo::eBufferStream stream(data.bytes.data(), data.bytes.size());
    // Load also accepts a structured-data reader; the cast names the form that reads binary blocks
    // from a stream.
    hull.Load(static_cast<xIo::eStream&>(stream));
    // The cube placed where its data had it: the unit cube 0…1.
    Matrix34 m = Matrix34::ID;
    m.Position() = hull.Offset();
    const eTransform cubeAt(m);
    Matrix34 c = Matrix34::ID;
    // A box is centred on its position, so half a side on each axis makes it cover 0…1.
    c.Position() = Vec3(0.5f, 0.5f, 0.5f);
    const eTransform boxAt(c);
    const eBox box(Vec3(1, 1, 1));
    struct eRay {
        Vec3 start, direction;
    };
    // The third ray starts inside and the last one misses. The fourth is slanted: it enters by the
    // back at t = 1 and leaves by the top at 2 / 1.2 ≈ 1.667, so its two sides are not opposite
    // faces.
    const eRay rays[] = {
        {Vec3(-2, 0.3f, 0.6f), Vec3(1, 0, 0)},  {Vec3(0.4f, 0.5f, 4), Vec3(0, 0, -2)},
        {Vec3(0.5f, 0.4f, 0.5f), Vec3(0, 1, 0)}, {Vec3(-1, -1, -1), Vec3(1, 1.1f, 1.2f)},
        {Vec3(3, 3, 3), Vec3(1, 0, 0)},
    };
    for (const eRay& r : rays) {
        eIntersectionLine a{}, b{};
        const eIntersection ra = hull.Intersecting(cubeAt, r.start, r.direction, a);
        const eIntersection rb = box.Intersecting(boxAt, r.start, r.direction, b);
        // A fatal check, since the numbers below can be compared only when both shapes agree on
        // the kind of hit.
        ASSERT_EQ(ra, rb);
        if (ra == INTERSECTION_NONE)
            continue;
        EXPECT_NEAR(a.tIn, b.tIn, 1e-3f);
        EXPECT_NEAR(a.tOut, b.tOut, 1e-3f);
        EXPECT_NEAR(a.length, b.length, 1e-3f);
        EXPECT_EQ(a.sideOut, b.sideOut);
        // From inside there is no entry face, so only the exit side is compared then.
        if (ra == INTERSECTION_ENTERING) {
            EXPECT_EQ(a.sideIn, b.sideIn);
        }
    }
    // The first two points lie 0.1 below the nearest face, the third a full unit outside the
    // front.
    const Vec3 points[] = {Vec3(0.5f, 0.5f, 0.9f), Vec3(0.1f, 0.6f, 0.5f), Vec3(2, 0.5f, 0.5f)};
    for (const Vec3& p : points) {
        eIntersectionPoint a, b;
        EXPECT_EQ(hull.Intersecting(cubeAt, p, a), box.Intersecting(boxAt, p, b));
        EXPECT_NEAR(a.depth, b.depth, 1e-4f);
    }
}

TEST(TraceableIntersection, UpperPoint)
{
    const eBox box(Vec3(4, 4, 2));
    const eTransform at(Matrix34::ID);
    EXPECT_EQ(box.GetUpperPoint(at, Vec3(0.5f, 0.5f, 1)), Vec3(0.5f, 0.5f, 1));
    // The point on the side face is lifted to the top at z = 1, keeping its x and y; a point
    // already on top comes back unchanged.
    EXPECT_TRUE(box.GetUpperPoint(at, Vec3(2, 0.5f, -0.5f)).IsEqual(Vec3(2, 0.5f, 1), 1e-6f));
    // A small box: the side face is still told from the top.
    const eBox small(Vec3(0.2f, 0.2f, 0.2f));
    EXPECT_TRUE(small.GetUpperPoint(at, Vec3(0.1f, 0, -0.05f)).IsEqual(Vec3(0.1f, 0, 0.1f), 1e-6f));
    EXPECT_EQ(small.GetUpperPoint(at, Vec3(0.02f, 0.01f, 0.1f)), Vec3(0.02f, 0.01f, 0.1f));
}

TEST(TraceableIntersection, PairwisePenetration)
{
    const eSphere sphere(1);
    Matrix34 a = Matrix34::ID, b = Matrix34::ID;
    b.Position() = Vec3(1.5f, 0, 0);
    EXPECT_TRUE(Intersecting(&sphere, &sphere, a, b));
    ePenetration pen{};
    ASSERT_TRUE(Intersecting(&sphere, &sphere, a, b, &pen));
    // The centres are 1.5 apart, so the geometric overlap is 2 − 1.5 = 0.5 along X. The expected
    // 0.519 and slightly tilted normal lie outside the tolerance of that ideal, so a more exact
    // method would need new numbers here. The normal points from the second shape towards the
    // first.
    EXPECT_NEAR(pen.depth, 0.519f, 0.005f);
    EXPECT_NEAR(pen.normal.x, -0.987f, 0.005f);
    EXPECT_NEAR(pen.normal.y, -0.160f, 0.005f);
    EXPECT_NEAR(pen.normal.z, 0, 1e-4f);
    b.Position() = Vec3(3, 0, 0);
    // Filled in beforehand to show that a miss leaves the caller's values alone.
    ePenetration untouched{Vec3(1, 2, 3), Vec3(4, 5, 6), 7};
    EXPECT_FALSE(Intersecting(&sphere, &sphere, a, b));
    EXPECT_FALSE(Intersecting(&sphere, &sphere, a, b, &untouched));
    EXPECT_EQ(untouched.point, Vec3(1, 2, 3));
    EXPECT_EQ(untouched.depth, 7);
    // A box turned an eighth about Z reaches √2 along X.
    const eBox box(Vec3(2, 2, 2));
    Matrix34 turned = Matrix34::ID;
    turned.AxisX() = Vec3(0.70710678f, 0.70710678f, 0);
    turned.AxisY() = Vec3(-0.70710678f, 0.70710678f, 0);
    // The turned box reaches 1.414 and the other 1, together 2.414, so they meet at 2.3 and not at
    // 2.5. Without the turn the reach would be 2 and both distances would miss.
    b.Position() = Vec3(2.3f, 0, 0);
    EXPECT_TRUE(Intersecting(&box, &box, turned, b));
    b.Position() = Vec3(2.5f, 0, 0);
    EXPECT_FALSE(Intersecting(&box, &box, turned, b));
}

}  // namespace
