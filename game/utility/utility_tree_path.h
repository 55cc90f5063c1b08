#pragma once
// Keys made of parts separated by "/" as places in a tree control and
// back: "menu/start" is the leaf start in the folder menu; a key that is
// empty or ends with "/" names a folder.
//
//     xUi::eTreePath path = Utility::SplitPath("menu/start");   // {"menu", "start"}, a leaf
//     Utility::JoinPath(path);                                   // "menu/start"
#include "base/string.h"
#include "game/game_api.h"
#include "ui/tree.h"

namespace Utility {

// The parts of the key between its "/"s, empty ones kept.
GAME_API xUi::eTreePath SplitPath(const string& key);
// The parts joined, "/" after each one that does not end with it; for a
// leaf the last "/" is dropped again.
GAME_API string JoinPath(const xUi::eTreePath& path);

}  // namespace Utility
