#pragma once
// Console commands entered from a table of names and the functions that
// make their atoms, as each group's start-up registers them.
//
//     constexpr Utility::ConsoleCommand kCommands[] = {{"vhSoundDuck", &MakeSoundDuckCommand}};
//     Utility::RegisterConsoleCommands(kCommands);
#include <span>

#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Utility {

struct ConsoleCommand {
    const char* name;
    xScript::eAtom* (*make)();
};

// Enters each command into the console, in the table's order.
GAME_API void RegisterConsoleCommands(std::span<const ConsoleCommand> commands);

}  // namespace Utility
