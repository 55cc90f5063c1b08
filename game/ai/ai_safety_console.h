#pragma once
// The safety field's console commands: "vhDumpSatietyField" (kingdom name,
// file name) writes the kingdom's grid to a file of the profile's
// "safety_dumps" folder; "vhGetSafetyFieldValue" (kingdom name, x, y)
// prints one cell.
//
//     vhDumpSatietyField north north.txt
//     vhGetSafetyFieldValue north 3 4
#include "base/string.h"
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game::SafetyConsole {

GAME_API xScript::eAtom* MakeDumpCommand();
GAME_API xScript::eAtom* MakeValueCommand();

// What the commands do, for their atoms and tests.
GAME_API void Dump(const string& kingdom, const string& file);
GAME_API void PrintValue(const string& kingdom, int x, int y);
// The dump's path: the profile's "safety_dumps/" and the name; empty for a
// name that is not a plain file name ("", "..", "/", "\").
GAME_API string DumpPath(const string& file);

}  // namespace Game::SafetyConsole
