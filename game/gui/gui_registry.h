#pragma once
// The GUI binding's registrations at start-up, in one ordered table: its
// console values, and the user actions the player's orders on the screen
// hand over, by their class names.
//
//     Game::RegisterGui();                          // from Game::RegisterAll, once
//     if (Game::ProgramCursorWanted()) xUi::xCursor::Show(1);
#include "game/game_api.h"

namespace Game {

// Registers the console values and the windows' user actions; later calls
// do nothing.
GAME_API void RegisterGui();
// The console value "vhprogramCursor": the program shows its own cursor
// once started; off by default.
GAME_API bool ProgramCursorWanted();

}  // namespace Game
