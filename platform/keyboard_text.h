#pragma once
// The text a key types: a key code (set-1 scan code, extended keys with
// 0x80) becomes a virtual-key code, and a virtual key under a 256-byte key
// state (bit 0x80 held, bit 0x01 toggled, indexed by virtual key) becomes
// at most two characters. One fixed US layout serves every machine, with
// Shift, Caps Lock and Num Lock, so that typed text is the same
// everywhere; other layouts reach the game through its key map.
//
//     uint8_t state[256] = {};
//     state[xPlatform::kVkShift] = 0x80;
//     char out[2];
//     int n = xPlatform::VirtualKeyToText(xPlatform::ScanCodeToVirtualKey(0x1E), 0x1E, state, out);  // 1, "A"
//     if (xPlatform::GetKeyboardState(state)) ...       // the live state
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

// The virtual keys of the state that the text depends on.
constexpr uint8_t kVkShift = 0x10;
constexpr uint8_t kVkControl = 0x11;
constexpr uint8_t kVkMenu = 0x12;
constexpr uint8_t kVkCapital = 0x14;
constexpr uint8_t kVkNumLock = 0x90;

// The key's virtual key; 0 for a code without one.
PLATFORM_API uint8_t ScanCodeToVirtualKey(int scanCode);
// The characters the virtual key types under the state, into out; their
// number (0 to 2).
PLATFORM_API int VirtualKeyToText(uint8_t virtualKey, int scanCode, const uint8_t state[256], char out[2]);
// The keyboard's state now, by virtual key; false when there is no keyboard.
PLATFORM_API bool GetKeyboardState(uint8_t state[256]);
// Whether Caps Lock is on now.
PLATFORM_API bool IsCapsLockOn();

}  // namespace xPlatform
