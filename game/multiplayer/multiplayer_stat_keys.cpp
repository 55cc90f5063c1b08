// The online service's key tables, as the service names its keys.
#include "game/multiplayer/multiplayer_stat_keys.h"

#include <iterator>

namespace Game::Multiplayer {
namespace {

// Two constant tables pair ids with key names; callers get either table whole as a span, or one
// player statistic's name by its id. The id ranges overlap, so an id means something only together
// with its table: 5 is KEY_KEY_HEROES_LOST here but TOTAL_MATCHES_COUNTER among the player
// statistics. The tables are static, so the spans and names stay valid while the program runs.
constexpr StatKey kMatchReportKeys[] = {
    {KEY_ARENA_GAMETYPE_1V1, "KEY_ARENA_GAMETYPE_1V1"},
    {KEY_KEY_DAYS_PLAYED, "KEY_KEY_DAYS_PLAYED"},
    {KEY_KEY_MONEY_EARNED, "KEY_KEY_MONEY_EARNED"},
    {KEY_KEY_HEROES_KILLED, "KEY_KEY_HEROES_KILLED"},
    {KEY_KEY_HEROES_LOST, "KEY_KEY_HEROES_LOST"},
    {KEY_KEY_BUILDINGS_KILLED, "KEY_KEY_BUILDINGS_KILLED"},
    {KEY_KEY_BUILDINGS_LOST, "KEY_KEY_BUILDINGS_LOST"},
    {KEY_KEY_MONSTERS_KILLED, "KEY_KEY_MONSTERS_KILLED"},
    {KEY_ARENA_GAMETYPE_2V2, "KEY_ARENA_GAMETYPE_2V2"},
    {KEY_ARENA_GAMETYPE_FREE_4_ALL, "KEY_ARENA_GAMETYPE_FREE_4_ALL"},
    {ARENA_FFA_PLACE, "ARENA_FFA_PLACE"},
};

// Rows must keep the enum's order without gaps, since GetPlayerStatKeyName indexes by position and
// never compares ids.
constexpr StatKey kPlayerStatKeys[] = {
    {TOTAL_MATCHES_COUNTER, "TOTAL_MATCHES_COUNTER"},
    {DISCONNECTS_COUNTER, "DISCONNECTS_COUNTER"},
    {COMPLETE_MATCHES_COUNTER, "COMPLETE_MATCHES_COUNTER"},
    {DISCONNECT_RATE, "DISCONNECT_RATE"},
    {CAREER_WINS, "CAREER_WINS"},
    {CAREER_LOSSES, "CAREER_LOSSES"},
    {ARENA_ELO_RATING_1V1, "ARENA_ELO_RATING_1V1"},
    {STAT_DAYS_PLAYED, "STAT_DAYS_PLAYED"},
    {STAT_MONEY_EARNED, "STAT_MONEY_EARNED"},
    {STAT_HEROES_KILLED, "STAT_HEROES_KILLED"},
    {STAT_HEROES_LOST, "STAT_HEROES_LOST"},
    {STAT_BUILDINGS_KILLED, "STAT_BUILDINGS_KILLED"},
    {STAT_BUILDINGS_LOST, "STAT_BUILDINGS_LOST"},
    {STAT_MONSTERS_KILLED, "STAT_MONSTERS_KILLED"},
    {ARENA_ELO_RATING_2V2, "ARENA_ELO_RATING_2V2"},
    {ARENA_ELO_RATING_FREE_4_ALL, "ARENA_ELO_RATING_FREE_4_ALL"},
};

constexpr int32_t kFirstPlayerStat = TOTAL_MATCHES_COUNTER;

}  // namespace

std::span<const StatKey> MatchReportKeys() { return kMatchReportKeys; }

std::span<const StatKey> PlayerStatKeys() { return kPlayerStatKeys; }

const char* GetPlayerStatKeyName(int32_t id)
{
    // Ids are contiguous from the first key, so the id is the index.
    const int64_t index = int64_t(id) - kFirstPlayerStat;
    // Id 4 gives -1 and id 21 gives 16, the table's size, so both answer "". The 64-bit
    // subtraction keeps even the lowest int32_t from overflowing.
    if (index < 0 || index >= int64_t(std::size(kPlayerStatKeys)))
        return "";
    // Id 7 gives index 2, "COMPLETE_MATCHES_COUNTER".
    return kPlayerStatKeys[index].name;
}

}  // namespace Game::Multiplayer
