#pragma once
// The GUI's counter of what holds the player's camera: while it is not
// zero, the player cannot move the camera.
//
//     Game::GuiSceneCounter::Set(1);    // a window grabs the scene
#include "game/game_api.h"

namespace Game {

class GAME_API GuiSceneCounter {
public:
    static int Get();
    static void Set(int count);
};

}  // namespace Game
