// What the screen asks of the desktop by default: the window's focus and
// its events.
#include "platform/window.h"
#include "render/device/screen.h"

namespace xRender {

// Without a window nothing else can be in front.
bool eScreenHost::InFront(const xPlatform::eWindow* window) { return window == nullptr || window->HasFocus(); }

void eScreenHost::PumpOne(xPlatform::eWindow*) { xPlatform::eWindow::PumpEvents(1); }

}  // namespace xRender
