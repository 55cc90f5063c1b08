// The console commands of the interface and the developer's tools.
#include <stdexcept>

#include "base/console.h"
#include "game/engine_control/engine_control_game_commands.h"
#include "game/engine_control/internal/engine_control_game_command_bodies.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/gui/gui_mouse_locks.h"
#include "game/gui/gui_video.h"
#include "game/gui/gui_localizer.h"
#include "game/localization/localization_compile.h"
#include "game/localization/localization_localizer_text.h"
#include "io/name.h"

namespace Game::EngineControl {
namespace {

// Connects console commands to the cursor locks, full-screen video, the localizer and the GUI
// actions, mostly by calling a shared instance. The one piece of state kept here is the AI debug
// flag, written by ShowAiDebugInfo and read through AiShowDebugInfo. Reloading the localization
// turns a runtime error into a console line, so it does not end the command with an exception.
constexpr const char* kTestVideo = "/video/test";
constexpr const char* kPackedLocalization = "/locdata.md";

// Written by the console; nothing reads it.
bool aiShowDebugInfo = false;

}  // namespace

void Nothing() {}

// The support library's memory report does nothing in this program.
void MemoryStat() {}

void ForceUnlockUiCursor() { Ui::MouseLocks::Instance().Clear(); }

void DumpUiCursorLocks()
{
    xConsole::eWriter writer(0);
    Ui::MouseLocks::Instance().Dump(writer);
}

void ShowTestVideo(const string& video)
{
    // An empty operand selects the built-in test video.
    const xIo::eName<xIo::eResourceNameTag> name(video.empty() ? string(kTestVideo) : video);
    Ui::Video::PlayFullScreen(name, true, false);
}

void ShowAiDebugInfo(bool show) { aiShowDebugInfo = show; }

void ReloadLocalization()
{
    if (::Localization::LocalizerText* localizer = GetLocalizer()) {
        try {
            localizer->LoadMemoryData(kPackedLocalization);
        } catch (const std::runtime_error& error) {
            // The old texts stay whole.
            xConsole::eWriter(1) << error.what() << xConsole::endl;
            // Leaves before the success line, which would otherwise follow the error text.
            return;
        }
    }
    xConsole::eWriter(0) << "Localization reloaded." << xConsole::endl;
}

// The qualifier matters: a plain CompileLocalization() would find this function and call itself
// without end.
void CompileLocalization() { Localization::CompileLocalization(); }

void ExecuteGUIAction(const string& name)
{
    GUI::Action* action = GUI::ActionsManager::Instance().GetAction(name);
    // An unknown name, or an action whose flag is not set, is passed over without a message.
    if (action && action->GetFlag())
        action->Execute(nullptr, nullptr, "", 0);
}

}  // namespace Game::EngineControl

namespace Game {

// The flag sits in an unnamed namespace, so other source files can reach it only through this
// function. It is false until the console sets it.
bool AiShowDebugInfo() { return EngineControl::aiShowDebugInfo; }

}  // namespace Game
