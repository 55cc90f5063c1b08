// The engine's start-up, its first steps: the fog map's size, the random
// seeds and the splash window, the resources, the render device, the GUI,
// the registry, the "startup" script, the main window, the input devices,
// the global modules and the common textures.
#include "app/hid_devices.h"
#include "app/msw_window_std.h"
#include "base/global_module.h"
#include "base/set.h"
#include "game/filesystem/filesystem_mount.h"
#include "game/filesystem/filesystem_mounter.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_command_line.h"
#include "game/gamestates/gamestates_editions.h"
#include "game/gamestates/gamestates_init_engine.h"
#include "game/gamestates/gamestates_window_title.h"
#include "game/gamestates/internal/init_engine_steps.h"
#include "game/gui/gui_init.h"
#include "game/guikit/binding/guikit_loom_mouse.h"
#include "game/gui/gui_mouse_device.h"
#include "game/stdlib/stdlib_log.h"
#include "loombase/console_script.h"
#include "loombase/randomizer.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/device/screen.h"

namespace GameStates::InitEngine {
namespace {

// The fog map's side at start.
constexpr int kFogMapSize = 256;
// The style of the main window: a caption, the system menu and the
// minimise box; no sizing frame, no maximise box.
constexpr uint32_t kMainWindowStyle = 0x00CA0000u;

}  // namespace

void SetFogMapSize(Context& context)
{
    auto* size = static_cast<xSet::eSet<int>*>(xSet::Search("r_fogmapSize", &typeid(int)));
    if (size->Value() != kFogMapSize) {
        *size = kFogMapSize;
        size->OnChanged();
    }
    context.state.State::OnActivate(context.event);
}

void SeedAndSplash(Context& context)
{
    // Both from the program's clock: the milliseconds it has run, and the
    // clock's own milliseconds.
    const uint32_t now = StdLib::LogManager::GetTicks();
    xRnd::std.state = now - StdLib::LogManager::GetStartTicks();
    xRnd::synced.state = now;
    const EditionFolders& edition = GetEditionFolders(g_commandLine.edition);
    g_currentCampaignName = edition.campaign != nullptr ? edition.campaign : "";
    context.splash = xApp::xMsw::Create("splash");
}

void MountFiles(Context&)
{
    FileSystem::GameMounterRes mounter;
    FileSystem::MountResources(mounter);
}

void CreateDevice(Context&) { xRender::screen.Create(); }

void InitGui(Context&) { Game::InitGUI(false); }

void InitGlobalRegistry(Context&) { Game::Application::Instance().ReloadRegistry(false); }

void ExecStartupScript(Context&) { xConsole::ExecFile("startup"); }

void CreateMainWindow(Context& context)
{
    context.mainHandle = xApp::xMsw::Create("std");
    context.mainWindow = xApp::xMsw::Find(context.mainHandle);
    if (auto* window = dynamic_cast<xApp::xMsw::eWindowStd*>(context.mainWindow))
        window->WindowedStyle(kMainWindowStyle);
    SetGameWindowTitle(context.mainHandle);
}

void CreateInputDevices(Context&)
{
    xHid::Add("dx_mouse");
    xHid::Add("dx_keyboard");
    xHid::Add("gamepad");
    if (Game::FindMouseDevice() == nullptr)
        Game::GUI_LOOM_Mouse::Instance().CenterCursor();
}

void CreateAppModules(Context&) { GlobalCreate("app"); }

void LoadCommonTextures(Context&) { xRender::xBitmap::GroupLoadFolder("/texture/groups/default"); }

}  // namespace GameStates::InitEngine
