#pragma once
// Names lower-cased before every tag or key look-up of the game's AI.
//
//     eTag wanted(Utility::ToLower(name));    // "WALK" -> "walk"
#include "base/string.h"
#include "game/game_api.h"

namespace Utility {

// A copy with its ASCII capitals lower-cased, whatever the locale; bytes
// above 127 stay as they are.
GAME_API string ToLower(const string& text);

}  // namespace Utility
