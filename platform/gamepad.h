#pragma once
// Four game-pad slots over the desktop's game controllers, each read as one
// state: a packet number raised on every change, the buttons as bits, two
// triggers of 0 to 255 and two sticks of -32768 to 32767 (y up positive).
// While pads are disabled every connected slot reads neutral.
//
//     xPlatform::eGamepadState state;
//     if (xPlatform::GamepadGetState(0, &state) == 0 && (state.buttons & xPlatform::xGamepad::kA)) ...
//
// A test puts a fake in a slot: xPlatform::eGamepadFake pad(1); pad.Connect(true);
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

struct eGamepadState {
    uint32_t packet;
    uint16_t buttons;
    uint8_t leftTrigger;
    uint8_t rightTrigger;
    int16_t leftX;
    int16_t leftY;
    int16_t rightX;
    int16_t rightY;
};

namespace xGamepad {

constexpr uint32_t kSlots = 4;
// GamepadGetState's answer for a slot without a pad.
constexpr uint32_t kNotConnected = 1167;

// Button bits.
constexpr uint16_t kDpadUp = 0x0001;
constexpr uint16_t kDpadDown = 0x0002;
constexpr uint16_t kDpadLeft = 0x0004;
constexpr uint16_t kDpadRight = 0x0008;
constexpr uint16_t kStart = 0x0010;
constexpr uint16_t kBack = 0x0020;
constexpr uint16_t kLeftThumb = 0x0040;
constexpr uint16_t kRightThumb = 0x0080;
constexpr uint16_t kLeftShoulder = 0x0100;
constexpr uint16_t kRightShoulder = 0x0200;
constexpr uint16_t kA = 0x1000;
constexpr uint16_t kB = 0x2000;
constexpr uint16_t kX = 0x4000;
constexpr uint16_t kY = 0x8000;

}  // namespace xGamepad

// 0 and the slot's state, or kNotConnected.
PLATFORM_API uint32_t GamepadGetState(uint32_t pad, eGamepadState* state);
// Off: every connected slot reads neutral until it is on again.
PLATFORM_API void GamepadEnable(bool on);

// Stands in for a controller in one slot while it lives, with the raw
// values a controller gives (sticks y down positive, triggers 0 to 32767).
class PLATFORM_API eGamepadFake {
public:
    enum class eAxis : uint8_t { leftX, leftY, rightX, rightY, leftTrigger, rightTrigger };
    enum class eButton : uint8_t {
        a, b, x, y, back, guide, start, leftStick, rightStick, leftShoulder, rightShoulder, up, down, left, right
    };

    explicit eGamepadFake(uint32_t pad);
    ~eGamepadFake();
    eGamepadFake(const eGamepadFake&) = delete;
    eGamepadFake& operator=(const eGamepadFake&) = delete;

    // Plugged in or not; a fake starts unplugged.
    void Connect(bool connected);
    void Axis(eAxis axis, int16_t value);
    void Button(eButton button, bool down);

    struct eRaw;

private:
    uint32_t pad_;
};

}  // namespace xPlatform
