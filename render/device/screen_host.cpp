// What the screen asks of the desktop by default: the window's focus, its
// events and its display's gamma ramp.
#include "platform/window.h"
#include "render/device/gamma_control.h"
#include "render/device/screen.h"

namespace xRender {

// Without a window nothing else can be in front.
bool eScreenHost::InFront(const xPlatform::eWindow* window) { return window == nullptr || window->HasFocus(); }

void eScreenHost::PumpOne(xPlatform::eWindow*) { xPlatform::eWindow::PumpEvents(1); }

void eScreenHost::SetGammaRamp(xPlatform::eWindow* window, const eGammaRamp& ramp)
{
    if (window != nullptr)
        window->SetGammaRamp(ramp.red.data(), ramp.green.data(), ramp.blue.data());
}

}  // namespace xRender
