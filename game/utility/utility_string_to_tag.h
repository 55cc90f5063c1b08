#pragma once
// A text's tag through the global tag cache.
//
//     eTag name = Utility::StringToTag("Plough");   // "plough"
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Utility {

// Lower-cased; the empty text gives the empty tag, a new name enters the cache.
GAME_API eTag StringToTag(const string& text);

}  // namespace Utility
