#pragma once
// The GUI binding's registrations, in one ordered table: its console
// values.
//
//     Game::RegisterGui();                          // from Game::RegisterAll
//     if (Game::ProgramCursorWanted()) xUi::xCursor::Show(1);
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterGui();
// The console value "vhprogramCursor": the program shows its own cursor
// once started; off by default.
GAME_API bool ProgramCursorWanted();

}  // namespace Game
