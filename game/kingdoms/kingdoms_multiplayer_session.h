#pragma once
// The session side of the null multiplayer layer: the session's clients and
// its card (with the competition rule), the online service's shutdown, and
// the rated-match report. No session exists unless a test sets one; every
// call is recorded in order and does nothing else.
//
//     Game::Multiplayer::SetSessionClients({{1, 1}, {2, 2}});   // tests
//     Game::Multiplayer::GetCurrentSessionCard().competitionRule = 1;
//     Game::Multiplayer::OnlineReportNewPlayer(1, Game::Multiplayer::RESULT_WIN);
//     Game::Multiplayer::Calls();   // {"OnlineReportNewPlayer 1 win"}
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace Game::Multiplayer {

// One client of the session: its id and its team (0: none).
struct SessionClient {
    uint32_t id = 0;
    int32_t team = 0;
    int32_t Team() const { return team; }
};

// What the host carries to every client; here the competition rule only:
// 0 not rated, 1 one against one, 2 two against two, 3 free for all.
struct GameSessionCard {
    int32_t competitionRule = 0;
};

enum ReportResult { RESULT_WIN, RESULT_LOSS };

// The session's clients; none here.
GAME_API const std::vector<SessionClient>& GetSessionClients();
// The card of the current session.
GAME_API GameSessionCard& GetCurrentSessionCard();
// The current card's competition rule.
GAME_API int32_t OnlineCompetitionRule();
// The client's team is changed.
GAME_API void SetClientsTeam(uint32_t clientId, int32_t team);
// Leaves the session; shuts the online service down.
GAME_API void LeaveSession();
GAME_API void DeinitOnline();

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
// session, the card and the calls.
GAME_API void SetSessionClients(std::vector<SessionClient> clients);
GAME_API void SetMySessionClientID(uint32_t id);
GAME_API const std::vector<string>& Calls();
GAME_API void ResetSession();

}  // namespace Game::Multiplayer
