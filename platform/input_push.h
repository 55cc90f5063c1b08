#pragma once
// For tests and benchmarks: input pushed as the desktop would deliver it
// (into the same event queue the window pump drains), the clock that stamps
// records, and answers the input system gives instead of its own.
//
//     xPlatform::xInputPush::Focus(window, true);
//     xPlatform::xInputPush::Key(4, true);    // the key in USB usage 4 ("A") goes down
//     xPlatform::eWindow::PumpEvents();
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

class eWindow;

namespace xInputPush {

// A key by its USB usage id (4 "A", 44 space, 82 up ...); a repeat is what
// a held key sends again.
PLATFORM_API void Key(uint16_t usage, bool down, bool repeat = false);
// The pointer at (x, y) in the window, moved by (dx, dy).
PLATFORM_API void Motion(const eWindow* window, int32_t x, int32_t y, int32_t dx, int32_t dy);
// Button 1 left, 2 middle, 3 right, 4 and 5 the side ones, at (x, y).
PLATFORM_API void Button(const eWindow* window, uint8_t button, bool down, int32_t x, int32_t y);
// Notches turned, positive away from the user; parts of one from a
// fine-stepped wheel.
PLATFORM_API void Wheel(const eWindow* window, float notches);
PLATFORM_API void Focus(const eWindow* window, bool gained);
// The lock keys' states the live keyboard state reads from now on.
PLATFORM_API void Locks(bool capsLock, bool numLock);
// The desktop's request that the window close (its close button).
PLATFORM_API void Close(const eWindow* window);

// The milliseconds records are stamped with; null: the desktop's stamps.
PLATFORM_API void Clock(uint32_t (*milliseconds)());
// What every Acquire answers from now on (kOk: its own answer again), and
// how many times Acquire was called.
PLATFORM_API void AcquireAnswer(int32_t answer);
PLATFORM_API uint32_t AcquireCalls();
// What the next eInputSystem::Create or CreateDevice answers (kOk: its own).
PLATFORM_API void CreateAnswer(int32_t answer);

}  // namespace xInputPush
}  // namespace xPlatform
