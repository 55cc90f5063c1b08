#pragma once
// The GUI's frame step, once per frame once the GUI is set up: a changed
// screen (width, height or full-screen) reaches the GUI first, then the
// GUI updates. Drawing is the render binding's.
//
//     Game::RenderGUI(frameSeconds);
#include "game/game_api.h"

namespace Game {

// Nothing before InitGUI.
GAME_API void RenderGUI(float dt);

}  // namespace Game
