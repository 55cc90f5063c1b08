#pragma once
// The online service's key names of a player's stored statistics, by id.
//
//     const char* key = Game::Multiplayer::GetPlayerStatKeyName(5);   // "TOTAL_MATCHES_COUNTER"
#include "game/game_api.h"

namespace Game::Multiplayer {

// The key name of ids 5 to 20 (a constant text of the program); "" for any
// other id.
GAME_API const char* GetPlayerStatKeyName(int id);

}  // namespace Game::Multiplayer
