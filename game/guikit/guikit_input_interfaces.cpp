// The keyboard and mouse interfaces' own state and queries.
#include <algorithm>

#include "game/guikit/guikit_input_driver.h"

namespace GUI {

KeyboardInterface::KeyboardInterface() { state_.fill(KEY_UP); }
KeyboardInterface::~KeyboardInterface() = default;

bool KeyboardInterface::IsDown(int key, bool justNow) const
{
    if (locked_ || !IsKey(key))
        return false;
    return state_[static_cast<size_t>(key)] == (justNow ? KEY_PRESSED : KEY_HELD);
}

bool KeyboardInterface::IsUp(int key, bool justNow) const
{
    if (locked_ || !IsKey(key))
        return false;
    return state_[static_cast<size_t>(key)] == (justNow ? KEY_RELEASED : KEY_UP);
}

void KeyboardInterface::ResetKeys()
{
    state_.fill(KEY_UP);
    lastPressed_ = -1;
    lastReleased_ = -1;
}

void KeyboardInterface::ReleaseKey(int key)
{
    if (IsKey(key))
        state_[static_cast<size_t>(key)] = KEY_UP;
}

MouseInterface::MouseInterface() { buttonState_.fill(KEY_UP); }
MouseInterface::~MouseInterface() = default;

bool MouseInterface::IsButtonDown(int button, bool justNow) const
{
    return Usable(button) && buttonState_[static_cast<size_t>(button)] == (justNow ? KEY_PRESSED : KEY_HELD);
}

bool MouseInterface::IsButtonUp(int button, bool justNow) const
{
    return Usable(button) && buttonState_[static_cast<size_t>(button)] == (justNow ? KEY_RELEASED : KEY_UP);
}

bool MouseInterface::IsDoubleClick(int button) const
{
    return Usable(button) && doubleClick_[static_cast<size_t>(button)];
}

void MouseInterface::ReleaseButton(int button)
{
    if (button >= 0 && button < kButtonCount)
        buttonState_[static_cast<size_t>(button)] = KEY_UP;
}

void MouseInterface::ResetButtons() { buttonState_.fill(KEY_UP); }

void MouseInterface::LockButton(int button, bool locked)
{
    if (button >= 0 && button < kButtonCount)
        buttonLocked_[static_cast<size_t>(button)] = locked;
}

void MouseInterface::SetLocked(bool locked)
{
    locked_ = locked;
    if (!locked) {
        buttonLocked_.fill(false);
        wheelLocked_ = false;
    }
}

void MouseInterface::SetSpeed(float speed) { speed_ = std::clamp(speed, 0.01f, 2.0f); }

void MouseInterface::HoldPosition(bool hold)
{
    if (hold && !positionHeld_)
        heldPosition_ = position_;
    positionHeld_ = hold;
}

void InputDriverInterface::ResetAll()
{
    if (keyboard_)
        keyboard_->ResetKeys();
    if (mouse_)
        mouse_->ResetButtons();
}

void InputDriverInterface::SetLocked(bool locked)
{
    if (keyboard_)
        keyboard_->SetLocked(locked);
    if (mouse_)
        mouse_->SetLocked(locked);
}

InputDriverInterface::~InputDriverInterface() = default;

}  // namespace GUI
