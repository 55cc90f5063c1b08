// The front end's one-time steps and the GUI's texture reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/gui/gui_front_end_start.h"
#include "game/gui/gui_menu_windows.h"
#include "game/guikit/guikit_loom_render.h"
#include "tests/game/support/log_capture.h"

namespace {

TEST(FrontEndStartTest, TheOneTimeStepsActOnTheirFirstCallOnly)
{
    Game::StartupSetEditorMode(false);
    Game::StartupSetEditorMode(true);
    EXPECT_FALSE(Game::IsStartupEditorMode());
    // The page shown made the scene controls' list, which goes with the
    // shell's modules.
    GlobalDestroy("app");

    Game::LoadDynamicGUIOnce();
    Game::LoadDynamicGUIOnce();
    EXPECT_EQ(Game::DynamicGUILoads(), 1);

    Game::Ui::MainMenuWindow::StartUpdateCheck();
    Game::Ui::MainMenuWindow::StartUpdateCheck();
    EXPECT_EQ(Game::Ui::MainMenuWindow::UpdateChecksStarted(), 1);
}

TEST(FrontEndStartTest, ReloadingTheTexturesAnnouncesTheTexturesThenTheFonts)
{
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    Game::GUI_LOOM_Render& render = Game::GUI_LOOM_Render::Instance();
    const int before = render.GetReloadCount();
    render.ReloadGUITextures();
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].rfind("Loading GUI textures from: " + render.GetTextureFolder(), 0), 0u) << log.Lines()[0];
    EXPECT_EQ(log.Lines()[1].rfind("Loading GUI fonts from: " + render.GetFontFolder(), 0), 0u) << log.Lines()[1];
    EXPECT_EQ(render.GetReloadCount(), before + 1);
}

}  // namespace
