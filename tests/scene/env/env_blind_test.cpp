/*
 * Sets the global clock by hand and paints the full-screen blind and the eclipse at chosen
 * moments, comparing the colours that come out. The plain fixture checks the fade arithmetic; the
 * one derived from it adds a headless device and a fixed viewport, and follows a paint on to the
 * queued primitive and the triangles drawn. Clock, camera and layer queues are globals, so the
 * fixtures put back or empty what they touch. A flash is triggered first, then the clock moves,
 * then the frame is painted.
 */
#include "scene/env/env_blind.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "env_support.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"
#include "scene/scene/scene_extender.h"

namespace {

using namespace xScene::xEnvironment;

class BlindTest : public xTest::eEnvironmentFixture {
protected:
    BlindTest() : savedTime(eQuantImpl::current)
    {
        // A trigger counts only while a scene exists; the last test here shows one being dropped
        // without it. The clock is set after the start, so the tests begin at 5000 whatever time
        // the start saw.
        Start();
        eQuantImpl::current = 5000;
    }
    // The clock is shared by the whole process: without this, later tests would run at the last
    // time set here.
    ~BlindTest() override { eQuantImpl::current = savedTime; }

    uint32_t savedTime;
};

TEST_F(BlindTest, ATriggerFadesOutOverHalfASecond)
{
    Blind(eRGBAColor(200, 100, 50, 255));
    eBlind& blind = *eBlind::SE_Find();
    EXPECT_EQ(blind.Until(), 5500u);
    // The share left is (5500 - at) / 500 and scales red, green and blue but not alpha: at 5100 it
    // is 0.8, so 200 becomes 160. At 5499 it is 0.002, so 200 gives 0.4 and is cut to 0 while
    // alpha stays 255. At 5500 the flash is over and alpha drops to 0 too.
    const struct {
        uint32_t at;
        eRGBAColor painted;
    } frames[] = {
        {5000, {200, 100, 50, 255}},
        {5100, {160, 80, 40, 255}},
        {5250, {100, 50, 25, 255}},
        {5499, {0, 0, 0, 255}},
        {5500, {0, 0, 0, 0}},
    };
    for (const auto& frame : frames) {
        eQuantImpl::current = frame.at;
        blind.Paint();
        EXPECT_EQ(blind.Painted(), frame.painted) << frame.at;
    }
    EXPECT_EQ(blind.Until(), 0u);
}

TEST_F(BlindTest, ASecondTriggerTakesTheLargerChannelsAndLastsFromItself)
{
    Blind(eRGBAColor(200, 100, 50, 255));
    eQuantImpl::current = 5100;
    // The first is at 0.8 now: 160, 80, 40.
    Blind(eRGBAColor(100, 120, 20, 255));
    eBlind& blind = *eBlind::SE_Find();
    EXPECT_EQ(blind.Until(), 5600u);
    blind.Paint();
    EXPECT_EQ(blind.Painted(), eRGBAColor(160, 120, 40, 255));
    // Now 250 of the new 500 are left, so the merged colour 160, 120, 40 is halved. The fade runs
    // from the merged values, not from those of either trigger.
    eQuantImpl::current = 5350;
    blind.Paint();
    EXPECT_EQ(blind.Painted(), eRGBAColor(80, 60, 20, 255));
    eQuantImpl::current = 5600;
    blind.Paint();
    EXPECT_EQ(blind.Painted(), eRGBAColor());
}

TEST_F(BlindTest, AnIdleBlindAndTheEclipseDrawNothing)
{
    eBlind& blind = *eBlind::Get();
    blind.Paint();
    // Painted() keeps "nothing drawn", the default colour, apart from opaque black, which is what
    // Tint() holds on an idle blind.
    EXPECT_EQ(blind.Painted(), eRGBAColor());
    EXPECT_EQ(blind.Tint(), eRGBAColor(0, 0, 0, 255));
    auto* eclipse = static_cast<eEclipse*>(xScene::eExtender::E_Create("env.eclipse"));
    ASSERT_NE(eclipse, nullptr);
    EXPECT_FALSE(eclipse->Active());
    eclipse->Paint();
    EXPECT_EQ(eclipse->Painted(), eRGBAColor());
    eclipse->E_Destroy();
}

// On a recording device, with a viewport of 640 x 480.
class BlindDrawTest : public BlindTest {
protected:
    BlindDrawTest() : savedCamera(*xRender::cameraPerspective)
    {
        xRender::cameraPerspective->ViewPortSize(Vec2(640, 480));
    }
    ~BlindDrawTest() override
    {
        // A destructor's body runs before the members go, so queue and sprite mesh are released
        // while the headless device still exists.
        xRender::ClearLayers();
        xRender::xSprite::MeshRelease();
        *xRender::cameraPerspective = savedCamera;
    }

