// The level being played.
#include "game/gamestates/gamestates_level.h"

#include "base/console.h"
#include "game/gamestates/gamestates_current_player.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gamestates/gamestates_multiplayer_states.h"
#include "game/gui/gui_flow_windows.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_minimap.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/gui/gui_window_stack.h"
#include "game/gamestates/internal/gamestates_level_crowns.h"
#include "game/gamestates/internal/gamestates_memory_line.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/sceneextenders/sceneextenders_camera_serializer.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "scene/scene/scene.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace GameStates {
namespace {

// Runs a level from entry to exit. OnActivate prepares camera, scene, player and window and arms
// firstUpdatePending; from then on events drive the work. Frame events run the two updates, which
// hand over through the pair of flags, and key events go to handlers that look at the console and
// the top window before acting. OnDeactivate gives the camera and the fog back.
bool ConsoleShown()
{
    const xUi::eDialog* desktop = xUi::GetDesktop();
    const xUi::eDialog* console = desktop ? desktop->GetDialog("console") : nullptr;
    return console != nullptr && console->IsVisible();
}

GUI::LogicWindow* IngameMenu() { return GUI::LogicWindow::Find(Game::Ui::IngameMenuWindow::kWindowName); }

}  // namespace

bool GameStateLevel::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    const bool returning = event == evBackToGame || event == evBack;
    ActivateHelper(returning);
    // Applied after ActivateHelper, which on a fresh entry moves the camera over the castle; in
    // the other order that move would replace the stored view.
    if (const Game::CameraSerializer* stored = Game::CameraSerializer::Get())
        stored->ApplyCamera();
    GameStateMainMenu::StopMenuVideos();
    if (xScene::eScene* scene = xScene::eScene::the; scene != nullptr && !scene->GameMode())
        scene->GameMode(true);
    // A missing player is only reported: the entry carries on and still returns true.
    if (!SetCurrentPlayerForGame())
        xConsole::eWriter(3) << "Can't set current player for game mode. Check kingdoms properties"
                             << xConsole::endl;
    if (!returning)
        Game::Minimap::Instance().RefreshKingdomColours();
    // The level's window: opened with the level, and again when coming back to it.
    if (Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Get())
        window->Show();
    // Both flags are set, not just the first, so an entry made while a second update was still
    // waiting starts again with the first.
    firstUpdatePending = true;
    secondUpdatePending = false;
    return true;
}

void GameStateLevel::FirstUpdate()
{
    GAMESTATES_MEMORY_LINE();
    StdLib::StartupLog group("GameStateLevel::FirstUpdate");
    eEvent(kEventLevelFirstUpdate).Send();
    firstUpdatePending = false;
    secondUpdatePending = true;
    GAMESTATES_MEMORY_LINE();
    group.End();
}

void GameStateLevel::SecondUpdate()
{
    GAMESTATES_MEMORY_LINE();
    StdLib::StartupLog group("GameStateLevel::SecondUpdate");
    eEvent(kEventLevelSecondUpdate).Send();
    secondUpdatePending = false;
    GrantCarriedOverCrowns();
    GAMESTATES_MEMORY_LINE();
    group.End();
}

// Works by what is on top. Over the game window, a press closes a showing message and leaves the
// menu shut; with no message it opens the menu. When the in-game menu itself is on top, the press
// closes it. Under any other window nothing happens.
bool GameStateLevel::OnMenuKey() const
{
    if (ConsoleShown())
        return true;
    if (Game::Ui::IsGameWindowOnTop()) {
        Game::Ui::StdMessagesQueue& messages = Game::Ui::StdMessagesQueue::Instance();
        if (messages.IsShowing())
            messages.CloseCurrent();
        else if (auto* menu = GUI::LogicWindowRegistrator<Game::Ui::IngameMenuWindow>::Get())
            menu->Open();
    } else if (GUI::LogicWindow* menu = IngameMenu(); menu != nullptr && menu->IsTopWindow()) {
        menu->Close();
    }
    return true;
}

bool GameStateLevel::OnConfirmKey() const
{
    Game::Ui::StdMessagesQueue& messages = Game::Ui::StdMessagesQueue::Instance();
    if (!ConsoleShown() && Game::Ui::IsGameWindowOnTop() && messages.IsShowing())
        messages.ClearAll();
    return true;
}

bool GameStateLevel::ReceiveEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case kEventGameFrame:
        // Frame 1 runs FirstUpdate, which sets secondUpdatePending; the else keeps SecondUpdate
        // out of that same frame, so it runs on frame 2. From frame 3 on neither runs until
        // OnActivate arms them again.
        if (firstUpdatePending)
            FirstUpdate();
        else if (secondUpdatePending)
            SecondUpdate();
        return false;
    case kEventKeyMenu:
        // Both key handlers return true on every path, even when the press changed nothing.
        return OnMenuKey();
    case kEventKeyConfirm:
        return OnConfirmKey();
    default:
        return false;
    }
}

void GameStateLevel::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(kEventGameFrame);
    subscription.Subscribe(kEventKeyMenu);
    subscription.Subscribe(kEventKeyConfirm);
    subscription.Subscribe(kEventSelectionOther);
    subscription.Subscribe(kEventSelectionChanged);
}

void GameStateLevel::OnDeactivate()
{
    State::OnDeactivate();
    DeactivateHelper();
}

}  // namespace GameStates
