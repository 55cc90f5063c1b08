// The front end's simple screens.
#include "game/gamestates/gamestates_front_end_states.h"

#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gui/gui_flow_windows.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_window_stack.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"

namespace GameStates {
namespace {

// The options over a running level.
bool GameWindowOpen()
{
    // Shows one window for each front-end screen when its state is entered, after
    // State::OnActivate has run. Windows are looked up at the moment of use, and one that is not
    // found is skipped while the activation still answers true. The multiplayer and options states
    // also have work on exit, done before State::OnDeactivate.
    const GUI::LogicWindow* window = GUI::LogicWindow::Find(Game::Ui::MainGameWindow::kWindowName);
    return window != nullptr && window->IsOpened();
}

void CloseWindow(const char* name)
{
    if (GUI::LogicWindow* window = GUI::LogicWindow::Find(name))
        window->Close();
}

}  // namespace

bool GameStateSelectMultiplayerType::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    GameStateMainMenu::StartMenuMedia();
    // Has to come before the menu is opened, or the menu would be closed along with the rest.
    Game::Ui::CloseAllWindows(true);
    if (auto* menu = GUI::LogicWindowRegistrator<Game::Ui::MultiplayerMenuWindow>::Get())
        menu->Open();
    Game::Multiplayer::DeinitOnline();
    return true;
}

void GameStateSelectMultiplayerType::OnDeactivate()
{
    CloseWindow(Game::Ui::MultiplayerMenuWindow::kWindowName);
    State::OnDeactivate();
}

bool GameStateProfile::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    // From the main menu, evProfiles gives Show(false) and evCampaignNewSelectProfile gives
    // Show(true).
    if (auto* profiles = GUI::LogicWindowRegistrator<Game::Ui::ProfilesWindow>::Get())
        profiles->Show(event == evCampaignNewSelectProfile);
    return true;
}

bool GameStateOptions::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    if (GameWindowOpen())
        GameStateForOfWarInitHelper::ActivateHelper(false);
    if (auto* options = GUI::LogicWindowRegistrator<Game::Ui::OptionsWindow>::Get())
        options->Open();
    return true;
}

void GameStateOptions::OnDeactivate()
{
    // Asked anew, not remembered from OnActivate: the helper's two calls pair up when the game
    // window is open at both moments.
    if (GameWindowOpen())
        GameStateForOfWarInitHelper::DeactivateHelper();
    State::OnDeactivate();
}

bool GameStateCredits::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    if (auto* credits = GUI::LogicWindowRegistrator<Game::Ui::CreditsWindow>::Get())
        credits->Open();
    return true;
}

}  // namespace GameStates
