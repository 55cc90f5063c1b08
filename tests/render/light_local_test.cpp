#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "loombase/options.h"
#include "render/context/primitive.h"
#include "render/light/light_local.h"
#include "rix/service.h"
#include "rix/value_pack.h"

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

// The "lights_quality" option as the options screens set it.
class LightsQuality : public ::testing::Test {
protected:
    void TearDown() override
    {
        Quality("full");
        visibles.clear();
    }
    void Quality(const string& name)
    {
        xRix::eValue boxed;
        xRix::Pack(name, &boxed);
        ASSERT_TRUE(xRix::xService::Set(&options_, "video/lights_quality", boxed, &typeid(string)));
    }
    string Quality()
    {
        xRix::eValue boxed;
        EXPECT_TRUE(xRix::xService::Get(&options_, "video/lights_quality", &boxed, &typeid(string)));
        string name;
        xRix::Unpack(&name, boxed);
        return name;
    }

    eOptions options_;
};

// "off" takes no light whatever the count; "medium" the three nearest,
// point lights first; an unknown name reads as all.
TEST_F(LightsQuality, LimitsTheLightsTaken)
{
    const xGeometry::eBoxGeneric<Vec3> box{Vec3(0, 0, 0), Vec3(1, 1, 1)};
    std::vector<eLight> lights = {
        Point(Vec3(5, 0.5f, 0.5f), 10),             // 0: 4 away
        Spot(Vec3(0.5f, 0.5f, 3), Vec3(0, 0, -1)),  // 1: 2 away
        Point(Vec3(4, 0.5f, 0.5f), 10),             // 2: 3 away
        Point(Vec3(2, 0.5f, 0.5f), 10),             // 3: 1 away
        Point(Vec3(6, 0.5f, 0.5f), 10),             // 4: 5 away
        Point(Vec3(0.5f, 0.5f, 3), 2),              // 5: reach just the distance
    };
    for (eLight& light : lights)
        visibles.push_back(&light);
    const struct {
        const char* quality;
        int count;
        std::vector<uint16_t> indices;
    } cases[] = {
        {"off", 2, {}},
        {"off", -1, {}},
        {"medium", -1, {3, 2, 1}},
        {"MEDIUM", 4, {3, 2, 0, 1}},  // a count given wins
        {"full", -1, {0, 2, 3, 4, 1}},
        {"bright", -1, {0, 2, 3, 4, 1}},
    };
    eEffectives* set = new eEffectives;
    for (const auto& c : cases) {
        Quality(c.quality);
        EXPECT_EQ(MostEffective(box, set, c.count), int(c.indices.size())) << c.quality << c.count;
        EXPECT_EQ(set->indices, c.indices) << c.quality << c.count;
    }
    EXPECT_EQ(Quality(), "full");  // the -1 of an unknown name
    set->Release();
}

