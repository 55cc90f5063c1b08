#pragma once
// Zones whose area is a concave polygon are not allowed in the lists that
// building placement and the autofog test against: dropped with a line
// each on the console.
//
//     Utility::DropConcaveZones(zones);   // "Concave (yellow) prohibited zone ford deleted ..."
#include "game/game_api.h"

namespace xHelper {
class eZones;
}

namespace Utility {

// Deletes every concave zone of the list, each with the line "Concave
// (yellow) prohibited zone <name> deleted to avoid application crash"
// unless told to keep quiet.
GAME_API void DropConcaveZones(xHelper::eZones& zones, bool report = true);

}  // namespace Utility
