// The game's GUI keyboard and mouse drivers: one each, made on first use.
#include "game/guikit/binding/guikit_loom_keyboard.h"
#include "game/guikit/binding/guikit_loom_mouse.h"

namespace Game {

GUI_LOOM_Keyboard& GUI_LOOM_Keyboard::Instance()
{
    static GUI_LOOM_Keyboard keyboard;
    return keyboard;
}

GUI_LOOM_Mouse& GUI_LOOM_Mouse::Instance()
{
    static GUI_LOOM_Mouse mouse;
    return mouse;
}

}  // namespace Game
