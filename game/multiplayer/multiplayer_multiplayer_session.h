#pragma once
// The session side of the multiplayer layer, with one peer: a local
// session whose host is this machine's client (id 1, team 0) and its only
// member; the road from the session lobby through the seed, the level's
// load and the waits, each next state event raised on the next Update; the
// online service's calls and the rated-match report, which are recorded in
// order and do nothing else.
//
//     Game::Multiplayer::GameSessionCard card;
//     card.texts[0] = "map1:mis";
//     Game::Multiplayer::LanCreateSession(card);        // host and sole member
//     Game::Multiplayer::StartMultiplayerGame(&options); // evStartMultiplayerGame
//     Game::Multiplayer::Update(16, 0.016f);            // seeded, then evDone
//     Game::Multiplayer::Update(16, 0.016f);            // the level loaded, evWaitUsers
//     Game::Multiplayer::LanWaitClientsServer();
//     Game::Multiplayer::Update(16, 0.016f);            // evDone
//     Game::Multiplayer::Calls();                       // {"LanCreateSession", ...}
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_multiplayer.h"

namespace Game::Multiplayer {

// One client of the session: its id and its team (0: none).
struct SessionClient {
    uint32_t id = 0;
    int32_t team = 0;
    int32_t Team() const { return team; }
};

// What the host carries to every client: the session's id, three texts (the
// first names the level, "map:mission"), a number and the competition rule
// (0 not rated, 1 one against one, 2 two against two, 3 free for all).
struct GameSessionCard {
    string guid;
    string texts[3];
    int32_t value = 0;
    int32_t competitionRule = 0;
};

enum ReportResult { RESULT_WIN, RESULT_LOSS };

// The session's clients; none outside a session.
GAME_API const std::vector<SessionClient>& GetSessionClients();
// The client of the id, or null.
GAME_API const SessionClient* GetSessionClient(uint32_t clientId);
// The card of the current session.
GAME_API GameSessionCard& GetCurrentSessionCard();
// The current card's competition rule.
GAME_API int32_t OnlineCompetitionRule();
// The client's team is changed.
GAME_API void SetClientsTeam(uint32_t clientId, int32_t team);
// Leaves the session; ends it; shuts the online service down.
GAME_API void LeaveSession();
GAME_API void DestroySession();
GAME_API void DeinitOnline();

// The lobbies' services and their session lists: recorded.
GAME_API void LanActivateLobbyServices(bool on);
GAME_API void OnlineActivateLobbyServices(bool on);
GAME_API void LobbyRefreshSessions();
// A local session from the card: the local client (id 1, team 0) is its
// host and sole member. The online form is recorded and makes none.
GAME_API void LanCreateSession(const GameSessionCard& card);
GAME_API void OnlineCreateSession(const GameSessionCard& card);
// The waits for the clients: every client is in, so evDone follows on the
// next Update.
GAME_API void LanWaitClientsServer();
GAME_API void LanWaitClientsClient();
GAME_API void OnlineWaitClientsServer();
GAME_API void OnlineWaitClientsClient();
// The kingdom this machine's player plays; empty until selected.
GAME_API void SelectKingdom(const string& name);
GAME_API const string& ClientKingdom();
GAME_API void ClientReadyToStartGame();
// The host's options go to every client (here read back through the
// factory and applied), then evStartMultiplayerGame; the caller frees the
// options. On the next Update the synced generator takes the host's seed
// and evDone follows; on the one after, the card's level loads with the
// level-loading operation and evWaitUsers follows.
GAME_API void StartMultiplayerGame(const GameOptions* options);
// The scene-manager mode a session's level loads with.
GAME_API void SetManagerOperationForLevelLoading(uint32_t operation);
// Tests: the host's seed in place of one from the clock (cleared by
// ResetSession).
GAME_API void SetHostSeed(uint32_t seed);
// Pauses or resumes the scene's quant control.
GAME_API void PauseGame(bool pause);
// The line goes to every client, this one included: event 7100033.
GAME_API void ChatMessage(const string& text);
// The online statistics of the player: none here.
GAME_API bool OnlineGetMyStats(const char* table, const char* const* keyNames, int32_t keyCount);

// The rated-match report, call by call.
GAME_API void OnlineCreateReport(int32_t players, int32_t teams);
GAME_API void OnlineReportBeginGlobalData();
GAME_API void OnlineReportBeginPlayerData();
GAME_API void OnlineReportNewPlayer(uint32_t clientId, ReportResult result);
GAME_API void OnlineReportKey(int32_t key, const string& value);
GAME_API void OnlineReportKey(int32_t key, int64_t value);
GAME_API void OnlineReportBeginTeamData();
GAME_API void OnlineReportNewTeam(int32_t team, ReportResult result);
GAME_API void OnlineSubmitReport();

// Tests: the session's clients and the local id; the calls made, each as
// its name and arguments ("OnlineReportKey 11 1t2"); Reset forgets the
// session, the card, the kingdom, the road's step and the calls.
GAME_API void SetSessionClients(std::vector<SessionClient> clients);
GAME_API void SetMySessionClientID(uint32_t id);
GAME_API const std::vector<string>& Calls();
GAME_API void ResetSession();

}  // namespace Game::Multiplayer
