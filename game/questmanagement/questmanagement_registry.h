#pragma once
// The registrations of the missions' interface, in one ordered table.
//
//     Game::RegisterQuestManagement();      // from the game's start-up function
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterQuestManagement();

}  // namespace Game
