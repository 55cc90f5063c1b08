#pragma once
// Reading the decoration table from a loaded document, apart from opening
// its file: the file's loader and the fuzz target of its reader use it.
#include "game/game_api.h"

namespace DXML {
class Node;
}

namespace Game::xInternal {

// The document's units replace the table. Faults of the document are
// reported and reading stops there; what was read stays.
GAME_API void ReadUnitDecour(const DXML::Node& root);

}  // namespace Game::xInternal
