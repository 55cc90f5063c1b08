// The weather effect file: its type, stages and scales read from files
// written at run time, and damaged files refused with their texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "env_weather_support.h"
#include "render/bitmap/bitmap.h"
#include "render/material/material.h"
#include "scene/env/env_visualizer.h"
#include "scene/env/internal/env_visualizer_stage.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

namespace {

using testing::HasSubstr;
using xScene::xEnvironment::eVisualizer;
using xWeatherTest::WeatherTest;

using WeatherFx = WeatherTest;

// The effect is asked for in another case than its file has, and is still found. A new visualizer
// holds its whole pool at once, with every particle dead until updates bring some to life.
TEST_F(WeatherFx, RainFileGivesItsStagesAndAFullDeadPool)
{
    Effect("Heavy_Rain.Fx", xWeatherTest::kRain);
    Mount();
    const eVisualizer rain(0.5f, "Heavy_RAIN");
    EXPECT_EQ(rain.Type(), eVisualizer::RAIN);
    EXPECT_EQ(rain.Density(), 0.5f);
    EXPECT_EQ(rain.RndScale(), 1);
    EXPECT_EQ(rain.SpeedScale(), 1);
    EXPECT_EQ(rain.Seed(), eVisualizer::kSeed);
    ASSERT_EQ(rain.Particles().size(), size_t(eVisualizer::kPoolSize));
    for (const eVisualizer::eParticle& p : rain.Particles())
        EXPECT_FALSE(p.Alive());
    // Each stage's sprite with its bitmap (beside the file, or under the fx
    // folder for "$" names) and its animation time: a ping-pong runs there
    // and back.
    const struct {
        int stage;
        const char* bitmap;
        float time;
    } stages[] = {{0, "/interface/scene/weather/drop", 0}, {1, "/texture/fx/splash", 0.2f}, {2, "/interface/scene/weather/ring", 0.2f}};
    // The layer is compared by address, so it must be L_ENTITY itself and not a copy.
    for (const auto& s : stages) {
        const auto* stage = rain.Stage(s.stage);
        ASSERT_NE(stage, nullptr) << s.stage;
        EXPECT_EQ(stage->Bitmap(), s.bitmap);
        EXPECT_FLOAT_EQ(stage->AnimationTime(), s.time) << s.stage;
        EXPECT_EQ(&stage->Layer(), &xRender::L_ENTITY);
        ASSERT_NE(stage->Material(), nullptr);
        ASSERT_NE(stage->Material()->Bitmap(0), nullptr);
        EXPECT_EQ(string(stage->Material()->Bitmap(0)->Name()), s.bitmap);
    }
    // The region is known at once: the box around the camera's footprint.
    EXPECT_GT(rain.Box().max.x, rain.Box().min.x);
    EXPECT_GT(rain.Target(), 0);
}

// Keywords are read without regard to case. Only the ground stage is given, which is index 1; the
// others, and the index 3 past the last stage, answer null.
TEST_F(WeatherFx, SnowReadsItsScalesAndMayLackStages)
{
    Effect("Snow.fx", "{SNOW {rndscale 3} {speedscale 0.5} {stage Ground \"flake\"}}");
    Mount();
    const eVisualizer snow(1, "snow");
    EXPECT_EQ(snow.Type(), eVisualizer::SNOW);
    EXPECT_EQ(snow.RndScale(), 3);
    EXPECT_EQ(snow.SpeedScale(), 0.5f);
    EXPECT_EQ(snow.Stage(0), nullptr);
    EXPECT_NE(snow.Stage(1), nullptr);
    EXPECT_EQ(snow.Stage(2), nullptr);
    EXPECT_EQ(snow.Stage(3), nullptr);
}

TEST_F(WeatherFx, AnEffectNamedNowhereLeavesThePoolEmpty)
{
    // An empty name works before any Mount and leaves no pool and a target of 0.
    const eVisualizer none(1, "");
    EXPECT_TRUE(none.Particles().empty());
    EXPECT_EQ(none.Target(), 0);

    Effect("Rain.fx", xWeatherTest::kRain);
    Effect("Storm/Heavy.fx", xWeatherTest::kRain);
    // A loadable effect outside the weather folder, so a refusal below cannot be put down to a
    // missing or damaged file.
    Write("d/Set/Secret.fx", xWeatherTest::kRain);
    Mount();
    const xTest::eConsoleCapture capture;
    const eVisualizer missing(1, "Drizzle");
    EXPECT_TRUE(missing.Particles().empty());
    EXPECT_THAT(capture.Text(), HasSubstr("Undefined weather fx 'Drizzle'"));

    // Names reach below the weather folder, never above it.
    EXPECT_FALSE(eVisualizer(1, "Storm\\Heavy").Particles().empty());
    // The names climb from /interface/scene/weather to the root and down to /set/secret: three
    // steps up, or four when the path first enters storm. Both kinds of slash and either case have
    // to be refused.
    for (const char* outside : {"../../../Set/Secret", "..\\..\\..\\set\\secret", "storm/../../../../set/secret"}) {
        EXPECT_TRUE(eVisualizer(1, outside).Particles().empty()) << outside;
        EXPECT_THAT(capture.Text(), HasSubstr(string("Undefined weather fx '") + outside + "'"));
    }
}

TEST_F(WeatherFx, DamagedFilesAreRefusedWithTheirTexts)
{
    // 1e39 is beyond the largest float, about 3.4e38, while -1 and -2 can be held but lie below
    // zero. The stage given twice differs only in case, and the text names it in lower case.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{hail {stage air \"a\"}}", "Unknown weather fx type : \"hail\" (env_weather, 230)"},
        {"{rain {stage sky \"a\"}}", "Unknown stage \"sky\" in weather fx (env_weather, 239)"},
        {"{rain {stage air \"a\"} {stage AIR \"b\"}}", "Stage \"air\" already defined (env_weather, 240)"},
        // Values the pool's life and speed are worked out from.
        {"{snow {rndscale -1}}", "invalid rndscale -1 in weather fx"},
        {"{snow {speedscale 1e39}}", "invalid speedscale"},
        {"{rain {stage ground \"a\" {timer {duration -2}}}}", "invalid sprite duration -2 in weather fx"},
        {"{rain {stage ground \"a\" {timer {duration 1e39}}}}", "invalid sprite duration"},
    };
    // The number in the name ties each file to its case, so the second loop must count from 0 in
    // the same order.
    int n = 0;
    for (const auto& c : cases)
        Effect("Bad" + std::to_string(n++) + ".FX", c.text);
    Mount();
    n = 0;
    const xTest::eThrowingHandlerGuard guard;
    for (const auto& c : cases) {
        const std::string name = "bad" + std::to_string(n++);
        // The refusal comes out of the constructor, so the visualizer is built inside the call
        // that gathers the error text.
        const string text = xTest::ErrorTextOf([&name] { eVisualizer broken(1, name); });
        EXPECT_THAT(text, HasSubstr(c.error)) << c.text;
    }
}

TEST_F(WeatherFx, BlendedStagesAreDrawnWithTheAlphaLayer)
{
    using xRender::xMaterial::eBlendMode;
    const struct {
        eBlendMode mode;
        const xRender::eLayerId* layer;
    } cases[] = {{xRender::xMaterial::NONE, &xRender::L_ENTITY},  {xRender::xMaterial::TEST_EQUAL, &xRender::L_ENTITY},
                 {xRender::xMaterial::TEST, &xRender::L_ENTITY},  {xRender::xMaterial::BLEND, &xRender::L_ALPHA},
                 {xRender::xMaterial::ADD, &xRender::L_ALPHA},    {xRender::xMaterial::MOD2X, &xRender::L_ALPHA}};
    for (const auto& c : cases) {
        // The mode sits in the top three bits of the 16-bit flags: a mode of 3 gives 3 << 13 |
        // 0x80 = 0x6080. The extra low bit shows that another flag does not sway the choice of
        // layer.
        const uint16_t flags = uint16_t(c.mode << 13 | 0x80);
        EXPECT_EQ(&xScene::xEnvironment::xInternal::StageLayer(flags), c.layer) << int(c.mode);
    }
}

}  // namespace
