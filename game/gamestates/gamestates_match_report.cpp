// The rated-match report.
#include "game/gamestates/internal/gamestates_match_report.h"

#include <algorithm>

#include "game/gui/gui_multiplayer_fraction.h"
#include "game/multiplayer/multiplayer_stat_keys.h"
#include "game/sceneextenders/sceneextenders_game_statistic.h"

namespace GameStates {
namespace {

using Game::Multiplayer::RESULT_LOSS;
using Game::Multiplayer::RESULT_WIN;
using Game::Multiplayer::SessionClient;

// The statistics keys of the report.
using enum Game::Multiplayer::MatchReportKey;
constexpr int32_t kFreeForAll = 3;

// A client missing from the list counts as team 0, the same as a client without a team, so
// ReportMatch can take the highest team without a separate test.
int32_t TeamOf(const std::vector<SessionClient>& clients, uint32_t id)
{
    const auto found = std::find_if(clients.begin(), clients.end(), [id](const SessionClient& c) { return c.id == id; });
    return found == clients.end() ? 0 : found->Team();
}

// "1" or "2", with "t" and the number sharing the place when more than one does.
string PlaceText(bool won, int32_t sharing)
{
    // One winner against three losers gives "1" for the winner and "2t3" for each loser.
    string text = won ? "1" : "2";
    if (sharing > 1)
        text += "t" + string(std::to_string(sharing));
    return text;
}

void ReportStatistic(const Game::KingdomStatistic& record)
{
    using Game::Multiplayer::OnlineReportKey;
    // Zero values are left out of the report, so a key that is absent stands for a count of 0.
    const auto key = [](int32_t id, int64_t value) {
        if (value != 0)
            OnlineReportKey(id, value);
    };
    key(KEY_KEY_DAYS_PLAYED, record.days_count);
    key(KEY_KEY_MONEY_EARNED, int64_t(record.money_count));
    key(KEY_KEY_BUILDINGS_KILLED, record.enemy_buildings);
    key(KEY_KEY_BUILDINGS_LOST, record.player_buildings);
    key(KEY_KEY_HEROES_KILLED, record.enemy_heroes);
    key(KEY_KEY_HEROES_LOST, record.player_heroes);
    key(KEY_KEY_MONSTERS_KILLED, record.monsters);
}

// Everything sent after OnlineReportNewPlayer belongs to that player, so the keys must follow it
// and the players must be reported one at a time.
void ReportPlayer(uint32_t client, uint32_t result, int32_t rule, const string& place)
{
    namespace Mp = Game::Multiplayer;
    const Game::Ui::KingdomPlayer* player = Game::Ui::MultiplayerFractionWindow::FindPlayer(client);
    const eTag kingdom = player ? player->kingdom : eTag();
    const Game::GameStatistic* statistic = Game::GameStatistic::Get();
    // Without statistics or a record for the kingdom the player is still reported, with the result
    // and game type but no counts.
    const Game::KingdomStatistic* record = statistic ? statistic->Find(kingdom) : nullptr;
    if (rule == kFreeForAll)
        Mp::SetClientsTeam(client, 0);
    // Any verdict other than 0 is a loss here, which agrees with how ReportMatch counts the
    // losers.
    Mp::OnlineReportNewPlayer(client, result != 0 ? RESULT_LOSS : RESULT_WIN);
    Mp::OnlineReportKey(KEY_ARENA_GAMETYPE_1V1, string(rule == 1 ? "1" : "0"));
    Mp::OnlineReportKey(KEY_ARENA_GAMETYPE_2V2, string(rule == 2 ? "1" : "0"));
    Mp::OnlineReportKey(KEY_ARENA_GAMETYPE_FREE_4_ALL, string(rule == kFreeForAll ? "1" : "0"));
    if (!place.empty())
        Mp::OnlineReportKey(ARENA_FFA_PLACE, place);
    if (record != nullptr)
        ReportStatistic(*record);
}

// The first verdict of 0 or 1 decides: a win in team 1, or a loss in
// another team, makes team 1 the winner.
bool TeamOneWon(const std::vector<std::pair<uint32_t, uint32_t>>& results, const std::vector<SessionClient>& clients)
{
    for (const auto& [client, result] : results) {
        // Verdicts above 1 say nothing about the teams, so the search goes on to the next client.
        if (result > 1)
            continue;
        const bool inTeamOne = TeamOf(clients, client) == 1;
        // The two flags agree when team 1 won: a loss (1) in team 2 compares false with false and
        // gives true, while a loss in team 1 compares false with true and gives false.
        return (result == 0) == inTeamOne;
    }
    return false;
}

}  // namespace

int32_t ReportMatch(const std::vector<std::pair<uint32_t, uint32_t>>& results,
                    const std::vector<SessionClient>& clients)
{
    namespace Mp = Game::Multiplayer;
    // Only clients with a result count towards the highest team number; others in the client list
    // are ignored.
    int32_t teams = 0;
    for (const auto& [client, result] : results)
        teams = std::max(teams, TeamOf(clients, client));
    int32_t rule = Mp::OnlineCompetitionRule();
    // The team rules need team numbers of 1 and 2. Highest team 2 keeps the rule; highest team 0
    // or 3 turns the match into a free-for-all reported with no teams. Rule 0 is left as it is.
    if (rule != 0 && (teams == 0 || teams > 2)) {
        rule = kFreeForAll;
        teams = 0;
    }
    // Rule 0 sends nothing, and the caller sees it by the returned 0.
    if (rule == 0)
        return rule;
    // The report is built in sequence: created with its player and team counts, then global,
    // player and team data, then submitted.
    Mp::OnlineCreateReport(int32_t(results.size()), teams);
    Mp::OnlineReportBeginGlobalData();
    Mp::OnlineReportBeginPlayerData();
    const auto winners = int32_t(std::count_if(results.begin(), results.end(), [](const auto& p) { return p.second == 0; }));
    const int32_t losers = int32_t(results.size()) - winners;
    for (const auto& [client, result] : results) {
        // All winners share place 1 and all others place 2; outside a free-for-all the empty text
        // makes ReportPlayer leave the place key out.
        const string place = rule == kFreeForAll ? PlaceText(result == 0, result == 0 ? winners : losers) : string();
        ReportPlayer(client, result, rule, place);
    }
    Mp::OnlineReportBeginTeamData();
    if (rule != kFreeForAll) {
        const bool teamOne = TeamOneWon(results, clients);
        Mp::OnlineReportNewTeam(1, teamOne ? RESULT_WIN : RESULT_LOSS);
        Mp::OnlineReportNewTeam(2, teamOne ? RESULT_LOSS : RESULT_WIN);
    }
    Mp::OnlineSubmitReport();
    // The rule actually used, which can be 3 although the competition rule was another.
    return rule;
}

}  // namespace GameStates
