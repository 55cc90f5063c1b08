#pragma once
// The global spell library: the spells the game knows (at most 50), built
// once at engine start from "/gameData/magic/spells.xml".
//
//     Game::InitGlobalSpellLibrary();     // reported: can not load "/gameData/magic/spells.xml"
//     if (Game::GlobalSpellLibrary().Has("fireball")) ...
#include "game/game_api.h"
#include "game/xml/xml_name_list.h"

namespace Game {

inline constexpr int kMaxSpells = 50;
inline constexpr const char* kSpellsFile = "/gameData/magic/spells.xml";

// Builds the library anew from the spells' file; a file that does not
// load is reported ("can not load \"<file>\"") and leaves it empty.
GAME_API void InitGlobalSpellLibrary();
// The library; empty until it is built.
GAME_API const DXML::NameList& GlobalSpellLibrary();

}  // namespace Game
