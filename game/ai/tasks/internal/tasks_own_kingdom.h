#pragma once
// The kingdom a unit's candidate tests look from: the kingdom of its
// nationality, the missing nationality or fatherland reported.
//
//     const Game::Kingdom* kingdom = Game::AI::OwnKingdom(rogue);   // null when reported
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Kingdom;
}

namespace Game::AI {

GAME_LOCAL const Kingdom* OwnKingdom(const xEntity::eEntity* unit);

}  // namespace Game::AI
