#include <gtest/gtest.h>

#include <vector>

#include "render/light/light_local.h"
#include "render/context/primitive.h"

namespace {

using namespace xRender::xLight;

eLight Point(const Vec3& at, float radius)
{
    eLight light;
    light.desc.type = LT_POINT;
    light.desc.position = at;
    light.radiusSquared = radius * radius;
    return light;
}

eLight Spot(const Vec3& at, const Vec3& direction)
{
    eLight light = Point(at, 100);
    light.desc.type = LT_SPOT;
    light.desc.direction = direction;
    light.desc.angle = 0.5f;
    return light;
}

// Lights that reach the unit box at the origin, point lights first.
TEST(MostEffective, LightsThatReachTheBox)
{
    const xGeometry::eBoxGeneric<Vec3> box{Vec3(0, 0, 0), Vec3(1, 1, 1)};
    std::vector<eLight> lights = {
        Spot(Vec3(0.5f, 0.5f, 10), Vec3(0, 0, -1)),  // 0: shines on the box
        Point(Vec3(3, 0.5f, 0.5f), 2.5f),             // 1: 2 away, reaches
        Point(Vec3(5, 0.5f, 0.5f), 3),                // 2: 4 away, does not
        Spot(Vec3(0.5f, 0.5f, 10), Vec3(0, 0, 1)),   // 3: shines away
        Point(Vec3(0.5f, 0.5f, 0.5f), 0.1f),          // 4: inside
    };
    for (eLight& light : lights)
        visibles.push_back(&light);
    const struct {
        int count;
        std::vector<uint16_t> indices;
    } cases[] = {
        {-1, {1, 4, 0}},
        {0, {1, 4, 0}},  // no limit either
        {2, {4, 1}},     // the nearest two, nearest first
        {1, {4}},
    };
    eEffectives* set = new eEffectives;
    set->indices = {9, 9};
    for (const auto& c : cases) {
        EXPECT_EQ(MostEffective(box, set, c.count), int(c.indices.size())) << c.count;
        EXPECT_EQ(set->indices, c.indices) << c.count;
    }
    EXPECT_NE(set->CRC(), 0u);
    visibles.clear();
    EXPECT_EQ(MostEffective(box, set, -1), 0);
    EXPECT_EQ(set->CRC(), 0u);
    set->Release();
}

// A light leaves the frame's list when it goes; the others keep their order.
TEST(eLight, DestructionLeavesTheList)
{
    eLight a, c;
    {
        eLight b;
        visibles = {&a, &b, &c};
    }
    EXPECT_EQ(visibles, (std::vector<eLight*>{&a, &c}));
    visibles.clear();
    EXPECT_FALSE(a.Active());
}

// Sets are counted, copied with their own count, and their cells reused.
TEST(eEffectives, CountedAndPooled)
{
    eEffectives* set = new eEffectives;
    set->indices = {1, 2};
    set->Capture();
    set->Release();
    eEffectives* copy = new eEffectives(*set);
    EXPECT_EQ(copy->indices, set->indices);
    EXPECT_EQ(copy->CRC(), set->CRC());
    set->Release();
    eEffectives* again = new eEffectives;
    EXPECT_EQ(again, set);
    again->Release();
    {
        // A primitive and its copy keep the set alive after its maker let go.
        xRender::ePrimitive p;
        p.EffectiveLights(copy);
        copy->Release();
        const xRender::ePrimitive q(p);
        EXPECT_EQ(q.EffectiveLights()->indices, (std::vector<uint16_t>{1, 2}));
    }
    EXPECT_EQ(new eEffectives, copy);  // its cell is free again
    copy->Release();
}

}  // namespace
