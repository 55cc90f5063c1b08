// The GUI mouse driver's button events.
#include "game/guikit/binding/guikit_loom_mouse.h"

#include <cstddef>

#include "game/guikit/guikit_keyboard_interface.h"

namespace Game {
namespace {

constexpr int kDoubleClick = 4;

// The button of an event code; -1 for another.
int ButtonOfDownUp(int code)
{
    if (code == 0x1009 || code == 0x100D)
        return 0;
    if (code == 0x100A || code == 0x100E)
        return 1;
    return -1;
}

}  // namespace

// Update ages a button only when eventThisFrame_ is unset, so a fresh change stays visible for one
// whole update. A click that goes down and up between two updates therefore plays out in turn: the
// first Update leaves KEY_PRESSED, the second takes the waiting KEY_RELEASED from pendingState_,
// the third ages it to KEY_UP.
void GUI_LOOM_Mouse::Transition(int button, int state)
{
    const size_t i = size_t(button);
    const int current = buttonState_[i];
    // The last change has not been seen for an update yet: this one waits.
    if (current == GUI::KEY_PRESSED || current == GUI::KEY_RELEASED) {
        pendingState_[i] = state;
        return;
    }
    buttonState_[i] = state;
    eventThisFrame_[i] = true;
}

void GUI_LOOM_Mouse::SetButtonState(int button, int state)
{
    if (button < 0 || button >= kButtonCount)
        return;
    doubleClick_[size_t(button)] = state == kDoubleClick;
    // A double click skips Transition: the button is held at once, with no KEY_PRESSED before it
    // and no waiting.
    if (state == kDoubleClick) {
        buttonState_[size_t(button)] = GUI::KEY_HELD;
        eventThisFrame_[size_t(button)] = true;
        return;
    }
    Transition(button, state);
}

void GUI_LOOM_Mouse::OnButtonEvent(int code, int flags)
{
    int state;
    // The double-click bit is tested first, so flags 5 (bits 2 and 0) count as a double click, not
    // a press.
    if (flags & 0x4)
        state = kDoubleClick;
    else if (flags & 0x1)
        state = GUI::KEY_PRESSED;
    else if (flags & 0x2)
        state = GUI::KEY_RELEASED;
    else
        return;
    if (code == 0x100)
        SetButtonState(0, state);
    else if (code == 0x200)
        SetButtonState(1, state);
}

void GUI_LOOM_Mouse::OnButtonDown(int code) { DownUp(code, GUI::KEY_PRESSED); }

void GUI_LOOM_Mouse::OnButtonUp(int code) { DownUp(code, GUI::KEY_RELEASED); }

void GUI_LOOM_Mouse::DownUp(int code, int state)
{
    const int button = ButtonOfDownUp(code);
    if (button < 0)
        return;
    // These codes carry no double click, so an earlier mark ends here.
    doubleClick_[size_t(button)] = false;
    Transition(button, state);
}

}  // namespace Game
