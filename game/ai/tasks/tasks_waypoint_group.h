#pragma once
// Where the waypoint tasks begin: the first waypoint of a group.
//
//     const xHelper::eRemapableId start = Game::AI::SelectWaypointGroup("North");   // group "north"
#include "base/string.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "scene/helper/helper_remapable_id.h"

namespace Game::AI {

// The id of the current scene's first waypoint, in id order, whose group is
// the name lower-cased and interned; the empty id when none is.
GAME_API xHelper::eRemapableId SelectWaypointGroup(const string& group);
// The group's first waypoint into waypoint; for a group that no waypoint
// carries the text (its "%1%" the group) goes to the console and the
// waypoint stays.
GAME_API void SelectWaypointGroup(const string& group, const char* notFound, xHelper::eRemapableId& waypoint);
// The ground position (x, y) of the current scene's waypoint of the id;
// false when it does not exist.
GAME_API bool WaypointGround(const xHelper::eRemapableId& id, Vec2& at);

}  // namespace Game::AI
