#pragma once
// The GUI's frame step, once per frame once the GUI is set up: a changed
// screen (width, height or full-screen) reaches the GUI first, then the
// GUI updates. The paint step then has the render binding draw the GUI's
// windows into its render cache, which the screen's GUI operations draw.
//
//     Game::RenderGUI(frameSeconds);
//     Game::PaintGUI();                  // before the screen is drawn
#include "game/game_api.h"

namespace Game {

// Nothing before InitGUI.
GAME_API void RenderGUI(float dt);
// The render binding's frame; nothing before InitGUI.
GAME_API void PaintGUI();

}  // namespace Game
