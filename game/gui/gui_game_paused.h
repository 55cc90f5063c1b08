#pragma once
// Whether the game stands paused by the player: the main game window's pauser
// sets it (never in a multiplayer game); the frame's render rule reads it.
//
//     if (Game::Ui::g_gamePaused) ...
#include "game/game_api.h"

namespace Game::Ui {

GAME_API extern bool g_gamePaused;

}  // namespace Game::Ui
