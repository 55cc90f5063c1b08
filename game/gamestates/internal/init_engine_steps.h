#pragma once
// Internal to the engine's start-up state: its steps, one table in their
// order. Each row has the splash window's progress text (null: the text
// stays), the action, the label of its timing line and, for a step that may
// be left out, the test that it runs (left out, it writes no line and takes
// no mark).
#include <cstddef>

#include "app/msw_window.h"
#include "base/event.h"

namespace GameStates {
class State;
}

namespace GameStates::InitEngine {

// What the steps hand on to each other.
struct Context {
    State& state;
    eEvent& event;
    xApp::xMsw::HWND splash = nullptr;
    xApp::xMsw::HWND mainHandle = nullptr;
    xApp::xMsw::eWindow* mainWindow = nullptr;
};

struct Step {
    const char* progress;
    void (*action)(Context& context);
    const char* label;
    bool (*runs)() = nullptr;
};

// The steps in their order, and how many there are.
const Step* Steps(size_t& count);

// The shell: settings, seeds and splash, mounting, device, GUI, registry,
// windows, input devices, modules, textures.
void SetFogMapSize(Context& context);
void SeedAndSplash(Context& context);
void MountFiles(Context& context);
void CreateDevice(Context& context);
void InitGui(Context& context);
void InitGlobalRegistry(Context& context);
void ExecStartupScript(Context& context);
void CreateMainWindow(Context& context);
void CreateInputDevices(Context& context);
void CreateAppModules(Context& context);
void LoadCommonTextures(Context& context);

// The game's data.
void LoadCommonSounds(Context& context);
void LoadCampaigns(Context& context);
void InitOptions(Context& context);
void LoadProfiles(Context& context);
void LoadUnitActions(Context& context);
void LoadRpgParameters(Context& context);
void LoadSpells(Context& context);
void LoadUnitDecor(Context& context);
void LoadDynamicGui(Context& context);
void LoadInventions(Context& context);
void LoadPerks(Context& context);
void LoadElixirs(Context& context);
void LoadArtefacts(Context& context);
void LoadEnchants(Context& context);
void LoadEmotions(Context& context);
void LoadGlobalSpawnSettings(Context& context);
void LoadCssDataBase(Context& context);
void LoadTrajectories(Context& context);
void LoadVisualPatches(Context& context);

// The end: windows, GUI pages, hero names, input reset, flags, preloading,
// the events and scripts that tell the start, the cursor.
void SetupWindows(Context& context);
void LoadGuiTextures(Context& context);
void InitUi(Context& context);
void ShowMainPage(Context& context);
void CalculateHeroInfo(Context& context);
void ResetInputDevices(Context& context);
void PatchDontStoreFlag(Context& context);
bool PreloadAllowed();
void RunPreload(Context& context);
void SendAppInitialized(Context& context);
void ExecVhStartupScript(Context& context);
void SetEditorMode(Context& context);
void ShowProgramCursor(Context& context);

}  // namespace GameStates::InitEngine
