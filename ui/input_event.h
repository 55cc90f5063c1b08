#pragma once
// A ui input event: a key, a mouse button or motion, a wheel turn, a
// game-pad key or axis. Devices build one, fill it and hand it to the
// desktop, which routes it by its type; it carries the shift state the
// desktop reported when it was built.
//
//     xUi::xInput::eEvent event(xUi::xInput::kKey);
//     event.flags = xUi::xInput::kDown;
//     event.code = 0x1E;
//     event.Process();
#include <cstdint>

#include "base/event.h"
#include "ui/ui_api.h"

namespace xUi::xInput {

// Event types.
constexpr uint32_t kKey = 1;
constexpr uint32_t kMouse = 2;
constexpr uint32_t kWheel = 3;
constexpr uint32_t kGamepadKey = 4;
constexpr uint32_t kGamepadAxis = 5;

// Flags.
constexpr uint16_t kDown = 1;
constexpr uint16_t kUp = 2;
constexpr uint16_t kDoublePress = 4;
constexpr uint16_t kMotion = 16;

// The event the desktop sends for a game-pad axis.
constexpr uint32_t kEventGamepadAxis = 12049;

class UI_API eEvent {
public:
    // Stamped with the desktop's shift state (0 without a desktop).
    explicit eEvent(uint32_t type);

    bool Keyboard() const { return type == kKey; }
    bool Mouse() const { return type == kMouse; }
    bool Gamepad() const { return type == kGamepadKey || type == kGamepadAxis; }
    // To the desktop: keys and game-pad keys as keys, mouse events to its
    // mouse handling, wheel turns to its scroll handling, game-pad axes as
    // event 12049. Nothing without a desktop.
    void Process();

    // Down, up, double press, motion.
    uint16_t flags = 0;
    // A key code, a mouse button's code (0x100 << n) or a game-pad code.
    uint32_t code = 0;
    uint32_t shiftState = 0;
    uint8_t extra = 0;
    // Motion x and y; the wheel's notches; a game pad's index.
    int first = 0;
    int second = 0;
    uint32_t type;
};

// The data of event 12049.
struct eGamepadAxisData : eEventData {
    eGamepadAxisData(uint32_t code, int pad) : code(code), pad(pad) {}
    uint32_t code;
    int pad;
};

}  // namespace xUi::xInput
