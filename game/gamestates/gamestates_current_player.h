#pragma once
// Making sure the game has a current player when a level starts: a
// simulated player ("simulated_player_" and the kingdom's name) for the
// kingdom given, or for the first kingdom a human plays. The program
// exports SetCurrentPlayer under that name.
//
//     if (!SetCurrentPlayerForGame())
//         xConsole::eWriter(3) << "Can't set current player for game mode. Check kingdoms properties"
//                              << xConsole::endl;
//     SetCurrentPlayer("north");   // the kingdom a session gives this client
#include "base/string.h"
#include "game/game_api.h"

// True when the scene has a current player, or one was made for the
// kingdom of the name; false for no such kingdom or no scene.
GAME_API bool SetCurrentPlayer(const string& kingdomName);
// True when the scene has a current player, or one was made for the first
// kingdom flagged "humanplayer"; false when there is none.
GAME_API bool SetCurrentPlayerForGame();
