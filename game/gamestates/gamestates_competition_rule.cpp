// The competition rule a session's players can keep.
#include <set>

#include "base/event_value.h"
#include "game/gamestates/gamestates_after_match_manager.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"

namespace Game {
namespace {

// Event 7100044: a system line of the in-game chat, data one text.
constexpr uint32_t kEventChatSystemLine = 7100044;

// The card is the session's own, held by reference, so the zero stays in it and later calls of
// ValidateCompetitionRule() return at once.
void RefuseRating(Multiplayer::GameSessionCard& card)
{
    card.competitionRule = 0;
    string text = "#uiWrongPlayersForCompetition";
    eEventValue<string> data(&text);
    eEvent(kEventChatSystemLine, &data).Send();
}

}  // namespace

void ValidateCompetitionRule()
{
    Multiplayer::GameSessionCard& card = Multiplayer::GetCurrentSessionCard();
    if (card.competitionRule == 0)
        return;
    const std::vector<Multiplayer::SessionClient>& clients = Multiplayer::GetSessionClients();
    const size_t count = clients.size();
    if (count == 0 || count > 4) {
        RefuseRating(card);
        return;
    }
    // Three players get rule 3 whatever their teams are.
    if (count == 3) {
        card.competitionRule = 3;
        return;
    }
    // The set counts distinct teams. Two players on two teams give rule 1, four split as 1, 1, 2,
    // 2 give rule 2, and 1, 2, 3, 3 give rule 3. A lone player, or players all on one team, are
    // refused.
    std::set<int32_t> teams;
    for (const Multiplayer::SessionClient& client : clients)
        teams.insert(client.Team());
    if (teams.size() < 2)
        RefuseRating(card);
    else if (teams.size() > 2)
        card.competitionRule = 3;
    else
        card.competitionRule = count == 2 ? 1 : 2;
}

}  // namespace Game
