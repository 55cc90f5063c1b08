// The engine's start-up, its last steps: the windows as the game shows
// them, the GUI's textures, the ui and its first page, the hero names, the
// input devices' reset, the entity flag the skeleton's state is kept under,
// the preloading, the events and the script that tell the start, the front
// end's start page and the program's cursor.
#include "app/hid_devices.h"
#include "base/event.h"
#include "base/event_value.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/gamestates/internal/init_engine_steps.h"
#include "game/gui/gui_front_end_start.h"
#include "game/gui/gui_registry.h"
#include "game/guikit/binding/guikit_loom_render.h"
#include "game/gui/gui_localizer.h"
#include "game/localization/localization_localizer_text.h"
#include "game/utility/utility_hero_name_table.h"
#include "game/world/world_preload_manager.h"
#include "loombase/console_script.h"
#include "platform/window.h"
#include "render/device/screen.h"
#include "scene/entity/entity_flags.h"
#include "ui/cursor.h"
#include "ui/pages.h"
#include "ui/ui_frame.h"

namespace GameStates::InitEngine {
namespace {

constexpr uint32_t kEventAppInitialized = 7000067;
constexpr uint32_t kEventWindowActivity = 18;
constexpr const char* kMainPage = "main_page";
constexpr const char* kDontStoreSkeletonState = "dont_store_skeleton_state";
// The attribute bit the flag is patched with.
constexpr int kNotStoredAttribute = 8;
constexpr int kCursorShown = 1;

}  // namespace

void SetupWindows(Context& context)
{
    xApp::xMsw::Activate(context.mainHandle);
    xApp::xMsw::Destroy(context.splash);
    context.splash = nullptr;
    if (xPlatform::eWindow* screenWindow = xRender::screen.HWnd()) {
        screenWindow->Raise();
        screenWindow->Show();
    }
}

void LoadGuiTextures(Context&) { Game::GUI_LOOM_Render::Instance().ReloadGUITextures(); }

void InitUi(Context&) { xUi::Init(); }

void ShowMainPage(Context&) { xUi::xPage::Show(kMainPage, false); }

void CalculateHeroInfo(Context&)
{
    // The tables count the names the game's texts hold; without texts there
    // is nothing to count yet, and a later start may build them.
    if (Localization::LocalizerText* texts = Game::GetLocalizer())
        Game::HeroNameTable::Instance().Build(*texts);
}

void ResetInputDevices(Context&) { xHid::Reset(); }

void PatchDontStoreFlag(Context&)
{
    xEntity::eEntityFlags::eDef::Get().AddMode(kDontStoreSkeletonState, kNotStoredAttribute);
}

bool PreloadAllowed() { return Game::IsHeavyOpAllowed(); }

void RunPreload(Context&) { Game::GamePreloadManager::RunAll(); }

void SendAppInitialized(Context&) { eEvent(kEventAppInitialized).Send(); }

void ExecVhStartupScript(Context& context)
{
    // Every listener starts from the main window's real activity; without
    // a main window the game counts as in the background.
    bool active = context.mainWindow != nullptr && context.mainWindow->Active();
    eEventValue<bool> activity(&active);
    eEvent(kEventWindowActivity, &activity).Send();
    xConsole::ExecFile("vhStartup");
}

void SetEditorMode(Context&) { Game::StartupSetEditorMode(false); }

void ShowProgramCursor(Context&)
{
    if (Game::ProgramCursorWanted())
        xUi::xCursor::Show(kCursorShown);
}

}  // namespace GameStates::InitEngine