    // The box of the sprite's stored corners, and that they all carry the colour.
    static void ExpectCovers(const eFullScreenSprite& tint, const eRGBAColor& color)
    {
        const xRender::xSprite::eVertex* v = tint.Sprite()->Vertices();
        // The box starts at corner 0 and not at zero; otherwise corners with positive coordinates
        // alone would be stretched to the origin.
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int i = 0; i < 4; ++i) {
            x0 = std::min(x0, v[i].position.x);
            x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y);
            y1 = std::max(y1, v[i].position.y);
            EXPECT_EQ(v[i].color, color) << i;
        }
        // Only the extent is compared, so corners from -0.5 to 639.5 pass as well as 0 to 640.
        EXPECT_EQ(x1 - x0, 640.0f);
        EXPECT_EQ(y1 - y0, 480.0f);
    }

    // The one primitive queued in L_INFO, drawn: two triangles reach the device.
    void ExpectOneFill(const eFullScreenSprite& tint)
    {
        const auto& queue = xRender::LayerQueue(xRender::L_INFO);
        // ASSERT returns from this helper, not from the calling test; it also guards queue[0]
        // below.
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_EQ(queue[0]->GetMaterial(), tint.Sprite()->Material());
        EXPECT_EQ(queue[0]->transform.Position(), Vec3(0, 0, 0));
        xRender::DrawLayer(xRender::L_INFO);
        const auto& drawn = headless.Device().Record().primitives;
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].primitiveCount, 2u);
        EXPECT_EQ(drawn[0].vertexCount, 4u);
        // The blind is checked for two frames in a row: without clearing, the second would find
        // two primitives in the record.
        headless.Device().ClearRecord();
        xRender::xSprite::MeshFrameEnd();
    }

    xRender::eHeadlessDevice headless;
    xRender::eCamera savedCamera;
};

TEST_F(BlindDrawTest, TheBlindCoversTheViewportWithItsFadedColour)
{
    Blind(eRGBAColor(200, 100, 50, 255));
    eBlind& blind = *eBlind::SE_Find();
    // Frame after frame the sprite is sized afresh, never scaled twice.
    for (const uint32_t at : {5100u, 5250u}) {
        eQuantImpl::current = at;
        blind.Paint();
        ExpectCovers(blind, blind.Tint());
        ExpectOneFill(blind);
    }
    EXPECT_EQ(blind.Tint(), eRGBAColor(100, 50, 25, 255));
    // Run out: nothing more is drawn.
    eQuantImpl::current = 5500;
    blind.Paint();
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_INFO).empty());
}

TEST_F(BlindDrawTest, AnActiveEclipseCoversTheViewportInBlack)
{
    auto* eclipse = static_cast<eEclipse*>(xScene::eExtender::E_Create("env.eclipse"));
    ASSERT_NE(eclipse, nullptr);
    eclipse->Paint();
    EXPECT_TRUE(xRender::LayerQueue(xRender::L_INFO).empty());
    eclipse->Active(true);
    eclipse->Paint();
    EXPECT_EQ(eclipse->Painted(), xColors::BLACK);
    ExpectCovers(*eclipse, xColors::BLACK);
    ExpectOneFill(*eclipse);
    eclipse->E_Destroy();
}

TEST(Blind, OutsideASceneATriggerDoesNothing)
{
    Blind(eRGBAColor(255, 255, 255, 255));
    // The trigger must not create a blind by itself when there is no scene to own it.
    EXPECT_EQ(eBlind::SE_Find(), nullptr);
}

}  // namespace
