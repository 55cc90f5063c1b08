// The player statistics keys of the online service.
#include "game/multiplayer/multiplayer_stat_keys.h"

namespace Game::Multiplayer {
namespace {

constexpr int kFirstPlayerStat = 5;
constexpr const char* kPlayerStatKeys[] = {
    "TOTAL_MATCHES_COUNTER", "DISCONNECTS_COUNTER",  "COMPLETE_MATCHES_COUNTER", "DISCONNECT_RATE",
    "CAREER_WINS",           "CAREER_LOSSES",        "ARENA_ELO_RATING_1V1",     "STAT_DAYS_PLAYED",
    "STAT_MONEY_EARNED",     "STAT_HEROES_KILLED",   "STAT_HEROES_LOST",         "STAT_BUILDINGS_KILLED",
    "STAT_BUILDINGS_LOST",   "STAT_MONSTERS_KILLED", "ARENA_ELO_RATING_2V2",     "ARENA_ELO_RATING_FREE_4_ALL",
};

}  // namespace

const char* GetPlayerStatKeyName(int id)
{
    const int index = id - kFirstPlayerStat;
    if (index < 0 || index >= int(sizeof kPlayerStatKeys / sizeof kPlayerStatKeys[0]))
        return "";
    return kPlayerStatKeys[index];
}

}  // namespace Game::Multiplayer
