// Input pushed into SDL's queue as the desktop would deliver it, and the
// answers tests set for the input system.
#include "platform/input_push.h"

#include "platform/internal/sdl_input.h"
#include "platform/internal/sdl_window.h"

namespace xPlatform::xInputPush {

namespace {

uint32_t Id(const eWindow* window) { return window->Native().id; }

// The devices hear what is pushed at once, as it is queued (tests read them
// without pumping), stamped as SDL stamps it; the pump then passes over it.
void Push(SDL_Event& event)
{
    xSdl::eInputTable& table = xSdl::InputTable();
    // With no input system counted there is nobody to tell at once: the event is queued unmarked,
    // so a pump that feeds what it takes treats it like the desktop's own.
    if (table.systems == 0) {
        SDL_PushEvent(&event);
        return;
    }
    xSdl::PushFed(table, event);
}

}  // namespace

// No window is named, so the id stays 0, which the pump's Dispatch takes as every window.
void Key(uint16_t usage, bool down, bool repeat)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // A repeat still reaches the window handlers, but KeyEvent passes over it, so no device key
    // changes.
    event.key.repeat = repeat ? 1 : 0;
    // SDL numbers its scancodes by USB keyboard usage, so the cast needs no table.
    event.key.keysym.scancode = static_cast<SDL_Scancode>(usage);
    Push(event);
}

void Motion(const eWindow* window, int32_t x, int32_t y, int32_t dx, int32_t dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = Id(window);
    event.motion.x = x;
    event.motion.y = y;
    // The position goes to the window's pointer entry, the step to the mouse axes; nothing checks
    // that the two agree.
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    Push(event);
}

void Button(const eWindow* window, uint8_t button, bool down, int32_t x, int32_t y)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = Id(window);
    // The number is SDL's, not the device's index: 3 is the right button, which ButtonIndex turns
    // into 1.
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void Wheel(const eWindow* window, float notches)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = Id(window);
    // The cast drops the fraction: 0.5 notches give y 0 and preciseY 0.5, so the devices turn by
    // half a notch while the window handler, which gets y, sees 0.
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

void Focus(const eWindow* window, bool gained)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = Id(window);
    // Only the event is made; SDL's own focus flag, which HasFocus reads, stays as it was.
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
}

void Locks(bool capsLock, bool numLock)
{
    // Just these two bits are replaced; held Shift, Ctrl and the rest keep their state. No event
    // is queued.
    int mods = SDL_GetModState() & ~(KMOD_CAPS | KMOD_NUM);
    if (capsLock)
        mods |= KMOD_CAPS;
    if (numLock)
        mods |= KMOD_NUM;
    SDL_SetModState(static_cast<SDL_Keymod>(mods));
}

void Close(const eWindow* window)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = Id(window);
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(event);
}

// Null goes back to the stamps SDL puts on the events.
void Clock(uint32_t (*milliseconds)()) { xSdl::InputTable().clock = milliseconds; }

void AcquireAnswer(int32_t answer) { xSdl::InputTable().acquireAnswer = answer; }

uint32_t AcquireCalls() { return xSdl::InputTable().acquireCalls; }

void CreateAnswer(int32_t answer) { xSdl::InputTable().createAnswer = answer; }

}  // namespace xPlatform::xInputPush
