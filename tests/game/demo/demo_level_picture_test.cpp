// The demo level as the program paints it, on the GL device in an
// offscreen window: the picture shows what stands on the land, not the
// render's clear colour alone, and the level played from a fixed start
// looks the same every time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/scene_view.h"
#include "demo_play_fixture.h"
#include "game/gamestates/gamestates_application.h"
#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "tests/support/gl_required.h"
#include "tests/support/gl_screen.h"
#include "tests/support/screen_compare.h"
#include "test_paths.h"
#include "ui/ui_frame.h"
#include "render/context/camera.h"

namespace {

// "gl" where a GL context can be made here, else the recorder (the case is
// then skipped).
const char* GlWhereAvailable()
{
    xPlatform::eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 512u << 20));
    return factory != nullptr ? "gl" : "headless";
}

// The screen's picture half its size on each side, each texel the mean of
// two by two: small enough to keep, the units still a few texels tall.
xTest::eScreen Halved(const xTest::eScreen& shot)
{
    xTest::eScreen small;
    small.width = shot.width / 2;
    small.height = shot.height / 2;
    small.texels.resize(size_t(small.width) * small.height);
    for (uint32_t y = 0; y < small.height; ++y)
        for (uint32_t x = 0; x < small.width; ++x) {
            uint32_t sum[3] = {};
            for (uint32_t dy = 0; dy < 2; ++dy)
                for (uint32_t dx = 0; dx < 2; ++dx) {
                    const uint32_t texel = shot.At(x * 2 + dx, y * 2 + dy);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (texel >> (16 - 8 * c)) & 0xFF;
                }
            uint32_t out = 0xFF000000u;
            for (int c = 0; c < 3; ++c)
                out |= ((sum[c] + 2) / 4) << (16 - 8 * c);
            small.texels[size_t(y) * small.width + x] = out;
        }
    return small;
}

class DemoLevelPictureTest : public DemoPlay {
protected:
    DemoLevelPictureTest() : DemoPlay(GlWhereAvailable()) {}

    static xTest::eScreen Shot()
    {
        Game::Application::Instance().RenderScreen();
        return xTest::BackBufferShot(xRender::dev->Device());
    }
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
    const xTest::eScreen shot = Shot();
    ASSERT_GT(shot.width, 0u);
    // VARN_KEEP_SHOT names a PNG file to look at the picture in.
    if (const char* keep = std::getenv("VARN_KEEP_SHOT"))
        xTest::SavePng(keep, shot);
    const std::set<uint32_t> colours(shot.texels.begin(), shot.texels.end());
    EXPECT_GT(colours.size(), 16u);
    // The single game's fog of war is on: what the player's castle and its
    // people see is open, the castle's grey in the middle.
    EXPECT_GT(shot.At(shot.width / 2, shot.height / 2) & 0xFF, 100u);
}

// At 20 s of game time from the fixed start the camera over the castle sees
// the grass and the earth, the castle, the guild, the houses and the heroes
// on their way; 5 s later the heroes have moved on.
TEST_F(DemoLevelPictureTest, TheLevelAtTwentySecondsIsTheReferenceAndMovesOn)
{
    REQUIRE_GL(xRender::dev != nullptr && GlWhereAvailable() == std::string("gl"));
    // The perspective camera lives for the process: its yaw as a first
    // start has it (the level's placement turns it a little further at
    // every activation).
    xRender::cameraPerspective->YawAngle(0.0f);
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    // The screen the size of the picture, whatever the offscreen display
    // said it had (a window made before may have set it).
    const int mode = xRender::screen_info.FindMode({1024, 768}, 32, 0);
    ASSERT_GE(mode, 0);
    ASSERT_TRUE(xRender::screen.SetMode(*xRender::screen_info.ModeInfo(mode), true));
    Restart();
    Play(20.0f);

    const xTest::eScreen at20 = Halved(Shot());
    EXPECT_TRUE(xTest::MatchesScreen(at20, std::string(VARN_TEST_DATA) + "/screens/demo_level.png", "demo_level"));
    // The ground's green and the castle's grey where the demo set puts
    // them: the middle is the castle's keep, a corner the grass.
    const uint32_t keep = at20.At(at20.width / 2, at20.height / 2), grass = at20.At(4, at20.height - 4);
    EXPECT_GT((grass >> 8) & 0xFF, (grass >> 16) & 0xFF);
    EXPECT_GT((grass >> 8) & 0xFF, grass & 0xFF);
    EXPECT_GT(keep & 0xFF, 100u);
    Play(5.0f);
    const xTest::eScreen at25 = Halved(Shot());
    EXPECT_FALSE(xTest::Compare(at25, at20).Matches());
}

}  // namespace
