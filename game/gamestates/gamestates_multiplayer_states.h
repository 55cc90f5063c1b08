#pragma once
// The leaves of the multiplayer part of the tree: the lobbies, the server
// creation, the session lobbies, the online statistics, and the four roles
// of a session (random synchronisation, loading, waiting for the clients,
// the game) for each of the local-network and online servers and clients.
// For now each writes its lines; the game states subscribe the frame (and
// the online ones the two selection events, which they leave unhandled).
//
//     auto* lobby = new GameStates::GameStateLanLobby(path);
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_plain_state.h"

namespace GameStates {

// The selection events of the HUD, left unhandled.
constexpr uint32_t kEventSelectionChanged = 7000280;
constexpr uint32_t kEventSelectionOther = 7000283;

GAMESTATES_PLAIN_STATE(GameStateLanLobby);
GAMESTATES_PLAIN_STATE(GameStateOnlineLobby);
GAMESTATES_PLAIN_STATE(GameStateOnlineStatistics);
GAMESTATES_PLAIN_STATE(GameStateLanCreateServer);
GAMESTATES_PLAIN_STATE(GameStateOnlineCreateServer);
GAMESTATES_PLAIN_STATE(GameStateLanSessionLobbyServer);
GAMESTATES_PLAIN_STATE(GameStateOnlineSessionLobbyServer);
GAMESTATES_PLAIN_STATE(GameStateLanSessionLobbyClient);
GAMESTATES_PLAIN_STATE(GameStateOnlineSessionLobbyClient);

GAMESTATES_PLAIN_STATE(GameStateLanSyncRandomServer);
GAMESTATES_PLAIN_STATE(GameStateLanSyncRandomClient);
GAMESTATES_PLAIN_STATE(GameStateOnlineSyncRandomServer);
GAMESTATES_PLAIN_STATE(GameStateOnlineSyncRandomClient);
GAMESTATES_PLAIN_STATE(GameStateLanLoadGameServer);
GAMESTATES_PLAIN_STATE(GameStateLanLoadGameClient);
GAMESTATES_PLAIN_STATE(GameStateOnlineLoadGameServer);
GAMESTATES_PLAIN_STATE(GameStateOnlineLoadGameClient);
GAMESTATES_PLAIN_STATE(GameStateLanWaitClientsServer);
GAMESTATES_PLAIN_STATE(GameStateLanWaitClientsClient);
GAMESTATES_PLAIN_STATE(GameStateOnlineWaitClientsServer);
GAMESTATES_PLAIN_STATE(GameStateOnlineWaitClientsClient);
GAMESTATES_PLAIN_STATE(GameStateLanGameServer, kEventGameFrame);
GAMESTATES_PLAIN_STATE(GameStateLanGameClient, kEventGameFrame);
GAMESTATES_PLAIN_STATE(GameStateOnlineGameServer, kEventGameFrame, kEventSelectionOther, kEventSelectionChanged);
GAMESTATES_PLAIN_STATE(GameStateOnlineGameClient, kEventGameFrame, kEventSelectionOther, kEventSelectionChanged);

}  // namespace GameStates
