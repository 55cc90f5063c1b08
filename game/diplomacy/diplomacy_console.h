#pragma once
// The diplomacy's console command "vhDumpDiplomacy" (file name): the HTML
// table of the current scene's relations, written into the profile folder.
// Map scripts run console lines, so the name is a plain file name only.
//
//     xConsole::StaticBase().AtomRegister("vhDumpDiplomacy", &Game::DiplomacyConsole::MakeDumpCommand);
//     Game::DiplomacyConsole::Dump("relations.html");   // <profile>/relations.html
#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game::DiplomacyConsole {

inline constexpr xDebug::eWhere kDumpWhere{"Diplomacy/Diplomacy", 391};

GAME_API xScript::eAtom* MakeDumpCommand();
// Writes the table; a name that is not a plain file name, or a file that
// cannot be made, is reported "Can't create stream " + name.
GAME_API void Dump(const string& file);
// The profile folder's path of a plain file name; empty for any other
// ("", ".", "..", a name with "/" or "\").
GAME_API string DumpPath(const string& file);

}  // namespace Game::DiplomacyConsole
