#pragma once
// The online competition service's two key tables: the keys a rated match
// is reported under, and the keys of a player's stored statistics. The
// names are the service's own; a look-up answers one of these constant
// texts, never a copy.
//
//     Game::Multiplayer::OnlineReportKey(Game::Multiplayer::KEY_KEY_DAYS_PLAYED, days);
//     const char* key = Game::Multiplayer::GetPlayerStatKeyName(5);   // "TOTAL_MATCHES_COUNTER"
#include <cstdint>
#include <span>

#include "game/game_api.h"

namespace Game::Multiplayer {

// The match report's keys.
enum MatchReportKey : int32_t {
    KEY_ARENA_GAMETYPE_1V1 = 1,
    KEY_KEY_DAYS_PLAYED = 2,
    KEY_KEY_MONEY_EARNED = 3,
    KEY_KEY_HEROES_KILLED = 4,
    KEY_KEY_HEROES_LOST = 5,
    KEY_KEY_BUILDINGS_KILLED = 6,
    KEY_KEY_BUILDINGS_LOST = 7,
    KEY_KEY_MONSTERS_KILLED = 8,
    KEY_ARENA_GAMETYPE_2V2 = 9,
    KEY_ARENA_GAMETYPE_FREE_4_ALL = 10,
    ARENA_FFA_PLACE = 11,
};

// The player statistics' keys, 5 to 20.
enum PlayerStatKey : int32_t {
    TOTAL_MATCHES_COUNTER = 5,
    DISCONNECTS_COUNTER = 6,
    COMPLETE_MATCHES_COUNTER = 7,
    DISCONNECT_RATE = 8,
    CAREER_WINS = 9,
    CAREER_LOSSES = 10,
    ARENA_ELO_RATING_1V1 = 11,
    STAT_DAYS_PLAYED = 12,
    STAT_MONEY_EARNED = 13,
    STAT_HEROES_KILLED = 14,
    STAT_HEROES_LOST = 15,
    STAT_BUILDINGS_KILLED = 16,
    STAT_BUILDINGS_LOST = 17,
    STAT_MONSTERS_KILLED = 18,
    ARENA_ELO_RATING_2V2 = 19,
    ARENA_ELO_RATING_FREE_4_ALL = 20,
};

// One key of a table: its id and its name.
struct StatKey {
    int32_t id;
    const char* name;
};

// The match report's keys, ids 1 to 11 in order.
GAME_API std::span<const StatKey> MatchReportKeys();
// The player statistics' keys, ids 5 to 20 in order.
GAME_API std::span<const StatKey> PlayerStatKeys();
// The player statistics key's name for ids 5 to 20; "" for any other id.
GAME_API const char* GetPlayerStatKeyName(int32_t id);

}  // namespace Game::Multiplayer
