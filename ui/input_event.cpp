// A ui input event's stamp and its way to the desktop.
#include "ui/input_event.h"

#include "ui/desktop.h"
#include "ui/internal/ui_root.h"

namespace xUi::xInput {

eEvent::eEvent(uint32_t type) : shiftState(ShiftState()), type(type) {}

void eEvent::Process()
{
    // Also null when the installed root is no desktop; the event is then dropped.
    eDesktop* desktop = xInternal::inputRoot;
    if (desktop == nullptr)
        return;
    switch (type) {
    case kKey:
    case kGamepadKey:
        desktop->OnKeyInput(*this);
        break;
    case kMouse:
        desktop->OnMouseInput(*this);
        break;
    case kWheel:
        desktop->OnScrollInput(*this);
        break;
    case kGamepadAxis: {
        // For an axis event, first holds the pad's index. The data lives on this stack frame, so a
        // receiver must not keep its address after Send.
        const eGamepadAxisData data(code, first);
        ::eEvent(kEventGamepadAxis, &data).Send();
        break;
    }
    default:
        break;
    }
}

}  // namespace xUi::xInput
