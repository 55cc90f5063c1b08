#pragma once
// How units walk a waypoint group: the mode of a waypoint order, shown and
// stored by name, carried by scripts as its number.
//
//     Game::AI::Functional::SetWaypoint walk(zone, "north_road", Game::AI::ultra_agressive);
//     ChoiceRow(Game::AI::kWaypointTaskTypes, 2)->name;   // "ultra_agressive"
#include <cstdint>

#include "base/named_enum.h"
#include "game/game_api.h"

namespace Game::AI {

// 0 timid, 1 bold, 2 bold and forced.
enum WaypointTaskType : int32_t { pacific = 0, aggressive = 1, ultra_agressive = 2 };

// The modes by name, in their order.
GAME_API extern const xEnumWithNames::eItem kWaypointTaskTypes[];

}  // namespace Game::AI
