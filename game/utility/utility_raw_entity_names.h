#pragma once
// The raw entity descriptions the repository holds under a folder, by name.
//
//     strings names;
//     Utility::GetRawEntityNames("/entity/css/", names);   // "intro", "bridge", ... in repository order
#include "base/string.h"
#include "game/game_api.h"

namespace Utility {

// Appends the name of each description under the folder (ending in "/"):
// a sub-folder by its name, a file directly in it by its name without the
// extension; each name once, in the repository's order.
GAME_API void GetRawEntityNames(const char* folder, strings& names);

}  // namespace Utility
