// The session's data, the online service's calls and the rated-match
// report, recorded.
#include "game/multiplayer/multiplayer_multiplayer_session.h"

#include <string>

#include "game/multiplayer/internal/multiplayer_session_state.h"

namespace Game::Multiplayer {
namespace {

using Internal::Record;
using Internal::Session;

// Answers the session queries from one shared SessionState and turns the online service's calls
// into lines of text in that state's call list. A few calls, such as SelectKingdom and
// SetClientsTeam, change the state as well as leaving a line. No report is put together: the order
// of the lines in Calls() is all that shows which player, team or key belongs to which section.
const char* Text(ReportResult result) { return result == RESULT_WIN ? "win" : "loss"; }
string Number(int64_t value) { return string(std::to_string(value)); }

}  // namespace

namespace Internal {

SessionState& Session()
{
    // Built at the first call, so static initialisers in other files may use it. PauseGame passes
    // this object's address to both BeginPause and EndPause, so it has to stay one and the same
    // object.
    static SessionState state;
    return state;
}

void Record(const string& call) { Session().calls.push_back(call); }

// Keeps the call list, so the line LeaveSession records just before calling this survives. The
// host seed and the level-loading operation stay too: a following session loads with the same seed
// unless ResetSession clears it.
void EndSession()
{
    SessionState& state = Session();
    state.clients.clear();
    state.card = GameSessionCard();
    state.myClientId = 0;
    state.kingdom.clear();
    // Cancels a pending sync, load or answer; the next Update then raises no event for it.
    state.step = Step::None;
}

}  // namespace Internal

const std::vector<SessionClient>& GetSessionClients() { return Session().clients; }
// The pointer leads into the client vector, so it holds only until the list is replaced or
// cleared, as LanCreateSession, SetSessionClients and EndSession do.
const SessionClient* GetSessionClient(uint32_t clientId)
{
    for (const SessionClient& client : Session().clients)
        if (client.id == clientId)
            return &client;
    return nullptr;
}
// Writable on purpose of the signature: a change to texts[0] made before the load step decides
// which level LoadLevel opens.
GameSessionCard& GetCurrentSessionCard() { return Session().card; }
int32_t OnlineCompetitionRule() { return Session().card.competitionRule; }

void SetClientsTeam(uint32_t clientId, int32_t team)
{
    Record("SetClientsTeam " + Number(clientId) + " " + Number(team));
    // Runs through the whole list, so clients sharing an id all change; an unknown id changes
    // none, though the call is still recorded.
    for (SessionClient& client : Session().clients)
        if (client.id == clientId)
            client.team = team;
}

void SelectKingdom(const string& name)
{
    Record("SelectKingdom " + name);
    Session().kingdom = name;
}
const string& ClientKingdom() { return Session().kingdom; }

void DeinitOnline() { Record("DeinitOnline"); }
void LanActivateLobbyServices(bool on) { Record(on ? "LanActivateLobbyServices 1" : "LanActivateLobbyServices 0"); }
void OnlineActivateLobbyServices(bool on)
{
    Record(on ? "OnlineActivateLobbyServices 1" : "OnlineActivateLobbyServices 0");
}
void LobbyRefreshSessions() { Record("LobbyRefreshSessions"); }
void OnlineCreateSession(const GameSessionCard& card) { Record("OnlineCreateSession " + card.texts[0]); }
void ClientReadyToStartGame() { Record("ClientReadyToStartGame"); }
bool OnlineGetMyStats(const char* table, const char* const* /*keyNames*/, int32_t keyCount)
{
    Record("OnlineGetMyStats " + string(table) + " " + Number(keyCount));
    return false;
}

void OnlineCreateReport(int32_t players, int32_t teams)
{
    Record("OnlineCreateReport " + Number(players) + " " + Number(teams));
}
void OnlineReportBeginGlobalData() { Record("OnlineReportBeginGlobalData"); }
void OnlineReportBeginPlayerData() { Record("OnlineReportBeginPlayerData"); }
void OnlineReportNewPlayer(uint32_t clientId, ReportResult result)
{
    Record("OnlineReportNewPlayer " + Number(clientId) + " " + Text(result));
}
void OnlineReportKey(int32_t key, const string& value) { Record("OnlineReportKey " + Number(key) + " " + value); }
// Goes through the text overload, so a number leaves one line in the same form: key 2 with value
// 12 gives "OnlineReportKey 2 12".
void OnlineReportKey(int32_t key, int64_t value) { OnlineReportKey(key, Number(value)); }
void OnlineReportBeginTeamData() { Record("OnlineReportBeginTeamData"); }
void OnlineReportNewTeam(int32_t team, ReportResult result)
{
    Record("OnlineReportNewTeam " + Number(team) + " " + Text(result));
}
void OnlineSubmitReport() { Record("OnlineSubmitReport"); }

// Leaves the local id alone; a test that needs both sets it through SetMySessionClientID.
void SetSessionClients(std::vector<SessionClient> list) { Session().clients = std::move(list); }
const std::vector<string>& Calls() { return Session().calls; }

void ResetSession()
{
    Internal::EndSession();
    // With no seed held, the next HostSeed() takes a new one from the clock.
    Session().hostSeed.reset();
    Session().calls.clear();
}

}  // namespace Game::Multiplayer
