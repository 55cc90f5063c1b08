#pragma once
// The root dialog as the input sees it: the application's desktop answers
// what the input devices hold (shift state, keys, pointer, buttons, sticks,
// triggers) and takes the input events routed to it. The free queries ask
// the installed desktop and answer nothing without one.
//
//     class eMyDesktop : public xUi::eDesktop { uint32_t ShiftState() const override { ... } ... };
//     xUi::InstallDesktop(&desktop);
//     if (xUi::ShiftState() & xUi::kShift) ...
#include <cstdint>

#include <memory>

#include "base/point2.h"
#include "geometry/vec2.h"
#include "ui/dialog.h"
#include "ui/ui_api.h"

namespace xUi {

namespace xInput {
class eEvent;
}

// Shift-state bits.
constexpr uint32_t kShift = 0x1000000;
constexpr uint32_t kCtrl = 0x2000000;
constexpr uint32_t kAlt = 0x4000000;

class UI_API eDesktop : public eDialog {
public:
    // The events it listens to once made: 11017 the screen resized, 12041
    // a dialog's modal state changed, 18 the main window's activity.
    static constexpr uint32_t kEventScreenResized = 11017;
    static constexpr uint32_t kEventActivity = 18;

    explicit eDesktop(eDialog* parent = nullptr);
    ~eDesktop() override;

    // The screen's size; listens to 11017, 12041 and 18. A new size sends
    // 12050.
    void Create() override;
    // A key before the dialogs see it; true consumes it. The base consumes
    // nothing (it has no drag that Esc would cancel).
    virtual bool PreProcessKeydown(xInput::eEvent& event);
    // The desktop's events: 11017 takes the screen's size again, 12041
    // brings a dialog made modal to the top.
    virtual void OnDesktopEvent(uint32_t id, const void* data);

    // What the input devices hold.
    virtual uint32_t ShiftState() const = 0;
    virtual bool KeyPressed(uint8_t code) const = 0;
    virtual ePoint2Generic<int> MousePosition() const = 0;
    // Bits 0x100 left, 0x200 right, 0x400 middle ...
    virtual uint32_t MouseButtons() const = 0;
    // Sticks in -1 to 1, triggers (left in x, right in y) in 0 to 1.
    virtual Vec2 GamepadLeftStickPosition(int pad) const = 0;
    virtual Vec2 GamepadRightStickPosition(int pad) const = 0;
    virtual Vec2 GamepadTriggerValues(int pad) const = 0;

    // A key down or double press: PreProcessKeydown, then OnKeyDown of its
    // dialog (a mouse button's: the mouse focus; a key's: the keyboard
    // focus), then the binding of its code and shift state, searched from
    // the topmost dialog down to the desktop itself. A release goes to its
    // dialog's OnKeyUp.
    virtual void OnKeyInput(xInput::eEvent& event);
    // To the mouse focus: OnMouse, then OnMouseMove for a motion, OnKeyDown
    // for a button's press, OnKeyUp for its release; a motion
    // on the outermost pixels sends 12048 with the push, one at least 5
    // pixels inside every edge 12022.
    virtual void OnMouseInput(xInput::eEvent& event);
    // The notches to the mouse focus's OnScroll.
    virtual void OnScrollInput(xInput::eEvent& event);

private:
    class eListener;
    std::unique_ptr<eListener> listener_;
};

// The installed root dialog when it is a desktop; null otherwise.
UI_API eDesktop* InputDesktop();

UI_API uint32_t ShiftState();
UI_API ePoint2Generic<int> MousePosition();
// The pointer moved, or what tells where it is changed, outside the events
// that say so: the queries ask the desktop again even amid a mouse event.
UI_API void MouseMoved();
UI_API uint32_t MouseButtons();
UI_API Vec2 GamepadLeftStickPosition(int pad);
UI_API Vec2 GamepadRightStickPosition(int pad);
UI_API Vec2 GamepadTriggerValues(int pad);

}  // namespace xUi
