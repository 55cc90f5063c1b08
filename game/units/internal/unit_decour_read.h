#pragma once
// Reading the decoration table from a loaded document, apart from opening
// its file: the file's loader and the fuzz target of its reader use it.
#include "game/game_api.h"

namespace DXML {
class Node;
}

namespace Game::xInternal {

// The document replaces the three tables. An empty node and an element
// with a missing or mistyped value are reported, and reading goes on with
// the next element.
GAME_API void ReadUnitDecour(const DXML::Node& root);

}  // namespace Game::xInternal
