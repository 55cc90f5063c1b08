// The desktop's input queries, asked through the installed root dialog.
#include "ui/desktop.h"

namespace xUi {

void eDesktop::OnKeyInput(xInput::eEvent&) {}

void eDesktop::OnMouseInput(xInput::eEvent&) {}

void eDesktop::OnScrollInput(xInput::eEvent&) {}

uint32_t ShiftState()
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->ShiftState() : 0;
}

ePoint2Generic<int> MousePosition()
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->MousePosition() : ePoint2Generic<int>{};
}

uint32_t MouseButtons()
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->MouseButtons() : 0;
}

Vec2 GamepadLeftStickPosition(int pad)
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->GamepadLeftStickPosition(pad) : Vec2(0, 0);
}

Vec2 GamepadRightStickPosition(int pad)
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->GamepadRightStickPosition(pad) : Vec2(0, 0);
}

Vec2 GamepadTriggerValues(int pad)
{
    const eDesktop* desktop = InputDesktop();
    return desktop != nullptr ? desktop->GamepadTriggerValues(pad) : Vec2(0, 0);
}

}  // namespace xUi
