// The weather drawn on the recording device: one primitive a stage with a
// quad per particle on the screen, the counts, and "v_weather".
#include <gtest/gtest.h>

#include <algorithm>

#include "base/color.h"
#include "base/set.h"
#include "env_weather_support.h"
#include "render/bitmap/bitmap.h"
#include "render/material/material.h"
#include "render/mesh/mesh.h"
#include "render/surface/surface.h"
#include "render/context/operation_id.h"
#include "render/context/render_queue.h"
#include "scene/env/env_visualizer.h"
#include "scene/env/internal/env_visualizer_stage.h"
#include "support/drawn_lines.h"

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
    // The setting is global, so it goes back to 0 even after a test that failed.
    ~WeatherPaint() override { Show(0); }

    static void Show(int32_t value)
    {
        *static_cast<xSet::eSet<int32_t>*>(xSet::Search("v_weather", &typeid(int32_t))) = value;
    }

    // Counts the live particles of one stage that Paint is expected to draw. The projected x and y
    // may reach 1.1, so one at 1.05 counts and one at 1.2 does not; depth is not looked at.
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
    // 45 quants of 40 ms are 1.8 seconds, after which all three stages must have particles on the
    // screen.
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
    // Paint queues the quads, and DrawLayer sends them to the device. The record is cleared in
    // between so that it holds that layer's drawing alone.
    headless.Device().ClearRecord();
    xRender::DrawLayer(xRender::L_ENTITY);
    const auto& drawn = Record().primitives;
    ASSERT_EQ(drawn.size(), 3u);
    for (int stage = 0; stage < 3; ++stage) {
        // A quad is two triangles over four vertices, so 10 particles make 20 triangles and 40
        // vertices.
        const int n = OnScreen(rain, stage);
        ASSERT_GT(n, 0) << stage;
        EXPECT_EQ(drawn[size_t(stage)].primitiveCount, uint32_t(2 * n)) << stage;
        EXPECT_EQ(drawn[size_t(stage)].vertexCount, uint32_t(4 * n)) << stage;
        EXPECT_EQ(drawn[size_t(stage)].startIndex, 0u);
        EXPECT_EQ(drawn[size_t(stage)].stride, 36u);
        EXPECT_EQ(drawn[size_t(stage)].type, D3DPT_TRIANGLELIST);
    }
    EXPECT_TRUE(Record().draws.empty());  // no line list

    // Off the screen nothing is drawn, though the particles still count.
    Look(Vec3(5000, 5000, 0));
    // No update follows the camera's move, so the same particles are live. Painted includes those
    // off the screen and therefore keeps its value.
    rain.Paint();
    EXPECT_EQ(rain.Painted(), live);
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_ENTITY).empty());
}

// The quads as they lie in the drawn vertex buffer: position, normal,
// colour, texture coordinates.
struct eQuadVertex {
    // The fields add up to the drawn stride of 36 bytes, 12 + 12 + 4 + 8, and must stay in this
    // order, since the buffer's bytes are read through this struct.
    Vec3 position;
    Vec3 normal;
    uint32_t color;
    float s, t;
};

// Rain lies along its motion, snow faces the camera, splashes lie flat;
// each quad is the picture's size (0.05 units a pixel) around its particle.
TEST_F(WeatherPaint, QuadsAreTurnedByStageAndTypeAndSizedByThePicture)
{
    Effect("Snow.fx", "{snow {stage air \"flake\"}}");
    Mount();
    // At 0.05 units a pixel, 32 by 64 gives the 1.6 by 3.2 checked below. The stages share this
    // one surface, and the test lets go of it only after the last draw.
    auto* surface = new xRender::eSurface({32, 64}, {xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA});
    for (const char* name : {"rain", "snow"}) {
        eVisualizer v(1, name);
        for (int stage = 0; stage < 3; ++stage)
            if (const auto* batch = v.Stage(stage))
                batch->Material()->Bitmap(0)->SetSurface(surface, surface->Format());
        for (int quant = 0; quant < 40; ++quant) {
            eQuantImpl::current += 40;
            v.Update();
        }
        v.Paint();
        headless.Device().ClearRecord();
        xRender::DrawLayer(xRender::L_ENTITY);
        const auto& drawn = Record().primitives;
        ASSERT_FALSE(drawn.empty()) << name;
        // Holds for each stage the next quad to read. Quads lie in pool order, so walking the pool
        // with the same conditions as OnScreen pairs each quad with its particle.
        std::vector<size_t> used(3, 0);
        // The primitive index runs apart from the stage, because a stage with nothing on the
        // screen queues no primitive. With only stages 0 and 2 showing, stage 2 is primitive 1.
        for (int stage = 0, primitive = 0; stage < 3; ++stage) {
            if (OnScreen(v, stage) == 0)
                continue;
            const auto* quads = reinterpret_cast<const eQuadVertex*>(
                static_cast<const xPlatform::eDeviceBuffer*>(drawn[size_t(primitive++)].vertices)->Bytes());
            for (const auto& p : v.Particles()) {
                const Vec3 screen = xRender::cameraPerspective->Xform(p.position);
                if (!p.Alive() || p.stage != stage || std::max(std::fabs(screen.x), std::fabs(screen.y)) > 1.1f)
                    continue;
                const eQuadVertex* q = quads + 4 * used[size_t(stage)]++;
                // Corner 1 lies up from corner 0, corner 2 across and corner 3 opposite, so the
                // middle of 0 and 3 is the centre.
                Vec3 across = q[2].position - q[0].position, up = q[1].position - q[0].position;
                const Vec3 centre = (q[0].position + q[3].position) / 2;
                EXPECT_TRUE(centre.IsEqual(p.position, 1e-3f)) << name << " " << stage;
                EXPECT_NEAR(across.Norm(), 1.6f, 1e-4f);
                EXPECT_NEAR(up.Norm(), 3.2f, 1e-4f);
                EXPECT_EQ(q[0].color, 0xFFFFFFFFu);
                EXPECT_EQ(q[3].s, 1);
                EXPECT_EQ(q[3].t, 1);
                up.Unify();
                across.Unify();
                // The y axis is the answer for the stages that lie flat. Air particles replace it,
                // with their velocity plus the sway for rain and the camera's unpitched up axis
                // for snow.
                Vec3 expected = Vec3::J;
                if (stage == eVisualizer::STAGE_AIR && v.Type() == eVisualizer::RAIN) {
                    expected = p.velocity + v.Sway();
                    expected.Unify();
                } else if (stage == eVisualizer::STAGE_AIR) {
                    expected = xRender::cameraPerspective->UnpitchMatrix().AxisY();
                    EXPECT_TRUE(across.IsEqual(xRender::cameraPerspective->UnpitchMatrix().AxisX(), 1e-4f));
                } else {
                    EXPECT_TRUE(across.IsEqual(Vec3::I, 1e-5f));
                }
                EXPECT_TRUE(up.IsEqual(expected, 1e-4f)) << name << " " << stage;
            }
        }
        // Keeps the checks above from passing with no air quad looked at.
        EXPECT_GT(used[0], 0u) << name;
        xRender::ClearLayers();
    }
    surface->Release();
}

TEST_F(WeatherPaint, NothingLiveDrawsNothing)
{
    // A density of 0 gives no live particle even after an update.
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
    xTest::eDrawnLines drawn(headless.Device());
    rain.Paint();
    const auto lines = drawn();
    // Twelve edges of the box come first, then the four sides of the ground outline, each group in
    // its own layer and colour.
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
