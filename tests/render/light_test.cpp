/*
 * Checks the global light's setters and getters, which take and give colours as bytes while the
 * light entries hold them as floats. The getters read back from the main entry, clamped and
 * truncated. The entries are shared by the whole program, so each test begins with SetDefaults or
 * Reset and needs nothing from the others.
 */
#include <gtest/gtest.h>

#include "render/light/light.h"

namespace {

using namespace xRender::xLight;

TEST(Light, SetDefaultsGivesTheSceneSun)
{
    SetDefaults();
    EXPECT_TRUE(Direction().IsEqual(Vec3(-0.780869f, 0, -0.624695f) / Vec3(-0.780869f, 0, -0.624695f).Norm(),
                                    1e-6f));
    EXPECT_EQ(Diffuse(), eRGBAColor(255, 255, 255, 255));
    EXPECT_EQ(Ambient(), eRGBAColor(148, 148, 148, 255));
    EXPECT_FLOAT_EQ(Intensity(), 1.f);
    // Highlights: ambient scaled by 2, the red one by (2, 1, 1).
    EXPECT_FLOAT_EQ(Get(LIGHT_HIGHLIGHT)->ambient[1], 2 * 148 / 255.f);
    EXPECT_FLOAT_EQ(Get(LIGHT_HIGHLIGHT_RED)->ambient[0], 2 * 148 / 255.f);
    EXPECT_FLOAT_EQ(Get(LIGHT_HIGHLIGHT_RED)->ambient[2], 148 / 255.f);
    EXPECT_FLOAT_EQ(Get(LIGHT_HIGHLIGHT_RED)->ambient[3], 1.f);
    EXPECT_EQ(Get(LIGHT_HIGHLIGHT)->diffuse[0], Get(LIGHT_MAIN)->diffuse[0]);
}

TEST(Light, SettersWriteAllThreeEntries)
{
    Reset();
    // The 51 becomes 51 / 255 = 0.2 in each entry. The 7 is dropped, which is why the colour reads
    // back with an alpha of 255.
    Diffuse(eRGBAColor(51, 102, 0, 7));
    Specular(eRGBAColor(0, 0, 255, 51));
    Intensity(0.5f);
    Direction(Vec3(0, 0, 0));  // too short: straight up
    for (eId id : {LIGHT_HIGHLIGHT, LIGHT_HIGHLIGHT_RED, LIGHT_MAIN}) {
        const eDesc* light = Get(id);
        EXPECT_FLOAT_EQ(light->diffuse[0], 0.2f);
        EXPECT_FLOAT_EQ(light->diffuse[3], 1.f);  // diffuse alpha is always 1
        EXPECT_FLOAT_EQ(light->specular[3], 0.2f);
        EXPECT_FLOAT_EQ(light->intensity, 0.5f);
        EXPECT_EQ(light->direction, Vec3::K);
    }
    EXPECT_EQ(Diffuse(), eRGBAColor(51, 102, 0, 255));
}

TEST(Light, ColoursReadBackClampedAndTruncated)
{
    Reset();
    // Written straight into the entry, since no byte colour could give such values: 1.5 clamps to
    // 255 and -0.5 to 0.
    Get(LIGHT_MAIN)->diffuse[0] = 1.5f;
    Get(LIGHT_MAIN)->diffuse[1] = -0.5f;
    Get(LIGHT_MAIN)->diffuse[2] = 0.999f;  // 254.7 truncates
    EXPECT_EQ(Diffuse(), eRGBAColor(255, 0, 254, 255));
    EXPECT_EQ(Ambient(), eRGBAColor(73, 73, 73, 255));  // 0.29 of the library defaults
    EXPECT_TRUE(dayLight);
}

}  // namespace
