#pragma once
// The GUI's input driver over the engine's devices: the game's keyboard and
// mouse drivers, read by the GUI application each frame.
//
//     static Game::GUI_LOOM_InputDriver input(&Game::GUI_LOOM_Keyboard::Instance(), &Game::GUI_LOOM_Mouse::Instance());
//     GUI::DriversRegistry::Instance().RegisterInputDriver("Vh_Input", &input);
#include "game/game_api.h"
#include "game/guikit/binding/guikit_loom_keyboard.h"
#include "game/guikit/binding/guikit_loom_mouse.h"
#include "game/guikit/guikit_input_driver.h"

namespace Game {

class GAME_API GUI_LOOM_InputDriver : public GUI::InputDriverInterface {
public:
    // Neither is owned.
    GUI_LOOM_InputDriver(GUI_LOOM_Keyboard* keyboard, GUI_LOOM_Mouse* mouse) : InputDriverInterface(keyboard, mouse) {}
};

}  // namespace Game
