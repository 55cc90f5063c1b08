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

bool GUI_LOOM_Keyboard::GetKeyPressed(int key)
{
    const xHid::eKeyboard* keyboard = Device();
    return keyboard && IsKey(key) && keyboard->Pressed(uint8_t(key));
}

}  // namespace Game
