// The front end's one-time steps and the GUI's texture reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/gui/gui_front_end_start.h"
#include "game/gui/gui_menu_windows.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/guikit/controls/guikit_platform.h"
#include "render/device/render_device.h"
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
    // Before the device exists there is nothing to load.
    render.ReloadGUITextures();
    EXPECT_TRUE(log.Lines().empty());

    xRender::eHeadlessDevice device;
    GUI::Platform platform;
    platform.texturesPath = "/interface/textures/";
    platform.fontsPath = "/interface/fonts/";
    platform.locPath = "/interface/loc/";
    GUI::Platform::SetCurrentPlatform(&platform);
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    render.ReloadGUITextures();
    GUI::Platform::SetCurrentPlatform(nullptr);
    // The assertion's own lines follow.
    ASSERT_GE(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].rfind("Loading GUI textures from: " + platform.texturesPath, 0), 0u) << log.Lines()[0];
    EXPECT_EQ(log.Lines()[1].rfind("Loading GUI fonts from: " + platform.fontsPath, 0), 0u) << log.Lines()[1];
    EXPECT_EQ(log.Lines()[2].rfind("Loading GUI textures from: " + platform.locPath, 0), 0u) << log.Lines()[2];
    // No image in any of them: reported, and the driver goes on without.
    std::string reported;
    for (const std::string& line : errors.Lines())
        reported += line;
    EXPECT_NE(reported.find("!texFileNamesCollector.textureFileNames.empty()"), std::string::npos) << reported;
    EXPECT_EQ(render.TextureCount(), 0u);
}

}  // namespace
