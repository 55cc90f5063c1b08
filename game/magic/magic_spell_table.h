#pragma once
// The spells of the game (at most 50), read once at start-up from
// "/gameData/magic/spells.xml" together with the cost ranges, and the
// mission editor's browse lists of their names.
//
//     Game::Magic::InitMagic();                        // errors reported, the game goes on
//     for (const Game::Magic::Spell& spell : Game::Magic::Spells()) ...
//     if (Game::Magic::IsSpellInvention("Alchemy")) ...  // some spell needs it
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/magic/magic_spell.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "rix/value_info.h"

namespace DXML {
class Node;
}

namespace Game::Magic {

inline constexpr size_t kMaxSpells = 50;
inline constexpr const char* kSpellsFile = "/gameData/magic/spells.xml";

using SpellTable = StackArray<Spell, kMaxSpells>;

// The process's table, empty until loaded.
GAME_API SpellTable& Spells();

// The table anew from the file; a file that does not load is reported
// ("can not load \"<file>\"") and leaves the table empty. A block's
// missing or mistyped value throws the XML library's error, the spells
// read before it kept.
GAME_API void LoadSpells();
// The table anew from a root's "spells" children: a 51st is reported and
// refused, a nameless one reported and kept. Throws as LoadSpells.
GAME_API void BuildSpells(const DXML::Node& root);
// The start-up step: the spells, then the cost ranges of the same file;
// every error reported, none stopping the game.
GAME_API void InitMagic();

// Some spell needs the invention of the (lower-cased) text.
GAME_API bool IsSpellInvention(const string& invention);
// The names in table order: every spell, the point spells (area 0), the
// area spells, the special spells.
GAME_API void GetAllSpellNames(std::vector<string>& names);
GAME_API void GetPointSpellNames(std::vector<string>& names);
GAME_API void GetAreaSpellNames(std::vector<string>& names);
GAME_API void GetSpecialSpellNames(std::vector<string>& names);
// The mission editor's list of every spell's name, in table order.
GAME_API void GetSpells(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// The same of the spells cast on one target (area 0), and of those cast on
// an area.
GAME_API void GetUnitSpells(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void GetZoneSpells(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
// The regal artefacts: the special spells' names, in table order.
GAME_API void GetRegalSpells(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game::Magic
