#pragma once
// The choice list of the scene's buildings that a selector accepts, under
// the selector's names: what a mission parameter naming one building
// offers.
//
//     Utility::EntitiesSelectorTraits selector;   // a checker, a name modifier
//     xRix::eBrowseItems items;
//     Game::GetSelectedBuildings(items, &selector, xRix::eItemsDefault);   // "mill", "gate_tower"
#include "game/game_api.h"
#include "rix/value_info.h"

namespace Game {

// The building observer's buildings, in its order, that the selector (an
// Utility::EntitiesSelectorTraits) accepts; nothing without a selector or
// an observer.
GAME_API void GetSelectedBuildings(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
