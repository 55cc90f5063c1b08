#pragma once
// The leaves of the multiplayer part of the tree: the lobbies, the server
// creation, the session lobbies, the online statistics, and the four roles
// of a session (random synchronisation, loading, waiting for the clients,
// the game) for each of the local-network and online servers and clients.
// They are thin: they call the multiplayer layer, which raises the events
// that move the tree, and open the road's windows. The local-network lobby
// starts the layer the first time it is entered; the game states set the
// level up for play and give it back when left.
//
//     auto* lobby = new GameStates::GameStateLanLobby(path);
#include <cstdint>

#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_init_helpers.h"
#include "game/gamestates/gamestates_plain_state.h"
#include "game/gamestates/gamestates_state.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"

namespace GameStates {

// The selection events of the HUD, left unhandled by the online games.
constexpr uint32_t kEventSelectionChanged = 7000280;
constexpr uint32_t kEventSelectionOther = 7000283;

// The user content's resource name and the scene-manager mode of a session's level.
constexpr const char* kUserContentResource = "@/user_content/";
constexpr uint32_t kSessionLevelOperation = 33;

// The layer's start: the profile's name, the build checksum (a CRC-32 of
// the version text and the build date), the user content's resource and
// folder, the version text and the options factory; then the level
// operation 33.
GAME_API void StartMultiplayerLayer();
// The windows closed for a session's load.
GAME_API void CloseWindowsForLoad();

// A leaf whose entry makes one call after its line.
template <void (*Call)(), uint32_t... Ids>
class CallingState : public PlainState<Ids...> {
public:
    using PlainState<Ids...>::PlainState;
    bool OnActivate(eEvent& event) override
    {
        State::OnActivate(event);
        Call();
        return true;
    }
};

#define GAMESTATES_CALLING_STATE(Name, Call)               \
    class GAME_API Name : public CallingState<Call> {      \
    public:                                                \
        using CallingState::CallingState;                  \
    }

// Menu media, the layer started once, the session left and destroyed, the
// online service shut down, the lobby services on, the lobby window in its
// local-network form; leaving turns the services off.
class GAME_API GameStateLanLobby : public PlainState<> {
public:
    using PlainState::PlainState;
    bool OnActivate(eEvent& event) override;
    void OnDeactivate() override;
};

// Menu media, the session left and destroyed; entered from the multiplayer
// menu (evOnlineGame) it ends the layer's work and shows the login window,
// otherwise the lobby window in its online form; leaving turns the online
// lobby services off.
class GAME_API GameStateOnlineLobby : public PlainState<> {
public:
    using PlainState::PlainState;
    bool OnActivate(eEvent& event) override;
    void OnDeactivate() override;
};

// Shows the online statistics window.
class GAME_API GameStateOnlineStatistics : public PlainState<> {
public:
    using PlainState::PlainState;
    bool OnActivate(eEvent& event) override;
};

// Shows the wait box ("#uiWait", "#uiWait_title"), whose cancel raises
// evBack with an empty text; leaving closes it.
class GAME_API GameStateLanCreateServer : public PlainState<> {
public:
    using PlainState::PlainState;
    bool OnActivate(eEvent& event) override;
    void OnDeactivate() override;
};

// A session from the card the activating event carries.
class GAME_API GameStateLanSessionLobbyServer : public PlainState<> {
public:
    using PlainState::PlainState;
    bool OnActivate(eEvent& event) override;
};
class GAME_API GameStateOnlineSessionLobbyServer : public PlainState<> {
public:
    using PlainState::PlainState;
    bool OnActivate(eEvent& event) override;
};

GAMESTATES_PLAIN_STATE(GameStateOnlineCreateServer);
GAMESTATES_PLAIN_STATE(GameStateLanSessionLobbyClient);
GAMESTATES_PLAIN_STATE(GameStateOnlineSessionLobbyClient);

GAMESTATES_PLAIN_STATE(GameStateLanSyncRandomServer);
GAMESTATES_PLAIN_STATE(GameStateLanSyncRandomClient);
GAMESTATES_PLAIN_STATE(GameStateOnlineSyncRandomServer);
GAMESTATES_PLAIN_STATE(GameStateOnlineSyncRandomClient);
GAMESTATES_CALLING_STATE(GameStateLanLoadGameServer, &CloseWindowsForLoad);
GAMESTATES_CALLING_STATE(GameStateLanLoadGameClient, &CloseWindowsForLoad);
GAMESTATES_PLAIN_STATE(GameStateOnlineLoadGameServer);
GAMESTATES_CALLING_STATE(GameStateOnlineLoadGameClient, &CloseWindowsForLoad);
GAMESTATES_CALLING_STATE(GameStateLanWaitClientsServer, &Game::Multiplayer::LanWaitClientsServer);
GAMESTATES_CALLING_STATE(GameStateLanWaitClientsClient, &Game::Multiplayer::LanWaitClientsClient);
GAMESTATES_CALLING_STATE(GameStateOnlineWaitClientsServer, &Game::Multiplayer::OnlineWaitClientsServer);
GAMESTATES_CALLING_STATE(GameStateOnlineWaitClientsClient, &Game::Multiplayer::OnlineWaitClientsClient);

#undef GAMESTATES_CALLING_STATE

// A session's game: entered, the windows close, the scene is in game mode,
// the workspace in its playing form, the fog on, the camera control
// current at its default position, (online) the competition rule checked,
// then the level's first update (7000079, data the activating event).
// Left: the sound channels reset (31), the workspace back, the fog off;
// the camera control stays current.
class GAME_API GameStateSessionGame : public State, public GameStateCameraInitHelper {
public:
    GameStateSessionGame(const string& name, bool online) : State(name), online_(online) {}
    bool OnActivate(eEvent& event) override;
    void OnDeactivate() override;
    bool ReceiveEvent(eEvent&) override { return false; }
    void SubscribeEvents(EventSubscription& subscription) override;

private:
    bool online_;
    GameStateForOfWarInitHelper fog_;
};

#define GAMESTATES_SESSION_GAME(Name, online)                                  \
    class GAME_API Name : public GameStateSessionGame {                      \
    public:                                                                  \
        explicit Name(const string& name) : GameStateSessionGame(name, online) {} \
    }

GAMESTATES_SESSION_GAME(GameStateLanGameServer, false);
GAMESTATES_SESSION_GAME(GameStateLanGameClient, false);
GAMESTATES_SESSION_GAME(GameStateOnlineGameServer, true);
GAMESTATES_SESSION_GAME(GameStateOnlineGameClient, true);

#undef GAMESTATES_SESSION_GAME

}  // namespace GameStates
