// Moving the mouse's pointer.
#include "app/hid_mouse.h"

#include "app/internal/hid_window.h"
#include "platform/input.h"
#include "ui/desktop.h"

namespace xHid {

void eMouse::SetPosition(const ePoint2Generic<int>& point)
{
    // Stored first, so that the next poll, comparing the pointer with position_, does not report
    // this jump as motion.
    position_ = point;
    xUi::MouseMoved();
    if (xPlatform::eWindow* window = xInternal::InputWindow())
        xPlatform::SetCursorPos(window, point.x, point.y);
}

}  // namespace xHid
