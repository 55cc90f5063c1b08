// The desktop's keyboard, pointer and focus events turned into the input
// devices' records and immediate state: as the pump takes them out of the
// queue, or as they are queued when the program makes them (pushed, or by
// moving the pointer), then marked so that the pump passes over them.
#include "platform/internal/sdl_input.h"
#include "platform/internal/sdl_scan_codes.h"

#include <cmath>

namespace xPlatform::xSdl {

namespace {

using xInput::eKind;

// SDL's button numbers to the mouse's button index; -1 for none.
int ButtonIndex(uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    default: return -1;
    }
}

void Focus(eInputTable& table, uint32_t window, bool focus)
{
    table.Window(window).focus = focus;
    if (focus)
        return;
    for (eInputDevice::eState* device : table.devices)
        if (device->windowId == window && device->acquired) {
            device->acquired = false;
            device->lost = true;
            device->Clear();
        }
}

void Cursor(eInputTable& table, uint32_t window, int32_t x, int32_t y)
{
    auto& entry = table.Window(window);
    entry.cursorKnown = true;
    entry.x = x;
    entry.y = y;
}

void KeyEvent(eInputTable& table, const SDL_KeyboardEvent& key, uint32_t stamp)
{
    // A held key's repeats are no changes of the keyboard.
    if (key.repeat != 0)
        return;
    const uint8_t code = KeyCode(key.keysym.scancode);
    if (code == 0)
        return;
    const uint32_t data = key.state == SDL_PRESSED ? xInput::kDown : 0;
    for (eInputDevice::eState* device : table.devices)
        if (device->kind == eKind::keyboard) {
            device->keys[code] = static_cast<uint8_t>(data);
            if (device->acquired)
                device->Add(code, data, stamp);
        }
}

void MouseAxis(eInputTable& table, uint32_t offset, int32_t motion, uint32_t stamp)
{
    if (motion == 0)
        return;
    for (eInputDevice::eState* device : table.devices)
        if (device->kind == eKind::mouse) {
            int32_t& axis = offset == xInput::kMouseX ? device->mouse.x
                          : offset == xInput::kMouseY ? device->mouse.y
                                                      : device->mouse.z;
            axis += motion;
            if (device->acquired)
                device->Add(offset, static_cast<uint32_t>(motion), stamp);
        }
}

void MouseButton(eInputTable& table, const SDL_MouseButtonEvent& button, uint32_t stamp)
{
    Cursor(table, button.windowID, button.x, button.y);
    const int index = ButtonIndex(button.button);
    if (index < 0)
        return;
    const uint32_t data = button.state == SDL_PRESSED ? xInput::kDown : 0;
    for (eInputDevice::eState* device : table.devices)
        if (device->kind == eKind::mouse) {
            device->mouse.buttons[index] = static_cast<uint8_t>(data);
            if (device->acquired)
                device->Add(xInput::kMouseButton0 + static_cast<uint32_t>(index), data, stamp);
        }
}

}  // namespace

void Feed(eInputTable& table, const SDL_Event& event)
{
    const uint32_t stamp = table.clock != nullptr ? table.clock() : event.common.timestamp;
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Focus(table, event.window.windowID, true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Focus(table, event.window.windowID, false);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        KeyEvent(table, event.key, stamp);
        break;
    case SDL_MOUSEMOTION:
        Cursor(table, event.motion.windowID, event.motion.x, event.motion.y);
        if (!table.warping) {
            MouseAxis(table, xInput::kMouseX, event.motion.xrel, stamp);
            MouseAxis(table, xInput::kMouseY, event.motion.yrel, stamp);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        MouseButton(table, event.button, stamp);
        break;
    case SDL_MOUSEWHEEL: {
        // Fine-stepped wheels turn by parts of a notch.
        const float notches = event.wheel.preciseY != 0.0f ? event.wheel.preciseY : float(event.wheel.y);
        const float turned = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
        MouseAxis(table, xInput::kMouseZ, static_cast<int32_t>(std::lround(turned * xInput::kWheelDelta)), stamp);
        break;
    }
    default:
        break;
    }
}

// The mark sits where SDL's own events always hold a known value: a
// pointer's id (0, or the touch one), a key's repeat (0 or 1), a focus
// change's second datum (0).
namespace {

constexpr uint32_t kMarkedPointer = 0xFFFFFFFEu;
constexpr uint8_t kMarkedKey = 0x80;
constexpr Sint32 kMarkedFocus = 0x7EA4D00D;

bool FocusChange(const SDL_Event& event)
{
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                             event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

// Takes the mark off; false for an event that had none.
bool TakeMark(SDL_Event& event)
{
    Uint32* pointer = event.type == SDL_MOUSEMOTION                                            ? &event.motion.which
                    : event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ? &event.button.which
                    : event.type == SDL_MOUSEWHEEL                                             ? &event.wheel.which
                                                                                               : nullptr;
    if (pointer != nullptr) {
        if (*pointer != kMarkedPointer)
            return false;
        *pointer = 0;
        return true;
    }
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        if ((event.key.repeat & kMarkedKey) == 0)
            return false;
        event.key.repeat &= static_cast<Uint8>(~kMarkedKey);
        return true;
    }
    if (!FocusChange(event) || event.window.data2 != kMarkedFocus)
        return false;
    event.window.data2 = 0;
    return true;
}

}  // namespace

void MarkFed(SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: event.motion.which = kMarkedPointer; break;
    case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: event.button.which = kMarkedPointer; break;
    case SDL_MOUSEWHEEL: event.wheel.which = kMarkedPointer; break;
    case SDL_KEYDOWN: case SDL_KEYUP: event.key.repeat |= kMarkedKey; break;
    default:
        if (FocusChange(event))
            event.window.data2 = kMarkedFocus;
        break;
    }
}

void PushFed(eInputTable& table, SDL_Event& event)
{
    // Marked for the queue only: the devices hear the event as it was made.
    MarkFed(event);
    SDL_PushEvent(&event);
    TakeMark(event);
    Feed(table, event);
}

void FeedTaken(SDL_Event* events, size_t count)
{
    eInputTable& table = InputTable();
    for (size_t i = 0; i < count; ++i)
        if (!TakeMark(events[i]))
            Feed(table, events[i]);
}

int SDLCALL WatchWarp(void* table, SDL_Event* event)
{
    Feed(*static_cast<eInputTable*>(table), *event);
    MarkFed(*event);
    return 0;
}

}  // namespace xPlatform::xSdl
