/*
 * Drives the game's state tree through events, as the running application would. Init builds the
 * tree and hands its root to the manager, Startup sends the start-up event, and Frame sends one
 * game frame at a time. Active and Find then look at the result. Init must come before Startup,
 * and the destructor tears down only what a sent start-up has made.
 */
#include "tests/game/support/state_tree_run.h"

#include "app/msw_window.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_game_state_main.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gamestates/gamestates_registry.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gui/gui_init.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "render/device/screen.h"
#include "tests/game/support/log_capture.h"
#include "ui/ui_frame.h"

namespace {

// Depth-first search that tests the item itself before its children, so the first match in child
// order wins. Names are compared in full, with the path from the root.
GameStates::IStateTreeItem* FindIn(GameStates::IStateTreeItem& item, const std::string& name)
{
    if (GameStates::GetStateFullName(item) == name)
        return &item;
    if (auto* container = dynamic_cast<GameStates::StateContainer*>(&item))
        for (const auto& child : container->Children())
            if (GameStates::IStateTreeItem* found = FindIn(*child, name))
                return found;
    return nullptr;
}

}  // namespace

void StateTreeRun::Init()
{
    GameStates::RegisterGameStates();
    // The GUI outlives one run, so a later run in the same process skips this.
    if (!Game::IsGUIInitialized())
        Game::InitGUI(false);
    GameStates::MainMenuSettings::playStartupVideo = false;
    g_firstProfileCheck = false;
    root = new GameStates::GameStateMain(".");
    manager.Init(root);
}

void StateTreeRun::Startup()
{
    // The start-up makes the GUI once a process: a second time its
    // assertion is answered Cancel, and the windows made stay.
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    // Set before the event goes out, so the destructor cleans up even if sending it throws.
    started = true;
    eEvent(GameStates::evStartup).Send();
}

StateTreeRun::~StateTreeRun()
{
    // A tree that was only initialised has no start-up windows, session or screen to free.
    if (!started)
        return;
    GameStates::GameStateMainMenu::StopMenuVideos();
    GUI::Application::Instance().CloseAllWindows();
    Game::Ui::StdMessagesQueue::Instance().ClearAll();
    Game::Multiplayer::ResetSession();
    GameStates::MainMenuSettings::playStartupVideo = true;
    // What the start-up made and the application's end would free: the
    // UI's root, the screen with its window, the shell's modules.
    xUi::Done();
    // The handle is read while the screen still exists, because the window is destroyed after it.
    const xApp::xMsw::HWND window = xRender::screen.HWnd();
    xRender::screen.Destroy();
    xApp::xMsw::Destroy(window);
    GlobalDestroy("app");
}

void StateTreeRun::Frame(float seconds)
{
    eEventValue<float> data(&seconds);
    eEvent(GameStates::kEventGameFrame, &data).Send();
}

std::string StateTreeRun::Active()
{
    string name;
    manager.GetActiveStateName(name);
    return name;
}

GameStates::IStateTreeItem* StateTreeRun::Find(const std::string& fullName) const
{
    // Before Init there is no root, and the search answers null.
    return root == nullptr ? nullptr : FindIn(*root, fullName);
}
