// The GUI as the GL back end draws it: a panel over the scene, an
// untextured fill in its colour, a texture drawn texel for texel without a
// seam, a one-pixel debug frame on whole pixels, a scissored fill, the
// render library's stand-in for a missing image, and the same frame dimmed. Compared with
// their pictures and probed where the colours are fixed.
#include <cstdlib>
#include <string>

#include "gui_screen_fixture.h"

namespace {

constexpr auto* Box = &GuiTest::BoxQuad;
using GuiTest::Dds;
using GuiTest::kScene;
using GuiTest::Near;

constexpr uint32_t kPanel = 0xFF506070u, kRed = 0xFFD03020u, kWhite = 0xFFFFFFFFu, kGold = 0xFFE0B020u,
                   kBlue = 0xFF0000FFu;

class GuiScreen : public GuiTest::GuiScreenFixture {
protected:
    void SetUp() override
    {
        GuiScreenFixture::SetUp();
        if (!opened_)
            return;
        // 8 x 8: a red and gold checker of single texels in a white border.
        Mount("Checks.dds", Dds(8, 8, [](int x, int y) {
                  return x == 0 || y == 0 || x == 7 || y == 7 ? kWhite : ((x + y) & 1) ? kGold : kRed;
              }), "/interface/trellis/textures/checks.dds");
    }
    // The window: a panel, a texture 1:1 and magnified, a debug frame, a
    // scissored fill and a missing image.
    void DrawWindow()
    {
        Game::GUI_LOOM_Render& r = *render_;
        const GUI::Color white{0xFF, 0xFF, 0xFF, 0xFF};
        const GUI::Quad whole = Box(0, 0, 1, 1);
        r.FillQuad(Box(16, 16, 240, 240), GUI::Color{0xFF, 0x50, 0x60, 0x70});
        r.DrawTexturedQuadByName("/interface/trellis/textures/checks.dds", white, whole, Box(32, 32, 40, 40), false);
        r.DrawTexturedQuadByName("/interface/trellis/textures/checks.dds", white, whole, Box(56, 32, 120, 96), false);
        r.DrawDebugFrame(Box(140.6f, 32.2f, 220.9f, 96.7f));
        r.SetClipRect(GUI::ClipRect{150, 120, 40, 40});
        r.FillQuad(Box(130, 110, 210, 180), GUI::Color{0xFF, 0xD0, 0x30, 0x20});
        r.SetClipRect(GUI::ClipRect{0, 0, 0, 0});
        r.DrawTexturedQuadByName("/interface/trellis/textures/missing.dds", white, whole, Box(32, 120, 96, 184),
                                 false);
    }
};

TEST_F(GuiScreen, AWindowOverTheScene)
{
    DrawWindow();
    const xTest::eScreen shot = Shot();
    if (const char* keep = std::getenv("VARN_KEEP_SHOT"))
        xTest::SavePng(keep, shot);
    EXPECT_TRUE(Near(shot.At(8, 8), kScene));
    EXPECT_TRUE(Near(shot.At(16, 16), kPanel));
    EXPECT_TRUE(Near(shot.At(239, 239), kPanel));
    EXPECT_TRUE(Near(shot.At(240, 240), kScene));
    // 1:1, texel for texel: the border and the first inner texels. The
    // right and bottom coordinates end a texel in, so the last column and
    // row give way to the ones before them.
    EXPECT_TRUE(Near(shot.At(32, 32), kWhite));
    EXPECT_TRUE(Near(shot.At(33, 33), kRed));
    EXPECT_TRUE(Near(shot.At(34, 33), kGold));
    EXPECT_TRUE(Near(shot.At(40, 40), kPanel));
    // Magnified: seven texels over 64 pixels, in blocks without seams.
    EXPECT_TRUE(Near(shot.At(60, 46), kWhite));
    EXPECT_TRUE(Near(shot.At(70, 46), kRed));
    EXPECT_TRUE(Near(shot.At(80, 46), kGold));
    EXPECT_TRUE(Near(shot.At(119, 95), kRed));
    // The debug frame: one blue pixel inside the truncated box.
    EXPECT_TRUE(Near(shot.At(180, 32), kBlue));
    EXPECT_TRUE(Near(shot.At(180, 33), kPanel));
    EXPECT_TRUE(Near(shot.At(140, 60), kBlue));
    EXPECT_TRUE(Near(shot.At(141, 60), kPanel));
    // The scissor: red only inside 150..189, 120..159.
    EXPECT_TRUE(Near(shot.At(150, 120), kRed));
    EXPECT_TRUE(Near(shot.At(189, 159), kRed));
    EXPECT_TRUE(Near(shot.At(149, 130), kPanel));
    EXPECT_TRUE(Near(shot.At(190, 130), kPanel));
    EXPECT_TRUE(Near(shot.At(170, 160), kPanel));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/guikit_window.png",
                                     "guikit_window"));
}

TEST_F(GuiScreen, TheDimmedWindow)
{
    DrawWindow();
    render_->GetCache()->SetDimmed(true);
    const xTest::eScreen shot = Shot();
    EXPECT_TRUE(Near(shot.At(8, 8), kScene));
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/guikit_window_dimmed.png",
                                     "guikit_window_dimmed"));
}

}  // namespace
