// The GUI binding's mouse driver.
#include "game/gui/gui_loom_mouse.h"

namespace Game {

namespace {

// The program's one driver, hidden here.
GUI_LOOM_Mouse driver;

}  // namespace

GUI_LOOM_Mouse& GUI_LOOM_Mouse::Instance() { return driver; }

void GUI_LOOM_Mouse::LockPosition(bool lock)
{
    if (lock && !locked_)
        held_ = position_;
    locked_ = lock;
}

}  // namespace Game
