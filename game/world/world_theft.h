#pragma once
// A thief's work on a victim's purses: whether an entity carries gold at
// all, and the theft that empties them into the thief's hands.
//
//     if (Game::CarriedGold(tavern))
//         Game::Theft(rogue, tavern);   // the gold is the rogue's, "theft" over its head
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// Whether the entity's purses hold more than 0 gold: a unit's two cash
// cards, a building's cash machine (which keeps one account for both
// kinds of card); false for any other entity.
GAME_API bool CarriedGold(const xEntity::eEntity* entity);
// Empties the victim's purses; when they held more than 0 the thief loots
// it, plays its reply "theft" and shows the effect "theft" at its bone
// "head_fx_point", and the answer is true.
GAME_API bool Theft(xEntity::eEntity* thief, xEntity::eEntity* victim);

}  // namespace Game
