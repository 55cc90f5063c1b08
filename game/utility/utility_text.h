#pragma once
// Names lower-cased before every tag or key look-up of the game's AI, and
// the level suffix of a name.
//
//     eTag wanted(Utility::ToLower(name));    // "WALK" -> "walk"
//     Game::GetLevelFromName("door_p_l1");    // 1
//     Game::NormalizedName("Units\\Wolf");     // "units/wolf"
#include "base/string.h"
#include "game/game_api.h"

namespace Utility {

// A copy with its ASCII capitals lower-cased, whatever the locale; bytes
// above 127 stay as they are.
GAME_API string ToLower(const string& text);

}  // namespace Utility

namespace Game {

// The level suffix of a bone or entity name: the digit after the first
// "_l", or 0 when there is none or no digit follows it ("gate_l2" 2,
// "wall_left" 0).
GAME_API int GetLevelFromName(const string& name);
// A copy lower-cased as ToLower, with every '\\' turned into '/'.
GAME_API string NormalizedName(const string& name);

}  // namespace Game
