#pragma once
// The keyboard driver: per key code (the keyboard's scan codes, 0..255) a
// state 0 held down, 1 up, 2 went down in this update, 3 went up in this
// update, and the text typed in the update. The driver fills the fields;
// the queries read them, and answer false while the keyboard is locked.
//
//     GUI::KeyboardInterface& keys = *GUI::DriversRegistry::Instance().GetInputDriver().GetKeyboard();
//     if (keys.IsDown(28, true)) ...     // Enter went down in this update
#include <array>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

enum eKeyState : int {
    KEY_HELD = 0,
    KEY_UP = 1,
    KEY_PRESSED = 2,
    KEY_RELEASED = 3,
};

class GAME_API KeyboardInterface {
public:
    static constexpr int kKeyCount = 256;

    KeyboardInterface();
    virtual ~KeyboardInterface();
    // Ages the states (2 to 0, 3 to 1), takes the modifiers, repeats text.
    virtual bool Update(float dt) = 0;
    virtual void SetRepeatDelay(float seconds) { repeatDelay_ = seconds; }
    // Whether the device reports the key down at this moment.
    virtual bool GetKeyPressed(int key) = 0;
    virtual void Reserved4(int) {}
    virtual void Reserved5(int) {}
    virtual void Reserved6(int) {}

    // State 0, or with justNow state 2; false while locked.
    bool IsDown(int key, bool justNow) const;
    // State 1, or with justNow state 3; false while locked.
    bool IsUp(int key, bool justNow) const;
    int GetLastPressed() const { return lastPressed_; }
    int GetLastReleased() const { return lastReleased_; }
    int GetRepeatKey() const { return repeatKey_; }
    // Every key up, no last keys.
    void ResetKeys();
    void ReleaseKey(int key);
    void SetLocked(bool locked) { locked_ = locked; }
    bool IsLocked() const { return locked_; }
    float GetRepeatDelay() const { return repeatDelay_; }
    const string& GetText() const { return text_; }
    bool IsShift() const { return shift_; }
    bool IsAlt() const { return alt_; }
    bool IsControl() const { return control_; }

protected:
    static bool IsKey(int key) { return key >= 0 && key < kKeyCount; }

    bool shift_ = false;
    bool alt_ = false;
    bool control_ = false;
    bool locked_ = false;
    float repeatDelay_ = 0.3f;
    string text_;
    int lastPressed_ = -1;
    int lastReleased_ = -1;
    int repeatKey_ = -1;
    std::array<int, kKeyCount> state_;
};

}  // namespace GUI
