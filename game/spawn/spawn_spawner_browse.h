#pragma once
// The choice lists of the spawner extender's editor properties and of the
// mission-script parameters that name spawners. Each appends to the list.
//
//     xRix::eBrowseItems items;
//     Game::GetSpawnProgramNames(items, nullptr, xRix::eItemsDefault);   // "wolves", "bears" ...
#include "game/game_api.h"
#include "rix/value_info.h"

namespace Game {

// The names of the mission collection's programs, in its order.
GAME_API void GetSpawnProgramNames(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// The names of the global database's programs.
GAME_API void GetGlobalSpawnProgramNames(xRix::eBrowseItems& list, const void* selector,
                                         xRix::eGetItemsReason reason);

namespace TriggerSystem {

// The names of the observed buildings that spawn, from their name
// extenders.
GAME_API void GetEntitySpawners(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// The raw building kinds whose prototype spawns.
GAME_API void GetSpawnerNames(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace TriggerSystem
}  // namespace Game
