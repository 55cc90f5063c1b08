// The game pads' poll: connections, dead zones and the events of each change.
#include "app/hid_gamepad.h"

#include <bit>
#include <cstdlib>

#include "app/internal/hid_events.h"
#include "app/internal/hid_probe_watch.h"
#include "base/console.h"
#include "base/event_value.h"
#include "base/format.h"
#include "base/hr_time.h"
#include "platform/clock.h"
#include "ui/input_event.h"

namespace xHid {

namespace {

constexpr uint32_t kFirstButtonCode = 0x1001;
constexpr uint32_t kLeftStick = 0x1007;
constexpr uint32_t kRightStick = 0x1008;
constexpr uint32_t kLeftTrigger = 0x1019;
constexpr uint32_t kRightTrigger = 0x101A;

// When the last search for pads began; zero at first, so that the first
// poll searches.
uint64_t probeStamp = 0;

void PadEvent(uint32_t type, int pad, uint32_t code, uint16_t flags)
{
    xUi::xInput::eEvent event(type);
    event.code = code;
    event.flags = flags;
    event.first = pad;
    event.Process();
}

// The value, or 0 inside the dead zone.
int16_t Dead(int16_t value, int deadZone) { return std::abs(static_cast<int>(value)) < deadZone ? 0 : value; }

uint8_t Dead(uint8_t value, int deadZone) { return value < deadZone ? 0 : value; }

bool Valid(int pad) { return pad >= 0 && pad < eGamepad::kPads; }

// The probe's period in clock ticks.
int64_t ProbeTicks() { return int64_t(eGamepad::kProbeSeconds * 1000) * eHRTimeImpl::tickPerMSec; }

// The direction keys of a stick axis that crossed or left zero.
void StickDirectionKeys(int pad, int old, int now, uint32_t negative, uint32_t positive)
{
    using namespace xUi::xInput;
    // Still on the same side (or still at zero): no key changes.
    if ((old < 0) == (now < 0) && (old > 0) == (now > 0))
        return;
    if (old < 0 && now >= 0)
        PadEvent(kGamepadKey, pad, negative, kUp);
    if (old > 0 && now <= 0)
        PadEvent(kGamepadKey, pad, positive, kUp);
    if (now > 0 && old <= 0)
        PadEvent(kGamepadKey, pad, positive, kDown);
    if (now < 0 && old >= 0)
        PadEvent(kGamepadKey, pad, negative, kDown);
}

// The events of the changes from one state of a pad to the next: buttons,
// triggers, then the sticks' axes.
void Changes(int pad, const xPlatform::eGamepadState& old, const xPlatform::eGamepadState& now)
{
    using namespace xUi::xInput;
    // The changed buttons, lowest bit first.
    for (unsigned changed = old.buttons ^ now.buttons; changed != 0; changed &= changed - 1) {
        const auto bit = static_cast<uint32_t>(std::countr_zero(changed));
        PadEvent(kGamepadKey, pad, kFirstButtonCode + bit, ((now.buttons >> bit) & 1) != 0 ? kDown : kUp);
    }
    const auto trigger = [pad](uint8_t before, uint8_t after, uint32_t code) {
        if (before == after)
            return;
        PadEvent(kGamepadAxis, pad, code, 0);
        if (before == 0 || after == 0)
            PadEvent(kGamepadKey, pad, code, after != 0 ? kDown : kUp);
    };
    trigger(old.leftTrigger, now.leftTrigger, kLeftTrigger);
    trigger(old.rightTrigger, now.rightTrigger, kRightTrigger);
    const auto axis = [pad](int16_t before, int16_t after, uint32_t code, uint32_t negative, uint32_t positive) {
        if (before == after)
            return;
        PadEvent(kGamepadAxis, pad, code, 0);
        StickDirectionKeys(pad, before, after, negative, positive);
    };
    axis(old.leftX, now.leftX, kLeftStick, 0x1013, 0x1014);
    axis(old.leftY, now.leftY, kLeftStick, 0x1012, 0x1011);
    axis(old.rightX, now.rightX, kRightStick, 0x1017, 0x1018);
    axis(old.rightY, now.rightY, kRightStick, 0x1016, 0x1015);
}

}  // namespace

namespace xInternal {

void RestartProbeWatch() { probeStamp = 0; }

}  // namespace xInternal

eGamepad::eGamepad() : eDevice(kGamepad)
{
    SetHandler(xInternal::kEventActivity);
    active_ = true;
    xPlatform::GamepadEnable(true);
    UpdateConnected();
}

eGamepad::~eGamepad()
{
    RemoveHandlers();
    active_ = false;
    xPlatform::GamepadEnable(false);
}

void eGamepad::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) != xInternal::kEventActivity || event.Data() == nullptr)
        return;
    Active(*static_cast<const eEventValue<bool>*>(event.Data())->value);
    Update(true);
}

