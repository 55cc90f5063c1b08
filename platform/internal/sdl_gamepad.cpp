// The four game-pad slots over SDL's game controllers, or the fakes tests
// put in them. A slot keeps the controller it opened until it goes.
#include <SDL2/SDL.h>

#include <array>

#include "platform/gamepad.h"

namespace xPlatform {

struct eGamepadFake::eRaw {
    bool faked = false;
    bool connected = false;
    std::array<int16_t, 6> axes{};
    std::array<bool, 15> buttons{};
};

namespace {

using eRaw = eGamepadFake::eRaw;

// The bit of each button, in the order of eGamepadFake::eButton (which is
// SDL's order); the guide button has none.
constexpr uint16_t kButtonBits[15] = {
    xGamepad::kA, xGamepad::kB, xGamepad::kX, xGamepad::kY, xGamepad::kBack, 0, xGamepad::kStart,
    xGamepad::kLeftThumb, xGamepad::kRightThumb, xGamepad::kLeftShoulder, xGamepad::kRightShoulder,
    xGamepad::kDpadUp, xGamepad::kDpadDown, xGamepad::kDpadLeft, xGamepad::kDpadRight,
};

struct eSlot {
    eRaw raw;
    SDL_GameController* controller = nullptr;
    eGamepadState last{};
};

struct eSlots {
    std::array<eSlot, xGamepad::kSlots> slots;
    bool enabled = true;
    bool started = false;
};

eSlots& Slots()
{
    static eSlots slots;
    return slots;
}

// Up positive; the lowest value has no negation of its own.
int16_t Up(int16_t y) { return y == INT16_MIN ? INT16_MAX : static_cast<int16_t>(-y); }

uint8_t Trigger(int16_t value) { return value <= 0 ? 0 : static_cast<uint8_t>(value >> 7); }

bool Claimed(const eSlots& slots, SDL_JoystickID id)
{
    for (const eSlot& slot : slots.slots)
        if (slot.controller != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot.controller)) == id)
            return true;
    return false;
}

// The slot's controller read into its raw values; false without one.
bool ReadController(eSlots& slots, eSlot& slot)
{
    if (!slots.started) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            return false;
        slots.started = true;
    }
    SDL_GameControllerUpdate();
    if (slot.controller != nullptr && !SDL_GameControllerGetAttached(slot.controller)) {
        SDL_GameControllerClose(slot.controller);
        slot.controller = nullptr;
    }
    for (int i = 0; slot.controller == nullptr && i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && !Claimed(slots, SDL_JoystickGetDeviceInstanceID(i)))
            slot.controller = SDL_GameControllerOpen(i);
    if (slot.controller == nullptr)
        return false;
    for (size_t axis = 0; axis < slot.raw.axes.size(); ++axis)
        slot.raw.axes[axis] = SDL_GameControllerGetAxis(slot.controller, static_cast<SDL_GameControllerAxis>(axis));
    for (size_t button = 0; button < slot.raw.buttons.size(); ++button)
        slot.raw.buttons[button] =
            SDL_GameControllerGetButton(slot.controller, static_cast<SDL_GameControllerButton>(button)) != 0;
    return true;
}

}  // namespace

uint32_t GamepadGetState(uint32_t pad, eGamepadState* state)
{
    eSlots& slots = Slots();
    if (pad >= xGamepad::kSlots || state == nullptr)
        return xGamepad::kNotConnected;
    eSlot& slot = slots.slots[pad];
    if (slot.raw.faked ? !slot.raw.connected : !ReadController(slots, slot))
        return xGamepad::kNotConnected;
    eGamepadState now{};
    if (slots.enabled) {
        for (size_t button = 0; button < slot.raw.buttons.size(); ++button)
            if (slot.raw.buttons[button])
                now.buttons = static_cast<uint16_t>(now.buttons | kButtonBits[button]);
        now.leftX = slot.raw.axes[0];
        now.leftY = Up(slot.raw.axes[1]);
        now.rightX = slot.raw.axes[2];
        now.rightY = Up(slot.raw.axes[3]);
        now.leftTrigger = Trigger(slot.raw.axes[4]);
        now.rightTrigger = Trigger(slot.raw.axes[5]);
    }
    // Compared field by field, so that the new state stays in registers
    // and is stored whole: read back at once, as a block read of small
    // writes, it would stall this read and the caller's.
    const eGamepadState& last = slot.last;
    const bool same = now.buttons == last.buttons && now.leftTrigger == last.leftTrigger &&
                      now.rightTrigger == last.rightTrigger && now.leftX == last.leftX && now.leftY == last.leftY &&
                      now.rightX == last.rightX && now.rightY == last.rightY;
    now.packet = last.packet;
    if (!same || now.packet == 0)
        ++now.packet;
    slot.last = now;
    *state = now;
    return 0;
}

void GamepadEnable(bool on) { Slots().enabled = on; }

eGamepadFake::eGamepadFake(uint32_t pad) : pad_(pad < xGamepad::kSlots ? pad : 0)
{
    eSlot& slot = Slots().slots[pad_];
    slot.raw = eRaw{};
    slot.raw.faked = true;
}

eGamepadFake::~eGamepadFake() { Slots().slots[pad_].raw = eRaw{}; }

void eGamepadFake::Connect(bool connected) { Slots().slots[pad_].raw.connected = connected; }

void eGamepadFake::Axis(eAxis axis, int16_t value) { Slots().slots[pad_].raw.axes[static_cast<size_t>(axis)] = value; }

void eGamepadFake::Button(eButton button, bool down)
{
    Slots().slots[pad_].raw.buttons[static_cast<size_t>(button)] = down;
}

}  // namespace xPlatform
