// What the screen asks of the desktop by default.
#include "render/screen.h"

namespace xRender {

// Without a window nothing else can be in front.
bool eScreenHost::InFront(const xPlatform::eWindow* window) { return window == nullptr; }

void eScreenHost::PumpOne(xPlatform::eWindow*) {}

}  // namespace xRender
