// The GUI binding's mouse driver.
#include "game/gui/gui_loom_mouse.h"

#include <cmath>

#include "render/device/screen.h"

namespace Game {

namespace {

// The program's one driver, hidden here.
GUI_LOOM_Mouse driver;

}  // namespace

GUI_LOOM_Mouse& GUI_LOOM_Mouse::Instance() { return driver; }

void GUI_LOOM_Mouse::CentreOnScreen()
{
    const ePoint2Generic<int>& size = xRender::screen.Size();
    const ePoint2Generic<int> centre{int(std::lround(size.x * 0.5)), int(std::lround(size.y * 0.5))};
    position_ = centre;
    positionF_ = {float(centre.x), float(centre.y)};
}

void GUI_LOOM_Mouse::LockPosition(bool lock)
{
    if (lock && !locked_)
        held_ = position_;
    locked_ = lock;
}

}  // namespace Game
