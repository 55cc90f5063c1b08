// The screen fader: fades stepped by the application quant, the fall back
// to idle, fades of no length, the veil's opacity, its drawing on the
// cut-scene layer through the recording device, and the console atoms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "game/css/css_layer.h"
#include "game/css/css_registry.h"
#include "game/css/css_screen_fader.h"
#include "loombase/console_script.h"
#include "platform/render_buffer.h"
#include "platform/render_recorder.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite_mesh.h"
#include "render/sprite/sprite_types.h"
#include "scene/scene/scene_events.h"
#include "support/console_capture.h"

namespace {

using Game::ScreenFader;

class ScreenFaderTest : public testing::Test {
protected:
    ScreenFaderTest() { Game::RegisterCSS(); }
    ~ScreenFaderTest() override
    {
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
    }
    ScreenFader& Fader() { return *ScreenFader::Get(); }
    // One application quant of the length.
    static void Quant(float seconds)
    {
        eQuantImpl::delta = seconds;
        eEvent(xScene::EVENT_BEFORE_QUANT).Send();
    }
    // The alphas after each of count quants of 0.1 s.
    std::vector<float> Alphas(int count)
    {
        std::vector<float> alphas;
        for (int i = 0; i < count; ++i) {
            Quant(0.1f);
            alphas.push_back(Fader().Alpha());
        }
        return alphas;
    }

    ExtenderScene world;
};

TEST_F(ScreenFaderTest, AFadeOutFallsByTheQuantsShareAndGoesIdleBelowZero)
{
    Fader().FadeOut(1.0f);
    EXPECT_TRUE(Fader().IsFading());
    const std::vector<float> alphas = Alphas(12);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(alphas[size_t(i)], 0.9f - 0.1f * float(i), 1e-5f) << i;
    // The tenth quant may land a hair above or below 0; by the twelfth it
    // has found it below and fallen idle.
    EXPECT_FALSE(Fader().IsFading());
    EXPECT_EQ(alphas.back(), 0.0f);
}

TEST_F(ScreenFaderTest, AFinishedFadeInVanishesOnTheNextQuant)
{
    Fader().FadeIn(2.0f);
    std::vector<float> alphas = Alphas(21);
    EXPECT_NEAR(alphas[0], 0.05f, 1e-6f);
    EXPECT_NEAR(alphas[19], 1.0f, 1e-4f);
    alphas = Alphas(2);
    // Past 1 on one quant, idle with the veil gone on the next.
    EXPECT_EQ(alphas.back(), 0.0f);
    EXPECT_FALSE(Fader().IsFading());
    // A new fade starts from its own value whatever came before.
    Fader().FadeIn(1.0f);
    Fader().FadeOut(1.0f);
    EXPECT_EQ(Fader().Alpha(), 1.0f);
}

TEST_F(ScreenFaderTest, AFadeOfNoLengthLeavesTheRangeAtOnceInItsDirection)
{
    struct Case {
        bool in;
        float duration;
        float first;
    };
    for (const Case c : {Case{true, 0.0f, 2.0f}, Case{false, 0.0f, -1.0f}, Case{true, -1.0f, 2.0f},
                         Case{false, std::numeric_limits<float>::quiet_NaN(), -1.0f}}) {
        SCOPED_TRACE(c.duration);
        c.in ? Fader().FadeIn(c.duration) : Fader().FadeOut(c.duration);
        // Also with a quant of no length: no 0 / 0.
        Quant(0.0f);
        EXPECT_EQ(Fader().Alpha(), c.first);
        EXPECT_EQ(ScreenFader::Opacity(Fader().Alpha()), c.in ? 255 : 0);
        Quant(0.1f);
        EXPECT_FALSE(Fader().IsFading());
        EXPECT_EQ(Fader().Alpha(), 0.0f);
    }
}

TEST_F(ScreenFaderTest, TheOpacityIsClampedAndTruncated)
{
    struct Case {
        float alpha;
        int opacity;
    };
    for (const Case c : {Case{0.5f, 127}, Case{0.002f, 0}, Case{0.004f, 1}, Case{1.0f, 255}, Case{1.5f, 255},
                         Case{-0.5f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(ScreenFader::Opacity(c.alpha), c.opacity) << c.alpha;
}

TEST_F(ScreenFaderTest, TheVeilIsDrawnOnTheCutSceneLayerAtItsOpacity)
{
    xRender::eHeadlessDevice device;
    const xRender::eLayerId layer = Game::CSSLayerId();
    // Without the layer's resources there is no veil to draw.
    Fader().FadeIn(1.0f);
    Quant(0.5f);
    Fader().Paint();
    EXPECT_TRUE(xRender::LayerQueue(layer).empty());

    std::unique_ptr<xRender::eOperation> op(xRender::eOperationDescription::Find("pp_css_layer")->factory());
    ASSERT_NE(dynamic_cast<Game::Op_CSSRenderLayer*>(op.get()), nullptr);
    EXPECT_TRUE(layer->flags.Flag(xRender::OPF_2D));
    op->DeviceFound();
    Fader().Paint();
    ASSERT_EQ(xRender::LayerQueue(layer).size(), 1u);
    const xRender::ePrimitive& veil = *xRender::LayerQueue(layer)[0];
    EXPECT_EQ(veil.transform.AxisX(), Vec3(10000.0f, 0.0f, 0.0f));
    EXPECT_EQ(veil.transform.AxisZ(), Vec3(0.0f, 0.0f, 10000.0f));
    EXPECT_EQ(veil.transform.Position(), Vec3(0.0f, 0.0f, 0.0f));
    const int firstVertex = veil.firstVertex;
    xRender::DrawLayer(layer);
    const auto& drawn = device.Device().Record().primitives;
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_NE(drawn[0].vertices, nullptr);
    for (int corner = 0; corner < 4; ++corner) {
        xRender::xSprite::eVertex vertex;
        std::memcpy(&vertex, drawn[0].vertices->Bytes() + size_t(firstVertex + corner) * sizeof(vertex),
                    sizeof(vertex));
        EXPECT_EQ(int(vertex.color.a), 127) << corner;
    }

    // At 0.002 the opacity truncates to 0: nothing is drawn.
    Fader().FadeIn(1.0f);
    Quant(0.002f);
    Fader().Paint();
    EXPECT_TRUE(xRender::LayerQueue(layer).empty());
    op->DeviceLost();
    Fader().FadeOut(1.0f);
    Fader().Paint();
    EXPECT_TRUE(xRender::LayerQueue(layer).empty());
}

TEST_F(ScreenFaderTest, TheAtomsStartFadesAndRefuseAWrongType)
{
    xConsole::ExecString("{vhFadeOut 1.5}", nullptr);
    EXPECT_TRUE(Fader().IsFading());
    EXPECT_EQ(Fader().Alpha(), 1.0f);
    Quant(0.75f);
    EXPECT_NEAR(Fader().Alpha(), 0.5f, 1e-6f);
    xConsole::ExecString("{vhFadeIn 2}", nullptr);
    EXPECT_EQ(Fader().Alpha(), 0.0f);
    Quant(1.0f);
    EXPECT_NEAR(Fader().Alpha(), 0.5f, 1e-6f);

    xTest::eConsoleCapture console;
    xConsole::ExecString("{vhFadeOut \"long\"}", nullptr);
    EXPECT_NE(console.Text().find("vhFadeOut: type of expr is wrong <string> (req <float>)"), string::npos)
        << console.Text();
    EXPECT_NEAR(Fader().Alpha(), 0.5f, 1e-6f);
}

}  // namespace
