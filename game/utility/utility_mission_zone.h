#pragma once
// The mission's zone of a name, as the game's settings name zones: an empty
// name names none (not a zone that was given no name).
//
//     if (const xHelper::eZone* ford = Utility::FindMissionZone("ford")) ...
#include "base/string.h"
#include "game/game_api.h"

namespace xHelper {
class eZone;
}

namespace Utility {

// The first mission zone of the name; null for an empty name, without
// mission zones or a zone of that name.
GAME_API const xHelper::eZone* FindMissionZone(const string& name);

}  // namespace Utility
