#pragma once
// The console's sound tuning: "snd_updatesPerSec" (how often per second the
// sound manager asks the audibility anew: the number, at least 1, and a
// console line "snd_updatesPerSec: <value>") and "vhSound2DMaxCount" (a
// count of ambient sounds kept for the editor page; nothing in the game
// reads it).
//
//     snd_updatesPerSec 0       -> "snd_updatesPerSec: 1"
//     vhSound2DMaxCount 5       -> Game::Sound::Sound2DMaxCount() == 5
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game::Sound {

// The value "vhSound2DMaxCount" set last; 3 at start.
GAME_API int Sound2DMaxCount();
GAME_API xScript::eAtom* MakeUpdatesPerSecCommand();
GAME_API xScript::eAtom* MakeSound2DMaxCountCommand();

}  // namespace Game::Sound
