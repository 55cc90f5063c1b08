// Shapes a few centimetres or millimetres across answer the pairwise and
// support queries as their unit-sized likenesses do: nothing in the shapes
// may hold a direction or a normal to an absolute length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "traceable/cylinder.h"
#include "traceable/pairwise.h"
#include "traceable/sphere.h"

namespace {

using namespace xTraceable;

Vec3 Scaled(Vec3 v, float k)
{
    v *= k;
    return v;
}

Matrix34 At(const Vec3& position)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = position;
    return m;
}

// Turned about X by the angle, then moved.
Matrix34 Tilted(float angle, const Vec3& position)
{
    Matrix34 m = Matrix34::ID;
    m.AxisY() = Vec3(0, std::cos(angle), std::sin(angle));
    m.AxisZ() = Vec3(0, -std::sin(angle), std::cos(angle));
    m.Position() = position;
    return m;
}

TEST(TraceableSmallShapes, SupportOfShortDirections)
{
    // A short direction points as its unit-length likeness does.
    const eCylinder cylinder(0.02f, 0.04f);
    const eSphere sphere(0.001f);
    struct eCase {
        const eObject* shape;
        Vec3 direction, expected;
    };
    const eCase cases[] = {
        {&cylinder, Vec3(0, -0.001f, 0.0005f), Vec3(0, -0.02f, 0.02f)},
        {&cylinder, Vec3(-1e-4f, 1e-4f, -1e-3f), Vec3(-0.0141421f, 0.0141421f, -0.02f)},
        // Nearly along the axis, relative to the direction's length.
        {&cylinder, Vec3(-1e-3f, 0, 1), Vec3(0.02f, 0, 0.02f)},
        {&cylinder, Vec3(-1e-6f, 0, 1e-3f), Vec3(0.02f, 0, 0.02f)},
        {&cylinder, Vec3(0, 0, 0), Vec3(0.02f, 0, 0.02f)},
        {&sphere, Vec3(0, -1e-6f, 0), Vec3(0, -0.001f, 0)},
        {&sphere, Vec3(3e-30f, 0, -4e-30f), Vec3(0.0006f, 0, -0.0008f)},
        {&sphere, Vec3(0, 0, 0), Vec3(0, 0, 0.001f)},
    };
    for (const eCase& c : cases)
        EXPECT_TRUE(c.shape->Support(c.direction).IsEqual(c.expected, 1e-7f))
            << c.shape->IR_Id() << " (" << c.direction.x << ", " << c.direction.y << ", " << c.direction.z << ")";
}

TEST(TraceableSmallShapes, OverlapAtEveryScale)
{
    // Pairs that overlap by a fifth of their size, with a point inside
    // both; and the same pairs moved apart.
    struct eCase {
        const char* what;
        const eObject* (*make)(float scale);
        Matrix34 (*a)(float scale);
        Matrix34 (*b)(float scale);
        Vec3 inside;  // at unit scale
    };
    const eCase cases[] = {
        {"cylinders side by side", [](float k) -> const eObject* { return new eCylinder(k, 2 * k); },
         [](float k) { return At(Vec3(0, 0, 0)); }, [](float k) { return At(Vec3(1.8f * k, 0, 0.5f * k)); },
         Vec3(0.9f, 0, 0.4f)},
        {"cylinder on a tilted one", [](float k) -> const eObject* { return new eCylinder(k, 2 * k); },
         [](float k) { return At(Vec3(0, 0, 0)); }, [](float k) { return Tilted(0.7f, Vec3(0, 0.3f * k, 1.8f * k)); },
         Vec3(0, 0.1f, 0.95f)},
        {"spheres", [](float k) -> const eObject* { return new eSphere(k); }, [](float k) { return At(Vec3(0, 0, 0)); },
         [](float k) { return At(Vec3(0, 1.8f * k, 0)); }, Vec3(0, 0.9f, 0)},
    };
    for (const eCase& c : cases)
        for (const float scale : {1.0f, 0.1f, 0.03f, 0.01f, 0.001f}) {
            const std::string what = std::string(c.what) + " at " + std::to_string(scale);
            const std::unique_ptr<const eObject> shape(c.make(scale));
            const Matrix34 a = c.a(scale), b = c.b(scale);
            const Vec3 inside = Scaled(c.inside, scale);
            eIntersectionPoint hit;
            ASSERT_EQ(shape->Intersecting(eTransform(a), inside, hit), INTERSECTION_INSIDE) << what;
            ASSERT_EQ(shape->Intersecting(eTransform(b), inside, hit), INTERSECTION_INSIDE) << what;
            EXPECT_TRUE(Intersecting(shape.get(), shape.get(), a, b)) << what;
            ePenetration pen{};
            EXPECT_TRUE(Intersecting(shape.get(), shape.get(), a, b, &pen)) << what;
            Matrix34 apart = b;
            apart.Position() = Scaled(b.Position(), 2);
            EXPECT_FALSE(Intersecting(shape.get(), shape.get(), a, apart)) << what;
        }
}

}  // namespace
