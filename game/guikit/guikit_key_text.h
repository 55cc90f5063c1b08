#pragma once
// The text a key types, for the keyboard driver and the edit control. Keys
// are the keyboard's scan codes (the keypad's divide key 0xB5, its comma
// 0xB3); the keypad types its digits whatever the Num Lock state.
//
//     uint8_t state[256] = {};
//     GUI::KeyCodeToText(0x1E, state);     // "a"
//     GUI::KeyCodeToText(0x4F, state);     // "1" (keypad)
//     string typed = GUI::KeyCodeToTextNow(code);
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

// The text the key types under the 256-byte key state (by virtual key).
GAME_API string KeyCodeToText(int scanCode, const uint8_t state[256]);
// The same under the keyboard's state now; empty when it cannot be read.
GAME_API string KeyCodeToTextNow(int scanCode);
// With Caps Lock on, every character lower case with shift, upper case
// without; with it off the text stays.
GAME_API void ApplyCapsLock(string& text, bool shift);
// The key's virtual-key code.
GAME_API int ScanCodeToVirtualKey(int scanCode);

}  // namespace GUI
