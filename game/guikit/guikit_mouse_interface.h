#pragma once
// The mouse driver: the cursor position, its movement and the wheel of the
// last update, and per button (0 left, 1 right, 2 middle) the keyboard's
// state codes. Queries answer false or 0 while the mouse or the button is
// locked.
//
//     GUI::MouseInterface& mouse = *GUI::DriversRegistry::Instance().GetInputDriver().GetMouse();
//     if (mouse.IsButtonDown(0, true)) Press(mouse.GetPosition());
//     mouse.SetSpeed(5.0f);    // held at 2.0
#include <array>

#include "game/game_api.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI {

class GAME_API MouseInterface {
public:
    static constexpr int kButtonCount = 3;

    MouseInterface();
    virtual ~MouseInterface();
    // Ages the button states, applies pending events, moves the position.
    virtual bool Update(float dt) = 0;
    virtual void Reserved2(int) {}
    virtual void Reserved3(int) {}
    virtual void Reserved4(int) {}
    virtual void SetPosition(const Point& position) { position_ = position; }

    bool IsButtonDown(int button, bool justNow) const;
    bool IsButtonUp(int button, bool justNow) const;
    bool IsDoubleClick(int button) const;
    void ReleaseButton(int button);
    // All three buttons up.
    void ResetButtons();
    void LockButton(int button, bool locked);
    void SetWheelLocked(bool locked) { wheelLocked_ = locked; }
    // Unlocking also frees the three buttons and the wheel.
    void SetLocked(bool locked);
    bool IsLocked() const { return locked_; }
    void SetFlagA(bool flag) { flagA_ = flag; }
    void SetFlagB(bool flag) { flagB_ = flag; }
    bool GetFlagA() const { return flagA_; }
    bool GetFlagB() const { return flagB_; }
    // Held to [0.01, 2.0].
    void SetSpeed(float speed);
    float GetSpeed() const { return speed_; }
    // The held position while held, else the position.
    Point GetPosition() const { return positionHeld_ ? heldPosition_ : position_; }
    // Turning it on from off keeps the position of that moment.
    void HoldPosition(bool hold);
    Point GetDelta() const { return delta_; }
    // 0 while locked or the wheel is locked.
    float GetWheel() const { return locked_ || wheelLocked_ ? 0.0f : wheel_; }

protected:
    bool Usable(int button) const { return button >= 0 && button < kButtonCount && !locked_ && !buttonLocked_[button]; }

    bool locked_ = false;
    bool positionHeld_ = false;
    bool wheelLocked_ = false;
    bool flagA_ = false;
    bool flagB_ = false;
    float speed_ = 1.0f;
    float wheel_ = 0.0f;
    Point position_;
    Point heldPosition_;
    Point delta_;
    std::array<bool, kButtonCount> doubleClick_{};
    std::array<bool, kButtonCount> buttonLocked_{};
    std::array<int, kButtonCount> buttonState_;
};

}  // namespace GUI