void eGamepad::Active(bool on)
{
    active_ = on;
    xPlatform::GamepadEnable(on);
}

void eGamepad::Reset() { states_ = {}; }

void eGamepad::UpdateConnected()
{
    xPlatform::eGamepadState scratch;
    for (int pad = 0; pad < kPads; ++pad)
        connected_[pad] = xPlatform::GamepadGetState(static_cast<uint32_t>(pad), &scratch) == 0;
}

bool eGamepad::Connected(int pad) const { return Valid(pad) && connected_[pad]; }

float eGamepad::NormaliseAxis(int value, int deadZone, int full)
{
    const float magnitude = static_cast<float>(std::max(std::abs(value) - deadZone, 0)) / float(full - deadZone);
    return value < 0 ? -magnitude : magnitude;
}

Vec2 eGamepad::LeftStickPosition(int pad) const
{
    if (!Valid(pad))
        return Vec2(0, 0);
    return Vec2(NormaliseAxis(states_[pad].leftX, kLeftDeadZone, kStickFull),
                NormaliseAxis(states_[pad].leftY, kLeftDeadZone, kStickFull));
}

Vec2 eGamepad::RightStickPosition(int pad) const
{
    if (!Valid(pad))
        return Vec2(0, 0);
    return Vec2(NormaliseAxis(states_[pad].rightX, kRightDeadZone, kStickFull),
                NormaliseAxis(states_[pad].rightY, kRightDeadZone, kStickFull));
}

Vec2 eGamepad::ShoulderValues(int pad) const
{
    if (!Valid(pad))
        return Vec2(0, 0);
    return Vec2(NormaliseAxis(states_[pad].leftTrigger, kTriggerDeadZone, kTriggerFull),
                NormaliseAxis(states_[pad].rightTrigger, kTriggerDeadZone, kTriggerFull));
}

bool eGamepad::Update(bool reset)
{
    if (reset)
        Reset();
    if (!active_)
        return false;
    // The coarse clock is enough for a search every few seconds, and much
    // cheaper on a poll made every frame.
    const uint64_t now = xPlatform::CoarseCounter();
    const bool probe = static_cast<int64_t>(now - probeStamp) > ProbeTicks();
    if (probe)
        probeStamp = now;
    bool input = false;
    for (int pad = 0; pad < kPads; ++pad) {
        const auto slot = static_cast<uint32_t>(pad);
        xPlatform::eGamepadState state;
        if (connected_[pad] || probe) {
            const bool connected = xPlatform::GamepadGetState(slot, &state) == 0;
            if (connected != connected_[pad])
                xConsole::eWriter(0)
                    << (format("Gamepad %1% was %2%\n") % pad % (connected ? "connected" : "disconnected")).str();
            connected_[pad] = connected;
        }
        // A connected pad was read just now: that read is its state.
        if (!connected_[pad] || state.packet == states_[pad].packet)
            continue;
        input = true;
        // Made whole with the dead zones applied (a copy of a state patched
        // in place would wait on its small writes), and stored before the
        // events go out, so that whoever asks on one sees the new state.
        const xPlatform::eGamepadState now{state.packet,
                                           state.buttons,
                                           Dead(state.leftTrigger, kTriggerDeadZone),
                                           Dead(state.rightTrigger, kTriggerDeadZone),
                                           Dead(state.leftX, kLeftDeadZone),
                                           Dead(state.leftY, kLeftDeadZone),
                                           Dead(state.rightX, kRightDeadZone),
                                           Dead(state.rightY, kRightDeadZone)};
        const xPlatform::eGamepadState old = states_[pad];
        states_[pad] = now;
        Changes(pad, old, now);
    }
    return input;
}

}  // namespace xHid
