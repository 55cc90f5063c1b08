#pragma once
// Where the waypoint tasks begin: the first waypoint of a group.
//
//     const xHelper::eRemapableId start = Game::AI::SelectWaypointGroup("North");   // group "north"
#include "base/string.h"
#include "game/game_api.h"
#include "scene/helper/helper_remapable_id.h"

namespace Game::AI {

// The id of the current scene's first waypoint, in id order, whose group is
// the name lower-cased and interned; the empty id when none is.
GAME_API xHelper::eRemapableId SelectWaypointGroup(const string& group);

}  // namespace Game::AI
