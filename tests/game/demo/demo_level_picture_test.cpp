// The demo level as the program paints it, on the GL device in an
// offscreen window: the picture shows what stands on the land, not the
// render's clear colour alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/scene_view.h"
#include "demo_road_fixture.h"
#include "game/gamestates/gamestates_application.h"
#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "render/device/render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/gl_screen.h"
#include "ui/ui_frame.h"

namespace {

// "gl" where a GL context can be made here, else the recorder (the case is
// then skipped).
const char* GlWhereAvailable()
{
    xPlatform::eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 512u << 20));
    return factory != nullptr ? "gl" : "headless";
}

class DemoLevelPictureTest : public DemoRoad {
protected:
    DemoLevelPictureTest() : DemoRoad(GlWhereAvailable()) {}
};

TEST_F(DemoLevelPictureTest, TheLevelsPictureIsNotOfOneColour)
{
    REQUIRE_GL(xRender::dev != nullptr && GlWhereAvailable() == std::string("gl"));
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    // The scene view hangs under the root the frame paints: a page made on
    // any other dialog is never painted.
    const xUi::eDialog* page = xSceneControl::View()->Parent();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Parent(), xUi::GetDesktop());
    Frames(10);
    Game::Application::Instance().RenderScreen();
    const xTest::eScreen shot = xTest::BackBufferShot(xRender::dev->Device());
    ASSERT_GT(shot.width, 0u);
    // VARN_KEEP_SHOT names a PNG file to look at the picture in.
    if (const char* keep = std::getenv("VARN_KEEP_SHOT"))
        xTest::SavePng(keep, shot);
    const std::set<uint32_t> colours(shot.texels.begin(), shot.texels.end());
    EXPECT_GT(colours.size(), 16u);
}

}  // namespace
