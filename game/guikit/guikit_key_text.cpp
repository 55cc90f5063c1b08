// Key text over the platform's fixed layout, with the keypad's digits.
#include "game/guikit/guikit_key_text.h"

#include <utility>

#include "platform/keyboard_text.h"

namespace GUI {
namespace {

// The keypad types its digits even where the layout gives no text.
constexpr std::pair<int, char> kKeypad[] = {
    {0x52, '0'}, {0x4F, '1'}, {0x50, '2'}, {0x51, '3'}, {0x4B, '4'}, {0x4C, '5'},
    {0x4D, '6'}, {0x47, '7'}, {0x48, '8'}, {0x49, '9'}, {0xB5, '/'}, {0xB3, '.'},
};

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int ScanCodeToVirtualKey(int scanCode) { return xPlatform::ScanCodeToVirtualKey(scanCode); }

string KeyCodeToText(int scanCode, const uint8_t state[256])
{
    const uint8_t virtualKey = xPlatform::ScanCodeToVirtualKey(scanCode);
    if (virtualKey == 0)
        return string();
    char typed[2];
    const int count = xPlatform::VirtualKeyToText(virtualKey, scanCode, state, typed);
    if (count > 0)
        return string(typed, static_cast<size_t>(count));
    for (const auto& [code, digit] : kKeypad)
        if (code == scanCode)
            return string(1, digit);
    return string();
}

string KeyCodeToTextNow(int scanCode)
{
    uint8_t state[256] = {};
    if (!xPlatform::GetKeyboardState(state))
        return string();
    return KeyCodeToText(scanCode, state);
}

void ApplyCapsLock(string& text, bool shift)
{
    if (!xPlatform::IsCapsLockOn())
        return;
    for (char& c : text)
        c = shift ? AsciiLower(c) : AsciiUpper(c);
}

}  // namespace GUI
