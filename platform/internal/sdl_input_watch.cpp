// The desktop's keyboard, pointer and focus events as they reach the queue,
// turned into the input devices' records and immediate state.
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
    // The order differs from SDL's, where middle is 2 and right is 3.
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    default: return -1;
    }
}

void Focus(eInputTable& table, uint32_t window, bool focus)
{
    // A gain changes the window's entry alone: a device lost earlier is not acquired again here.
    table.Window(window).focus = focus;
    if (focus)
        return;
    // Devices of other windows, and those not acquired, are left as they are; without the second
    // test a device never acquired would be reported lost.
    for (eInputDevice::eState* device : table.devices)
        if (device->windowId == window && device->acquired) {
            device->acquired = false;
            device->lost = true;
            device->Clear();
        }
}

void Cursor(eInputTable& table, uint32_t window, int32_t x, int32_t y)
{
    // A reference, as a plain copy would leave the table's entry unchanged.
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
    // Code 0 stands for no key, and storing it would mark keys[0]. Any other uint8_t fits the 256
    // entries.
    if (code == 0)
        return;
    const uint32_t data = key.state == SDL_PRESSED ? xInput::kDown : 0;
    for (eInputDevice::eState* device : table.devices)
        if (device->kind == eKind::keyboard) {
            // The immediate state follows the key even while the keyboard is not acquired; only
            // the records need that.
            device->keys[code] = static_cast<uint8_t>(data);
            if (device->acquired)
                device->Add(code, data, stamp);
        }
}

void MouseAxis(eInputTable& table, uint32_t offset, int32_t motion, uint32_t stamp)
{
    // A purely sideways move thus adds one record, not a second one of 0 for the other axis.
    if (motion == 0)
        return;
    for (eInputDevice::eState* device : table.devices)
        if (device->kind == eKind::mouse) {
            // Any offset but X and Y lands on the wheel's axis, so callers must pass one of the
            // three.
            int32_t& axis = offset == xInput::kMouseX ? device->mouse.x
                          : offset == xInput::kMouseY ? device->mouse.y
                                                      : device->mouse.z;
            // The axis sums the steps, while the record holds the single step as two's complement:
            // -3 is stored as 0xFFFFFFFD.
            axis += motion;
            if (device->acquired)
                device->Add(offset, static_cast<uint32_t>(motion), stamp);
        }
}

void MouseButton(eInputTable& table, const SDL_MouseButtonEvent& button, uint32_t stamp)
{
    // Done before the button is looked up, so a press of a button without an index still updates
    // the pointer's place.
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

int SDLCALL WatchInput(void* data, SDL_Event* event)
{
    eInputTable& table = *static_cast<eInputTable*>(data);
    // A clock set in the table replaces SDL's stamp, and is read once so that both axes of one
    // motion carry the same time.
    const uint32_t stamp = table.clock != nullptr ? table.clock() : event->common.timestamp;
    switch (event->type) {
    case SDL_WINDOWEVENT:
        if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Focus(table, event->window.windowID, true);
        else if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Focus(table, event->window.windowID, false);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        KeyEvent(table, event->key, stamp);
        break;
    case SDL_MOUSEMOTION:
        Cursor(table, event->motion.windowID, event->motion.x, event->motion.y);
        // While the program moves the pointer its new place is kept, but no axis moves and no
        // record is added.
        if (!table.warping) {
            MouseAxis(table, xInput::kMouseX, event->motion.xrel, stamp);
            MouseAxis(table, xInput::kMouseY, event->motion.yrel, stamp);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        MouseButton(table, event->button, stamp);
        break;
    case SDL_MOUSEWHEEL: {
        // Fine-stepped wheels turn by parts of a notch.
        const float notches = event->wheel.preciseY != 0.0f ? event->wheel.preciseY : float(event->wheel.y);
        // A flipped wheel reports the opposite sign; negating it makes the same turn count the
        // same way under either setting.
        const float turned = event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
        // Half a notch on a flipped wheel becomes -0.5 and so minus half of kWheelDelta. A turn
        // that rounds to 0 is dropped by MouseAxis.
        MouseAxis(table, xInput::kMouseZ, static_cast<int32_t>(std::lround(turned * xInput::kWheelDelta)), stamp);
        break;
    }
    default:
        break;
    }
    // SDL ignores what an event watch returns; installed as an event filter instead, 0 would drop
    // the event.
    return 0;
}

}  // namespace xPlatform::xSdl
