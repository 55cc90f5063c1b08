// The null layer's session and report, recorded.
#include "game/kingdoms/kingdoms_multiplayer_session.h"

#include <algorithm>

#include <string>

namespace Game::Multiplayer {
namespace {

// Keeps a session's clients, its card and an ordered log of calls in variables shared by all the
// functions below. The session, service and report functions append one line with their name and
// arguments; SetClientsTeam also changes the clients. Reading or setting the clients, the card or
// the log leaves no line, so Calls shows just the actions. ResetSession empties all three, so one
// use does not see the calls of the one before.
std::vector<SessionClient> clients;
GameSessionCard card;
std::vector<string> calls;

const char* Text(ReportResult result) { return result == RESULT_WIN ? "win" : "loss"; }
string Number(int64_t value) { return string(std::to_string(value)); }

void Record(const string& call) { calls.push_back(call); }

}  // namespace

const std::vector<SessionClient>& GetSessionClients() { return clients; }
// The reference is writable: a rule stored through it is what OnlineCompetitionRule returns next.
GameSessionCard& GetCurrentSessionCard() { return card; }
int32_t OnlineCompetitionRule() { return card.competitionRule; }

void SetClientsTeam(uint32_t clientId, int32_t team)
{
    // Recorded even when no client has the id. The loop does not stop at a match, so entries
    // sharing an id all change team.
    Record("SetClientsTeam " + Number(clientId) + " " + Number(team));
    for (SessionClient& client : clients)
        if (client.id == clientId)
            client.team = team;
}

void LeaveSession() { Record("LeaveSession"); }
void DeinitOnline() { Record("DeinitOnline"); }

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
// Goes through the text overload, so key 11 with the number 5 or the text "5" gives the same line,
// "OnlineReportKey 11 5".
void OnlineReportKey(int32_t key, int64_t value) { OnlineReportKey(key, Number(value)); }
void OnlineReportBeginTeamData() { Record("OnlineReportBeginTeamData"); }
void OnlineReportNewTeam(int32_t team, ReportResult result)
{
    Record("OnlineReportNewTeam " + Number(team) + " " + Text(result));
}
void OnlineSubmitReport() { Record("OnlineSubmitReport"); }

// Replaces the whole list. A reference from GetSessionClients then shows the new clients, but
// iterators into the old ones are invalid.
void SetSessionClients(std::vector<SessionClient> list) { clients = std::move(list); }
const std::vector<string>& Calls() { return calls; }

void ResetSession()
{
    clients.clear();
    card = GameSessionCard();
    calls.clear();
    // The local id is not one of the variables above, so it is put back through its setter.
    SetMySessionClientID(0);
}

}  // namespace Game::Multiplayer
