#pragma once
// The input driver: the keyboard and the mouse that the framework reads,
// reset and locked together.
//
//     GUI::InputDriverInterface& input = GUI::DriversRegistry::Instance().GetInputDriver();
//     input.SetLocked(true);       // every key and button query answers false
#include "game/game_api.h"
#include "game/guikit/guikit_keyboard_interface.h"
#include "game/guikit/guikit_mouse_interface.h"

namespace GUI {

class GAME_API InputDriverInterface {
public:
    // Neither is owned.
    InputDriverInterface(KeyboardInterface* keyboard, MouseInterface* mouse) : keyboard_(keyboard), mouse_(mouse) {}
    virtual ~InputDriverInterface();

    KeyboardInterface* GetKeyboard() const { return keyboard_; }
    MouseInterface* GetMouse() const { return mouse_; }
    // Every key up, no last keys, every button up.
    void ResetAll();
    // Locks or unlocks both; unlocking also frees the buttons and the wheel.
    void SetLocked(bool locked);

protected:
    KeyboardInterface* keyboard_;
    MouseInterface* mouse_;
};

}  // namespace GUI
