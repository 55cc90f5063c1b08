/*
 * Checks the geometry functions that work on plain shapes and point lists: building one shape
 * around another, growing spheres, fitting circles, boxes and capsules to points, and moving
 * shapes by a matrix. Results come back through output arguments, which several tests reuse from
 * call to call, so each check belongs right after the call that filled the shape. The fitting
 * functions checked for a return value give a size, such as an area or a volume, by which fits can
 * be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/construct.h"
#include "geometry/dispatch.h"
#include "geometry/fitting.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"

namespace {

using namespace xGeometry;

TEST(Enclosing, BoxesAndFlatShapes)
{
    eBox2 box;
    // A circle of radius 0 gives a box that is a single point, not an empty or inverted one.
    Construct(&box, eCircle2{Vec2(1, 2), 0});
    EXPECT_EQ(box.min, Vec2(1, 2));
    EXPECT_EQ(box.max, Vec2(1, 2));
    Construct(&box, eBox3{Vec3(1, 2, 3), Vec3(4, 5, 6)});
    EXPECT_EQ(box.max, Vec2(4, 5));
    eCapsule2 flat;
    flat.Set(Vec2(0, 0), Vec2(2, -1));
    flat.radius = 1;
    // The box covers both ends widened by the radius: x from 0 - 1 to 2 + 1, y from -1 - 1 to 0 +
    // 1.
    Construct(&box, flat);
    EXPECT_EQ(box.min, Vec2(-1, -2));
    EXPECT_EQ(box.max, Vec2(3, 1));
    // The square is turned by 45 degrees, so each half extent of 1 adds √0.5 along x, and the box
    // reaches 2 * √0.5 = √2.
    Construct(&box, eObb2{Vec2(0, 0), Vec2(std::sqrt(0.5f), std::sqrt(0.5f)), Vec2(1, 1)});
    EXPECT_TRUE(box.max.IsEqual(Vec2(std::sqrt(2.0f), std::sqrt(2.0f)), 1e-6f));

    eCapsule3 spatial;
    spatial.Set(Vec3(1, 0, 5), Vec3(4, 0, 5));
    spatial.radius = 0.5f;
    // Flattening drops z = 5 from both ends and keeps the radius; the length stays 3 because this
    // capsule lies level.
    Construct(&flat, spatial);
    EXPECT_EQ(flat.direction, Vec2(1, 0));
    EXPECT_EQ(flat.length, 3);
    EXPECT_EQ(flat.radius, 0.5f);

    eBox3 b3;
    Construct(&b3, spatial);
    EXPECT_EQ(b3.min, Vec3(0.5f, -0.5f, 4.5f));
    EXPECT_EQ(b3.max, Vec3(4.5f, 0.5f, 5.5f));
    Construct(&b3, eSphere3{Vec3(1, 1, 1), 2});
    EXPECT_EQ(b3.min, Vec3(-1, -1, -1));

    eLozenge3 lozenge;
    // The frame's position is a corner of the lozenge's rectangle, not its centre. From (1, 1, 1)
    // it runs 2 along x and 1 along y, and the radius widens it: x from 0.5 to 1 + 2 + 0.5 = 3.5,
    // y up to 2.5, z only by 0.5 each way.
    lozenge.length = 2, lozenge.width = 1, lozenge.radius = 0.5f;
    lozenge.frame = Matrix34::ID;
    lozenge.frame.Position() = Vec3(1, 1, 1);
    Construct(&b3, lozenge);
    EXPECT_EQ(b3.min, Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b3.max, Vec3(3.5f, 2.5f, 1.5f));
    ePolygon2 outline;
    Construct(&outline, lozenge);
    EXPECT_EQ(outline.edges.size(), 4u);
    EXPECT_EQ(outline.radius, 0.5f);
    // The area is that of the bare 2 by 1 rectangle; the rounding radius is kept apart and not
    // counted.
    EXPECT_FLOAT_EQ(outline.Square(), 2);
}

// The reference forms give what the pointer forms give.
TEST(Enclosing, ReferenceTargets)
{
    // The sphere around a box: its centre and half the diagonal.
    const eBox3 box{Vec3(0, 0, 0), Vec3(2, 4, 4)};
    // The targets start with odd values to show that Construct replaces the old shape instead of
    // growing it.
    eSphere3 sphere{Vec3(9, 9, 9), 9};
    Construct(sphere, box);
    EXPECT_EQ(sphere.center, Vec3(1, 2, 2));
    EXPECT_FLOAT_EQ(sphere.radius, 3);

    // The circle around a rectangle.
    eCircle2 circle{Vec2(9, 9), 9};
    // The rectangle measures 6 by 8, so its diagonal is 10 and the radius 5.
    Construct(circle, eBox2{Vec2(-3, 0), Vec2(3, 8)});
    EXPECT_EQ(circle.center, Vec2(0, 4));
    EXPECT_FLOAT_EQ(circle.radius, 5);

    // A box under a transform, with its third argument.
    Matrix34 turned(Matrix33().SetRotateZ(std::acos(-1.0f) / 2), Vec3(10, 0, 0));
    eBox3 byPointer, byReference;
    Construct(&byPointer, box, turned);
    Construct(byReference, box, turned);
    // Only agreement between the two forms is tested here, not the turned box itself.
    EXPECT_EQ(byReference.min, byPointer.min);
    EXPECT_EQ(byReference.max, byPointer.max);

    // A shape around a bounding object, through the pairwise table.
    std::unique_ptr<eBoundingObject> area(eBoundingObject::Create("circle2"));
    // This is a view into the object owned by area, so the values set through it are what
    // Construct sees below.
    auto& round = static_cast<eBoundingTemplate<eCircle2>&>(*area);
    round.center = Vec2(1, 1), round.radius = 2;
    eBox2 flat;
    Construct(flat, *area);
    EXPECT_EQ(flat.min, Vec2(-1, -1));
    EXPECT_EQ(flat.max, Vec2(3, 3));
}

TEST(Enclosing, ExpandSpheres)
{
    // In each row s is grown to hold o. For the disjoint pair the spheres span x from -1 to 5,
    // which gives centre 2 and radius 3. With equal centres there is no direction to move in, so
    // only the radius grows.
    struct eCase {
        const char* what;
        eSphere3 s, o, result;
    } cases[] = {
        {"inside", {{0, 0, 0}, 3}, {{1, 0, 0}, 1}, {{0, 0, 0}, 3}},
        {"containing", {{1, 0, 0}, 1}, {{0, 0, 0}, 3}, {{0, 0, 0}, 3}},
        {"disjoint equal", {{0, 0, 0}, 1}, {{4, 0, 0}, 1}, {{2, 0, 0}, 3}},
        {"same centre", {{0, 0, 0}, 1}, {{0, 0, 0}, 2}, {{0, 0, 0}, 2}},
    };
    for (const eCase& c : cases) {
        // Expand changes its first argument in place, so the work is done on a copy.
        eSphere3 s = c.s;
        Expand(&s, c.o);
        EXPECT_TRUE(s.center.IsEqual(c.result.center, 1e-6f)) << c.what;
        EXPECT_FLOAT_EQ(s.radius, c.result.radius) << c.what;
    }
}

TEST(Fitting, SphereCircleBoxRadius)
{
    const std::vector<Vec3> points = {{1, 0, 0}, {-1, 0, 0}, {0, 2, 3}, {0, -2, -3}};
    eSphere3 s;
    // The return value is the sphere's volume, with √13 as the distance to (0, 2, 3). The circle
    // fit below ignores z, so its radius is 2 and it returns the area.
    EXPECT_FLOAT_EQ(CalculateSphere(points, &s), 4.1887903f * std::pow(std::sqrt(13.0f), 3.0f));
    EXPECT_EQ(s.center, Vec3(0, 0, 0));
    eCircle2 c;
    EXPECT_FLOAT_EQ(CalculateCircle(points, &c), 3.1415927f * 4);
    EXPECT_FLOAT_EQ(c.radius, 2);
    eBox3 box{Vec3(9, 9, 9), Vec3(9, 9, 9)};
    // An empty point list leaves the box as it was, so a caller must not take the output for a
    // fit.
    CalculateBox3({}, &box);
    EXPECT_EQ(box.min, Vec3(9, 9, 9));
    CalculateBox3(points, &box);
    EXPECT_EQ(box.min, Vec3(-1, -2, -3));
    EXPECT_EQ(box.max, Vec3(1, 2, 3));
    EXPECT_EQ(CalculateRadius({}), 0);
    // The radius is measured in x and y only: (0, 2, 3) gives 2, where counting z would give √13.
    EXPECT_FLOAT_EQ(CalculateRadius(points), 2);
}

TEST(Fitting, OrientedBoxes)
{
    // A diamond: the 45-degree box is a square of side √2·... smaller than
    // the axis-aligned 2 × 2.
    const std::vector<Vec3> diamond = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    eObb2 o{Vec2(7, 7), Vec2(1, 0), Vec2(0, 0)};
    // The last argument sets how many directions are tried. With none, the result is 1e38 and the
    // box is not touched.
    EXPECT_EQ(CalculateObb2(diamond, &o, 0), 1e38f);
    EXPECT_EQ(o.center, Vec2(7, 7));
    EXPECT_FLOAT_EQ(CalculateObb2(diamond, &o, 1), 4);
    EXPECT_EQ(o.axis, Vec2(1, 0));
    EXPECT_EQ(o.extent, Vec2(1, 1));
    // The second direction tried is 45 degrees, where the diamond becomes a square with side √2
    // and area 2, so it beats the 4 found at 0 degrees.
    EXPECT_NEAR(CalculateObb2(diamond, &o, 2), 2, 1e-5f);
    EXPECT_TRUE(o.axis.IsEqual(Vec2(std::sqrt(0.5f), std::sqrt(0.5f)), 1e-6f));
    EXPECT_TRUE(o.center.IsEqual(Vec2(0, 0), 1e-6f));

    const std::vector<Vec3> offset = {{2, 1, 0}, {6, 1, 0}, {6, 3, 0}, {2, 3, 0}};
    EXPECT_FLOAT_EQ(CalculateObb2(offset, &o, 4), 8);
    EXPECT_TRUE(o.center.IsEqual(Vec2(4, 2), 1e-5f));
    Vec2 along, across;
    // With no points there is no extent to report, and along comes back as zero.
    CalculateCapsule({}, Vec2(1, 0), along, across);
    EXPECT_EQ(along, Vec2(0, 0));
}

TEST(Fitting, Capsules)
{
    const std::vector<Vec3> points = {{0, 0, 1}, {1, 0, 5}, {-1, 0, 3}};
    // The ends span the points along the axis, and the radius is their reach across it. Along Z
    // the points run from 1 to 5 and reach 1 sideways; along X they run from -1 to 1, and half of
    // the z range gives 2. Reversing the axis swaps the ends, and its length does not matter.
    struct eCase {
        const char* what;
        Vec3 axis, a, b;
        float radius;
    } cases[] = {
        {"along Z", {0, 0, 1}, {0, 0, 1}, {0, 0, 5}, 1},
        {"along -Z", {0, 0, -1}, {0, 0, 5}, {0, 0, 1}, 1},
        {"zero axis counts as Z", {0, 0, 0}, {0, 0, 1}, {0, 0, 5}, 1},
        {"along X", {2, 0, 0}, {-1, 0, 3}, {1, 0, 3}, 2},
    };
    for (const eCase& c : cases) {
        Vec3 a, b;
        float r;
        const float volume = CalculateCapsule(points, c.axis, a, b, r);
        EXPECT_TRUE(a.IsEqual(c.a, 1e-5f)) << c.what;
        EXPECT_TRUE(b.IsEqual(c.b, 1e-5f)) << c.what;
        EXPECT_NEAR(r, c.radius, 1e-5f) << c.what;
        // The volume is a cylinder plus two half spheres. Along Z, length 4 and radius 1 give π *
        // (4 + 4/3), about 16.76.
        EXPECT_NEAR(volume, 3.1415927f * r * r * ((b - a).Norm() + 1.3333334f * r), 1e-3f) << c.what;
    }
}

TEST(Transforms, PointsObbAndBoxCorners)
{
    Matrix34 m(Matrix33().SetRotateZ(1.5707964f), Vec3(1, 0, 0));
    std::vector<Vec3> points = {{1, 0, 0}};
    Xform(&points, m);
    // The tolerance is 0, so moving a list must give exactly the result of moving a single point.
    EXPECT_TRUE(points[0].IsEqual(Vec3(1, 0, 0).Xform(m), 0));

    eObb2 o{Vec2(1, 0), Vec2(1, 0), Vec2(2, 1)};
    Matrix34 twice(Matrix33().SetScale(2), Vec3::ZERO);
    Xform(o, twice);
    // The scale goes into the extent and the axis stays a unit vector.
    EXPECT_EQ(o.extent, Vec2(4, 2));
    EXPECT_EQ(o.axis, Vec2(1, 0));
    EXPECT_EQ(o.center, Vec2(2, 0));

    Vec3 corners[8];
    GetBoundaryPoints(eBox3{Vec3(0, 0, 0), Vec3(1, 2, 3)}, corners, Matrix34::ID);
    // The corners form a walk along the box edges: each one differs from the one before in a
    // single coordinate. The order is part of what is tested.
    const Vec3 expected[8] = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}, {0, 2, 3}, {0, 0, 3}, {1, 0, 3}, {1, 2, 3}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(corners[i], expected[i]) << i;
    eBox3 box{Vec3(-1, -1, -1), Vec3(1, 1, 1)};
    // Turning the cube by 45 degrees about z makes it reach √2 in x, and the shift by 5 moves its
    // lowest z from -1 to 4.
    Xform(box, Matrix34(Matrix33().SetRotateZ(0.7853982f), Vec3(0, 0, 5)));
    EXPECT_NEAR(box.max.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(box.min.z, 4, 1e-6f);
}

}  // namespace
