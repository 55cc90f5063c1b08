// The weather drawn on the recording device: one primitive a stage with a
// quad per particle on the screen, the counts, and "v_weather".
#include <gtest/gtest.h>

#include <algorithm>

#include "base/color.h"
#include "base/set.h"
#include "env_weather_support.h"
#include "render/mesh.h"
#include "render/operation_id.h"
#include "render/render_queue.h"
#include "scene/env/env_visualizer.h"
#include "scene/env/internal/env_visualizer_stage.h"

namespace {

using xScene::xEnvironment::eVisualizer;
using xWeatherTest::WeatherTest;

class WeatherPaint : public WeatherTest {
protected:
    WeatherPaint()
    {
        Effect("Rain.fx", xWeatherTest::kRain);
        Mount();
    }
    ~WeatherPaint() override { Show(0); }

    static void Show(int32_t value)
    {
        *static_cast<xSet::eSet<int32_t>*>(xSet::Search("v_weather", &typeid(int32_t))) = value;
    }

    static int OnScreen(const eVisualizer& v, int stage)
    {
        int n = 0;
        for (const auto& p : v.Particles()) {
            const Vec3 s = xRender::cameraPerspective->Xform(p.position);
            n += p.Alive() && p.stage == stage && std::max(std::fabs(s.x), std::fabs(s.y)) <= 1.1f ? 1 : 0;
        }
        return n;
    }
    const xPlatform::eDeviceRecord& Record() { return headless.Device().Record(); }
};

TEST_F(WeatherPaint, EachStageIsOneBatchOfTheParticlesOnTheScreen)
{
    eVisualizer rain(2, "rain");
    for (int quant = 0; quant < 45; ++quant) {
        eQuantImpl::current += 40;
        rain.Update();
    }
    int live = 0;
    for (const auto& p : rain.Particles())
        live += p.Alive() ? 1 : 0;
    rain.Paint();
    EXPECT_EQ(rain.Painted(), live);
    // Each stage's quads wait in its layer as one primitive.
    ASSERT_EQ(xRender::LayerQueue(xRender::L_ENTITY).size(), 3u);
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_ALPHA).empty());
    headless.Device().ClearRecord();
    xRender::DrawLayer(xRender::L_ENTITY);
    const auto& drawn = Record().primitives;
    ASSERT_EQ(drawn.size(), 3u);
    for (int stage = 0; stage < 3; ++stage) {
        const int n = OnScreen(rain, stage);
        ASSERT_GT(n, 0) << stage;
        EXPECT_EQ(drawn[size_t(stage)].primitiveCount, uint32_t(2 * n)) << stage;
        EXPECT_EQ(drawn[size_t(stage)].vertexCount, uint32_t(4 * n)) << stage;
        EXPECT_EQ(drawn[size_t(stage)].startIndex, 0u);
        EXPECT_EQ(drawn[size_t(stage)].stride, 36u);
        EXPECT_EQ(drawn[size_t(stage)].type, D3DPT_TRIANGLELIST);
    }
    EXPECT_TRUE(Record().lines.empty());

    // Off the screen nothing is drawn, though the particles still count.
    Look(Vec3(5000, 5000, 0));
    rain.Paint();
    EXPECT_EQ(rain.Painted(), live);
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_ENTITY).empty());
}

TEST_F(WeatherPaint, NothingLiveDrawsNothing)
{
    eVisualizer rain(0, "rain");
    rain.Update();
    rain.Paint();
    EXPECT_EQ(rain.Painted(), 0);
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_ENTITY).empty());
}

TEST_F(WeatherPaint, TheSettingShowsTheBoxAndTheGroundOutline)
{
    Show(1);
    eVisualizer rain(1, "rain");
    rain.Update();
    headless.Device().ClearRecord();
    rain.Paint();
    const auto& lines = Record().lines;
    ASSERT_EQ(lines.size(), 16u);
    const int32_t entity = xRender::L_ENTITY.Description()->index;
    const int32_t debug = xRender::L_DEBUG.Description()->index;
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(lines[i].layer, entity) << i;
        EXPECT_EQ(lines[i].color, 0xFFFFFFFFu) << i;
    }
    for (size_t i = 12; i < 16; ++i) {
        EXPECT_EQ(lines[i].layer, debug) << i;
        EXPECT_EQ(lines[i].color, 0xFFFFFF00u) << i;
        const Vec3& from = rain.GroundPoints()[i - 12];
        EXPECT_EQ(lines[i].from[0], from.x);
        EXPECT_EQ(lines[i].from[1], from.y);
        const Vec3& to = rain.GroundPoints()[(i - 11) % 4];
        EXPECT_EQ(lines[i].to[0], to.x);
    }
    // The box's corners are the region's.
    float lowest = lines[0].from[2], highest = lines[0].from[2];
    for (size_t i = 0; i < 12; ++i)
        for (float z : {lines[i].from[2], lines[i].to[2]})
            lowest = std::min(lowest, z), highest = std::max(highest, z);
    EXPECT_FLOAT_EQ(lowest, rain.Box().min.z);
    EXPECT_FLOAT_EQ(highest, rain.Box().max.z);
}

}  // namespace
