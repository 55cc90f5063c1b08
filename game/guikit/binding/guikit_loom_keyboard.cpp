// The GUI's keyboard driver.
#include "game/guikit/binding/guikit_loom_keyboard.h"

#include "app/hid_keyboard.h"
#include "game/cameracontrol/cameracontrol_camera_math.h"
#include "game/guikit/guikit_key_text.h"
#include "game/stdlib/stdlib_report.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kNoKeyboard{"GUI_LOOM_Keyboard", 1};

}  // namespace

const xHid::eKeyboard* GUI_LOOM_Keyboard::Device()
{
    const xHid::eKeyboard* keyboard = FindKeyboardDevice();
    // Told once each time the device goes missing, not every frame.
    if (!keyboard && !missingReported_)
        ReportError(kNoKeyboard, "keyboard");
    missingReported_ = keyboard == nullptr;
    return keyboard;
}

GUI_LOOM_Keyboard::GUI_LOOM_Keyboard() { repeatDelay_ = 0.3f; }

bool GUI_LOOM_Keyboard::Update(float dt)
{
    const xHid::eKeyboard* keyboard = Device();
    if (!keyboard) {
        // Nothing to read: every key stays up and nothing is typed.
        ResetKeys();
        deviceDown_.fill(false);
        shift_ = alt_ = control_ = false;
        repeatKey_ = -1;
        text_.clear();
        repeatTimer_ = repeatDelay_;
        return true;
    }
    const uint32_t modifiers = keyboard->ShiftState();
    shift_ = (modifiers & xHid::eKeyboard::kShift) != 0;
    alt_ = (modifiers & xHid::eKeyboard::kAlt) != 0;
    control_ = (modifiers & xHid::eKeyboard::kCtrl) != 0;

    for (int& state : state_) {
        if (state == GUI::KEY_RELEASED) {
            state = GUI::KEY_UP;
            lastReleased_ = -1;
        } else if (state == GUI::KEY_PRESSED) {
            state = GUI::KEY_HELD;
            lastPressed_ = -1;
        }
    }
    TakeKeyTable(*keyboard);

    if (repeatKey_ == -1) {
        repeatTimer_ = repeatDelay_;
        text_.clear();
    } else {
        const string typed = GUI::KeyCodeToTextNow(repeatKey_);
        if (!text_.empty() && text_ != typed) {
            text_ = typed;
            repeatTimer_ = 0.0f;
        } else {
            repeatTimer_ += dt;
            if (repeatTimer_ > repeatDelay_) {
                text_ = typed;
                repeatTimer_ = 0.0f;
            } else {
                repeatKey_ = -1;
                text_.clear();
            }
        }
    }
    GUI::ApplyCapsLock(text_, shift_);
    return true;
}

void GUI_LOOM_Keyboard::TakeKeyTable(const xHid::eKeyboard& keyboard)
{
    // Only what the device changed since the last update counts: a key went
    // down or up. A key the GUI let go (reset, released) stays up while the
    // device still holds it, until it is pressed anew.
    for (int code = 0; code < kKeyCount; ++code) {
        const bool down = keyboard.Pressed(uint8_t(code));
        bool& wasDown = deviceDown_[size_t(code)];
        if (down == wasDown)
            continue;
        wasDown = down;
        int& state = state_[size_t(code)];
        if (down && state == GUI::KEY_UP) {
            state = GUI::KEY_PRESSED;
            lastPressed_ = code;
        } else if (!down && state == GUI::KEY_HELD) {
            state = GUI::KEY_RELEASED;
            lastReleased_ = code;
        }
    }
}

bool GUI_LOOM_Keyboard::GetKeyPressed(int key)
{
    const xHid::eKeyboard* keyboard = Device();
    return keyboard && IsKey(key) && keyboard->Pressed(uint8_t(key));
}

}  // namespace Game
