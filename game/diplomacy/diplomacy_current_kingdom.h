#pragma once
// Whether an entity belongs to the player at this machine: its fatherland
// is the current player's.
//
//     if (Game::IsOfCurrentPlayer(unit)) Game::Ui::SelectEntity(unit, 2, 2, false);
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// The entity's fatherland is the current player's (never without a current
// player, a fatherland or a nationality).
GAME_API bool IsOfCurrentPlayer(const xEntity::eEntity* entity);

}  // namespace Game
