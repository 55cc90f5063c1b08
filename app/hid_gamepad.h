#pragma once
// The game pads of kind "gamepad": one device for the four slots. Each poll
// reads the connected pads (and every 3 seconds looks for new ones), zeroes
// what lies inside the dead zones, tells the console of pads that came or
// went, and turns each change into game-pad events: buttons, triggers and
// sticks as axes, and the stick directions and triggers also as keys.
//
//     xHid::Add("gamepad");
//     Vec2 stick = xHid::FindDevice<xHid::eGamepad>()->LeftStickPosition(0);   // -1 to 1
#include <array>
#include <cstdint>

#include "app/hid_device.h"
#include "geometry/vec2.h"
#include "platform/gamepad.h"

namespace xHid {

class APP_API eGamepad : public eDevice {
public:
    static constexpr int kPads = 4;
    // Dead zones and full scales.
    static constexpr int kLeftDeadZone = 7849;
    static constexpr int kRightDeadZone = 8689;
    static constexpr int kTriggerDeadZone = 30;
    static constexpr int kStickFull = 32767;
    static constexpr int kTriggerFull = 255;
    // Looks for newly connected pads this often.
    static constexpr float kProbeSeconds = 3.0f;

    // Its record in the kind registry.
    static eDeviceInfo ir_info;

    eGamepad();
    ~eGamepad() override;

    const eDeviceInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
    // 18: active as the window, then the held state anew.
    void HandleEvent(eEvent& event) override;
    // The poll; true when a connected pad had a new state.
    bool Update(bool reset) override;

    void Active(bool on);
    bool Active() const { return active_; }
    // Forgets the stored states.
    void Reset();
    // Pads 0 to 3; other indices have nothing.
    bool Connected(int pad) const;
    Vec2 LeftStickPosition(int pad) const;
    Vec2 RightStickPosition(int pad) const;
    // The left trigger in x, the right one in y.
    Vec2 ShoulderValues(int pad) const;

    // sign(v) * max(|v| - deadZone, 0) / (full - deadZone).
    static float NormaliseAxis(int value, int deadZone, int full);

protected:
    void UpdateConnected();

private:
    std::array<xPlatform::eGamepadState, kPads> states_{};
    std::array<bool, kPads> connected_{};
    bool active_ = false;
};

}  // namespace xHid
