#pragma once
// The kingdom of the player at this machine, by the number the nationality
// extender gives kingdoms; none until the game flow sets it.
//
//     if (Game::EntityNationality::KingdomOf(unit) == Game::GetCurrentPlayerKingdom()) ...
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// The current player's kingdom; `EntityNationality::kNoKingdom` when none.
GAME_API int GetCurrentPlayerKingdom();
// Makes the kingdom the current player's; kNoKingdom for none.
GAME_API void SetCurrentPlayerKingdom(int kingdom);
// The entity belongs to the current player's kingdom (never without one).
GAME_API bool IsOfCurrentPlayer(const xEntity::eEntity* entity);

}  // namespace Game
