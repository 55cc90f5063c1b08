// The GUI's mouse driver: position, game-pad cursor, movement and wheel.
#include "game/guikit/binding/guikit_loom_mouse.h"

#include <cstddef>

#include "game/guikit/guikit_keyboard_interface.h"

#include <cmath>

#include "app/hid_devices.h"
#include "app/hid_gamepad.h"
#include "app/hid_mouse.h"
#include "game/gui/gui_mouse_device.h"
#include "render/device/screen.h"

namespace Game {
namespace {

constexpr int kUnknown = INT_MIN;

// sign(a) x a^2.
float Shape(float a) { return a < 0.0f ? -a * a : a * a; }

// A cursor coordinate truncated to a pixel, held inside the int range.
int Pixel(float value)
{
    if (!(value > -2147483648.0f))
        return INT_MIN;
    if (value >= 2147483647.0f)
        return INT_MAX;
    return int(std::trunc(value));
}

bool operator!=(const GUI::Point& a, const GUI::Point& b) { return a.x != b.x || a.y != b.y; }

}  // namespace

xHid::eGamepad* FindGamepadDevice() { return xHid::FindDevice<xHid::eGamepad>(); }

GUI_LOOM_Mouse::GUI_LOOM_Mouse()
{
    position_ = {kUnknown, kUnknown};
    wheel_ = 0.0f;
    delta_ = {0, 0};
}

bool GUI_LOOM_Mouse::Update(float dt)
{
    const xHid::eMouse* mouse = FindMouseDevice();
    GUI::Point devicePosition = mouse ? GUI::Point{mouse->Position().x, mouse->Position().y} : lastDevicePosition_;

    const xHid::eGamepad* pad = FindGamepadDevice();
    if (pad && pad->Connected(0)) {
        if (position_.x != kUnknown && !(devicePosition != lastDevicePosition_)) {
            const Vec2 stick = pad->LeftStickPosition(0);
            cursorX_ += dt * kStickSpeed * Shape(stick.x);
            // The stick's y points up the screen.
            cursorY_ -= dt * kStickSpeed * Shape(stick.y);
            const GUI::Point moved{Pixel(cursorX_), Pixel(cursorY_)};
            if (moved != devicePosition) {
                SetCursorPosition(moved);
                devicePosition = moved;
            }
        } else {
            // The mouse moved (or nothing is known yet): the stick goes on from here.
            cursorX_ = float(devicePosition.x);
            cursorY_ = float(devicePosition.y);
        }
    }
    previousDevicePosition_ = lastDevicePosition_;
    lastDevicePosition_ = devicePosition;

    for (int b = 0; b < kButtonCount; ++b) {
        const size_t i = size_t(b);
        if (!eventThisFrame_[i]) {
            int& state = buttonState_[i];
            if (state == GUI::KEY_PRESSED)
                state = GUI::KEY_HELD;
            else if (state == GUI::KEY_RELEASED)
                state = GUI::KEY_UP;
            if (pendingState_[i] == GUI::KEY_PRESSED || pendingState_[i] == GUI::KEY_RELEASED) {
                state = pendingState_[i];
                pendingState_[i] = GUI::KEY_UP;
            }
        }
        eventThisFrame_[i] = false;
    }

    if (position_.x != kUnknown && devicePosition.x != kUnknown)
        delta_ = {devicePosition.x - position_.x, devicePosition.y - position_.y};
    position_ = devicePosition;
    wheel_ = -float(wheelAccumulator_);
    wheelAccumulator_ = 0;
    return true;
}

void GUI_LOOM_Mouse::SetCursorPosition(const GUI::Point& point)
{
    lastCursorMove_ = point;
    // The engine mouse moves the pointer itself, in its window's client
    // pixels; without one there is no pointer of the game's to move.
    if (xHid::eMouse* mouse = FindMouseDevice())
        mouse->SetPosition({point.x, point.y});
}

void GUI_LOOM_Mouse::CenterCursor()
{
    const ePoint2Generic<int>& size = xRender::screen.Size();
    const GUI::Point centre{int(std::trunc(size.x * 0.5)), int(std::trunc(size.y * 0.5))};
    lastDevicePosition_ = centre;
    cursorX_ = float(centre.x);
    cursorY_ = float(centre.y);
    SetCursorPosition(centre);
}

}  // namespace Game
