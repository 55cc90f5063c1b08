/*
 * Checks the shapes without loading them: creation by name, the values their constructors compute,
 * support points, outline points, the transform and the plane names. Shapes come either from
 * Create, which leaves the volume 0, or from constructors that work out volume and bounds at once.
 * The expected numbers pin down conventions that callers can come to rely on, such as which point
 * answers a zero direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/polyhedron.h"
#include "traceable/sphere.h"

namespace {

using namespace xTraceable;

TEST(TraceableShapes, CreatedByExactName)
{
    struct eCase {
        const char* name;
        int type;
    };
    const eCase cases[] = {{"cylinder", 0}, {"box", 1}, {"polyhedron", 2}, {"sphere", 3}};
    for (const eCase& c : cases) {
        std::unique_ptr<eObject> shape(Create(c.name));
        ASSERT_NE(shape, nullptr) << c.name;
        EXPECT_EQ(shape->Type(), c.type) << c.name;
        EXPECT_STREQ(shape->IR_Id(), c.name);
        EXPECT_EQ(shape->volume, 0);
    }
    EXPECT_EQ(TYPE_BOX.Value(), 1);
    // Names match by exact case, and an unknown name gives null instead of a default shape.
    EXPECT_EQ(Create("Box"), nullptr);
    EXPECT_EQ(Create("cone"), nullptr);
}
}  // namespace

namespace {

using namespace xTraceable;

TEST(TraceableShapes, ValueConstructorsComputeVolumeAndBox)
{
    const eSphere sphere(2);
    EXPECT_NEAR(sphere.volume, 8 * M_PI, 1e-4);
    EXPECT_EQ(sphere.bboxMin, Vec3(-2, -2, -2));
    EXPECT_EQ(sphere.bboxMax, Vec3(2, 2, 2));
    const eBox box(Vec3(2, 4, 6));
    // The constructor takes full edge lengths, while Ext() holds half of them: 2, 4, 6 become 1,
    // 2, 3.
    EXPECT_EQ(box.Ext(), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(box.volume, 48);
    EXPECT_EQ(box.bboxMin, Vec3(-1, -2, -3));
    const eCylinder cylinder(1, 2);
    EXPECT_FLOAT_EQ(cylinder.halfHeight, 1);
    EXPECT_NEAR(cylinder.volume, 2 * M_PI, 1e-5);
    EXPECT_EQ(cylinder.bboxMax, Vec3(1, 1, 1));
}

TEST(TraceableShapes, SupportPoints)
{
    const eSphere sphere(2);
    const eBox box(Vec3(2, 4, 6));
    const eCylinder cylinder(1, 2);
    struct eCase {
        const eObject* shape;
        Vec3 direction, expected;
    };
    // These cases fix the ties. A zero component picks the box's positive side, so (-1, 0, -5)
    // gives (-1, 2, -3). A zero direction gives the sphere's +Z pole, and a cylinder asked along
    // its axis answers with the rim point at +X.
    const eCase cases[] = {
        {&sphere, Vec3(0, 0, 0), Vec3(0, 0, 2)},     {&sphere, Vec3(0, 3, 0), Vec3(0, 2, 0)},
        {&box, Vec3(0, 0, 0), Vec3(1, 2, 3)},        {&box, Vec3(-1, 0, -5), Vec3(-1, 2, -3)},
        {&cylinder, Vec3(0, 0, -1), Vec3(1, 0, -1)}, {&cylinder, Vec3(0, -2, 0.5f), Vec3(0, -1, 1)},
    };
    for (const eCase& c : cases)
        EXPECT_TRUE(c.shape->Support(c.direction).IsEqual(c.expected, 1e-6f)) << c.shape->IR_Id();
}

TEST(TraceableShapes, OutlinePointsAreAppended)
{
    const eTransform at(Matrix34(Matrix33::ID, Vec3(10, 0, 0)));
    std::vector<Vec3> points(1, Vec3(ZERO_VALUE));
    eCylinder(1, 2).GetBoundaryPoints(at, points);
    // The point already there stays in front, followed by ten pairs of bottom and top rim points:
    // 1 + 2 * 10 = 21.
    ASSERT_EQ(points.size(), 21u);
    // A tenth of a turn is 0.62831855, and the first pair stands at step 9.
    const float first = 9 * 0.62831855f;
    EXPECT_TRUE(points[1].IsEqual(Vec3(10 + std::cos(first), std::sin(first), -1), 1e-5f));
    EXPECT_TRUE(points[2].IsEqual(Vec3(10 + std::cos(first), std::sin(first), 1), 1e-5f));
    points.clear();
    eBox(Vec3(2, 4, 6)).GetBoundaryPoints(at, points);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points[0], Vec3(9, -2, -3));
    // Corner 2 is at the maximum of both x and y, so the index is not a bit mask of the axes.
    EXPECT_EQ(points[2], Vec3(11, 2, -3));
    EXPECT_EQ(points[7], Vec3(11, 2, 3));
}

TEST(TraceableShapes, SingularPlacementBecomesIdentity)
{
    Matrix34 flat = Matrix34::ID;
    // A zero axis leaves the matrix without an inverse. The whole placement is then replaced, the
    // position (1, 2, 3) included.
    flat.AxisZ() = Vec3(ZERO_VALUE);
    flat.Position() = Vec3(1, 2, 3);
    const eTransform at(flat);
    EXPECT_TRUE(at.world.IsEqual(Matrix34::ID, 0));
    EXPECT_TRUE(at.inverse.IsEqual(Matrix34::ID, 0));
}

TEST(TraceableShapes, PlaneNames)
{
    const xEnumWithNames::eItem* names = xEnumWithNames::eDef<ePlaneID>::Get();
    const char* expected[] = {"front", "back", "left", "right", "top", "bottom"};
    const int values[] = {PLANE_FRONT, PLANE_BACK, PLANE_LEFT, PLANE_RIGHT, PLANE_TOP, PLANE_BOTTOM};
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(names[i].name, expected[i]);
        EXPECT_EQ(names[i].value, values[i]);
    }
    // A null name ends the list, so code walking it needs no count.
    EXPECT_EQ(names[6].name, nullptr);
}

}  // namespace
