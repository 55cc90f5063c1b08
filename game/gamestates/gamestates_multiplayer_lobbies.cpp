// The multiplayer road's lobbies, server creation and session lobbies, and
// the layer's start from the local-network lobby.
#include <cstring>

#include "advanced/crc.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gamestates/gamestates_multiplayer_states.h"
#include "game/gamestates/gamestates_version.h"
#include "game/gui/gui_multiplayer_windows.h"
#include "game/gui/gui_window_stack.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/user/user_profile_manager.h"
#include "game/world/world_multiplayer_game_options.h"
#include "io/folders.h"

namespace GameStates {
namespace {

namespace Mp = Game::Multiplayer;

// The callers test the result for null, and a state is entered even when its window is not there.
template <class Window>
Window* Get()
{
    return GUI::LogicWindowRegistrator<Window>::Get();
}

// One CRC runs over both texts in turn, so a change in either the version or the build date gives
// another checksum. The order of the two calls is part of the value.
uint32_t BuildChecksum(const string& version)
{
    eCRC crc;
    crc.Calculate(version.data(), version.size());
    const char* build = GetBuildDate();
    crc.Calculate(build, std::strlen(build));
    return crc.Value();
}

// The card the session lobby was entered with; an empty one without.
Mp::GameSessionCard CarriedCard(const eEvent& event)
{
    // An event with no data, with data of another type or with a null value gives the empty card.
    // The card is returned by value, so it does not depend on the event's lifetime.
    if (const auto* data = dynamic_cast<const eEventValue<Mp::GameSessionCard>*>(event.Data()))
        if (data->value != nullptr)
            return *data->value;
    return Mp::GameSessionCard();
}

}  // namespace

void StartMultiplayerLayer()
{
    Game::Application& application = Game::Application::Instance();
    const ProfileManager* profiles = application.GetProfileManager();
    // Without a profile manager the layer starts with an empty player name.
    const string player = profiles != nullptr ? profiles->GetActiveProfileName() : string();
    const string folder = string(xIo::ProfilePath()) + "/user_content";
    Mp::Init(player, BuildChecksum(application.Version()), kUserContentResource, folder, application.Version(),
             new Game::MultiplayerGameOptionsFactory);
    Mp::SetManagerOperationForLevelLoading(kSessionLevelOperation);
}

// CallingState takes a function without parameters as its template argument, so this wrapper fixes
// the flag of CloseAllWindows.
void CloseWindowsForLoad() { Game::Ui::CloseAllWindows(false); }

bool GameStateLanLobby::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    GameStateMainMenu::StartMenuMedia();
    // The lobby is entered again after games and other menus, so the layer is started only when it
    // is not running. It must be up before the session and lobby calls below.
    if (!Mp::Initialized())
        StartMultiplayerLayer();
    // A session left over from an earlier game or from the online road is ended before the
    // local-network services go on.
    Mp::LeaveSession();
    Mp::DestroySession();
    Mp::DeinitOnline();
    Mp::LanActivateLobbyServices(true);
    if (auto* lobby = Get<Game::Ui::MultiplayerLobbyWindow>())
        lobby->Show(false, 0);
    return true;
}

void GameStateLanLobby::OnDeactivate()
{
    Mp::LanActivateLobbyServices(false);
    State::OnDeactivate();
}

bool GameStateOnlineLobby::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    GameStateMainMenu::StartMenuMedia();
    Mp::LeaveSession();
    Mp::DestroySession();
    // Only the way in from the multiplayer menu needs a login; a return by another event, such as
    // from a game, goes straight to the lobby window.
    if (event == evOnlineGame) {
        // The session calls above come before this, while the layer may still be running.
        if (Mp::Initialized())
            Mp::Done();
        if (auto* login = Get<Game::Ui::InternetLoginWindow>())
            login->Show();
    } else if (auto* lobby = Get<Game::Ui::MultiplayerLobbyWindow>()) {
        lobby->Show(true, 0);
    }
    return true;
}

void GameStateOnlineLobby::OnDeactivate()
{
    // Turned off here whichever window the entry showed; OnActivate itself does not turn them on.
    Mp::OnlineActivateLobbyServices(false);
    State::OnDeactivate();
}

bool GameStateOnlineStatistics::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    if (auto* statistics = Get<Game::Ui::InternetStatisticsWindow>())
        statistics->Show();
    return true;
}

bool GameStateLanCreateServer::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    // The cancel function captures nothing, so it does not depend on this state object when the
    // box calls it later.
    if (auto* wait = Get<Game::Ui::SysWaitWindow>())
        wait->Show("#uiWait", "#uiWait_title", [] {
            string reason;
            // The data points to the local text, which therefore has to live until Send returns.
            eEventValue<string> data(&reason);
            eEvent(evBack, &data).Send();
        });
    return true;
}

void GameStateLanCreateServer::OnDeactivate()
{
    // Leaving by any event closes the box, not only the cancel.
    if (auto* wait = Get<Game::Ui::SysWaitWindow>())
        wait->Close();
    State::OnDeactivate();
}

bool GameStateLanSessionLobbyServer::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    // The base activation comes first, so the state is entered before the layer can raise events
    // about the new session. An event without a card still creates a session, from an empty card.
    Mp::LanCreateSession(CarriedCard(event));
    return true;
}

bool GameStateOnlineSessionLobbyServer::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    // Works as the local-network state does, but through the online service.
    Mp::OnlineCreateSession(CarriedCard(event));
    return true;
}

}  // namespace GameStates
