#pragma once
// The mouse among the engine's input devices, as the game's screens find it.
//
//     if (xHid::eMouse* mouse = Game::FindMouseDevice()) ...
#include "game/game_api.h"

namespace xHid {
class eMouse;
}

namespace Game {

// The mouse registered last, or null.
GAME_API xHid::eMouse* FindMouseDevice();

}  // namespace Game