// Full strength up to radius0, none from radius; a spot is full inside its
// inner cone and dark on its outer one.
TEST(eLight, Attenuation)
{
    eLight point = Point(Vec3(0, 0, 0), 10);
    point.desc.radius0 = 2;
    point.desc.radius = 10;
    point.desc.intensity = 0.8f;
    eLight spot = point;
    spot.desc.type = LT_SPOT;
    spot.desc.direction = Vec3(1, 0, 0);
    spot.desc.angle0 = 0.5f;
    spot.desc.angle = 1.0f;
    const float outside = 6 * std::tan(0.5f) * 1.01f;
    const struct {
        const eLight* light;
        Vec3 at;
        float expected;
    } cases[] = {
        {&point, Vec3(1, 0, 0), 0.8f},    {&point, Vec3(0, 2, 0), 0.8f}, {&point, Vec3(0, 0, 6), 0.4f},
        {&point, Vec3(0, 10, 0), 0},      {&point, Vec3(20, 0, 0), 0},   {&spot, Vec3(6, 0, 0), 0.4f},
        {&spot, Vec3(0, 0, 6), 0},        {&spot, Vec3(-5, 0, 0), 0},    {&spot, Vec3(6, outside, 0), 0},
        {&spot, Vec3(2, 0, 0), 0.8f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.light->Attenuation(c.at), c.expected, 1e-5f) << c.at.x << "," << c.at.y << "," << c.at.z;
    // Equal radii: a step at the radius, never a division by zero.
    eLight step = point;
    step.desc.radius0 = step.desc.radius = 10;
    EXPECT_FLOAT_EQ(step.Attenuation(Vec3(9.99f, 0, 0)), 0.8f);
    EXPECT_FLOAT_EQ(step.Attenuation(Vec3(10, 0, 0)), 0);
    EXPECT_FLOAT_EQ(step.Attenuation(Vec3(0, 0, 0)), 0.8f);
    // Between the cones the light fades.
    const float between = spot.Attenuation(Vec3(6, 6 * std::tan(0.375f), 0));
    EXPECT_GT(between, 0);
    EXPECT_LT(between, 0.4f);
}

// A caller's own lights for a while: the scene's list and main light come
// back, every light added is freed once, and a call with the mode already in
// force changes nothing.
TEST(ManagedState, OwnLightsForAWhile)
{
    SetDefaults();
    eLight scene = Point(Vec3(1, 2, 3), 4);
    visibles = {&scene};
    const eDesc sun = *Get(LIGHT_MAIN);
    ManagedState(true);  // already managed: the scene's light stays listed
    ASSERT_EQ(visibles, std::vector<eLight*>{&scene});
    ManagedState(false);
    EXPECT_TRUE(visibles.empty());
    EXPECT_EQ(Get(LIGHT_MAIN)->intensity, 0);
    EXPECT_EQ(Get(LIGHT_MAIN)->direction.z, -1);
    eDesc own;
    own.type = LT_POINT;
    for (int i = 0; i < 3; ++i)
        AddUnmanaged(own);
    ManagedState(false);  // again: the saved list is kept
    EXPECT_EQ(visibles.size(), 3u);
    EXPECT_EQ(visibles[0]->radiusSquared, 0);
    EXPECT_EQ(visibles[2]->desc.type, LT_POINT);
    ManagedState(true);  // frees the three (the sanitizers see a double free)
    EXPECT_EQ(visibles, std::vector<eLight*>{&scene});
    EXPECT_EQ(std::memcmp(Get(LIGHT_MAIN), &sun, sizeof sun), 0);
    visibles.clear();
}

// The CPU lighting: the main light's diffuse alone without local lights,
// nothing for a normal facing away, local lights by their strength.
TEST(Illuminate, MainAndLocalLights)
{
    SetDefaults();
    Direction(Vec3(0, 0, -1));
    Diffuse(eRGBAColor(128, 255, 64, 0));
    eLight local = Point(Vec3(0, 0, 5), 10);
    local.desc.radius0 = 10;
    local.desc.radius = 20;
    local.desc.intensity = 1;
    local.desc.diffuse[0] = 0.5f;
    local.ground = false;
    visibles = {&local};
    const struct {
        Vec3 normal;
        bool groundOnly, withLocal;
        eRGBAColor expected;
    } cases[] = {
        {Vec3(0, 0, 1), false, false, eRGBAColor(50, 200, 25, 7)},
        {Vec3(0, 0, -1), false, false, eRGBAColor(0, 0, 0, 7)},
        {Vec3(0, 0, -1), false, true, eRGBAColor(0, 0, 0, 7)},  // the local light is above too
        {Vec3(0, 0, 1), false, true, eRGBAColor(100, 200, 25, 7)},
        {Vec3(0, 0, 1), true, true, eRGBAColor(50, 200, 25, 7)},  // it does not light the ground
    };
    for (const auto& c : cases) {
        eRGBAColor color(100, 200, 100, 7);
        eRGBAColor& lit = Illuminate(color, Vec3(0, 0, 0), c.normal, c.groundOnly, c.withLocal);
        EXPECT_EQ(&lit, &color);
        EXPECT_EQ(color, c.expected) << c.normal.z << c.groundOnly << c.withLocal;
    }
    visibles.clear();
}

}  // namespace
