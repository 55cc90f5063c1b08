#pragma once
// The engine group of the game's console commands (saves, entities, the
// camera, the repository and dumps), entered in one fixed order with the
// crowd action's factory entry before "vhSpawnCrowd".
//
//     Game::RegisterEngineCommands();   // from Game::RegisterAll
//     // console: {vhEntitesCount}  ->  "12 entities "
#include <span>

#include "game/game_api.h"
#include "game/utility/utility_console_commands.h"

namespace Game {

// One row of the table: a console command, or (make null) the entry of the
// user action of that class name into the user-action factory.
using EngineCommandRow = Utility::ConsoleCommand;

// The rows in registration order.
GAME_API std::span<const EngineCommandRow> EngineCommandRows();
// Enters every row, in order, on the first call; the factory entry lives
// until the program ends.
GAME_API void RegisterEngineCommands();

}  // namespace Game
