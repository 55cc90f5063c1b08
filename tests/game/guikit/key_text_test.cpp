// Key text: the fixed layout with Shift, Caps Lock and Num Lock, and the
// keypad's digits.
#include <gtest/gtest.h>

#include <array>

#include "game/guikit/guikit_key_text.h"
#include "platform/keyboard_text.h"

namespace {

// Feeds scan codes and a hand-made table of 256 key states to the key text functions and compares
// the characters that come back. The table alone carries Shift, Caps Lock, Num Lock, Control and
// Alt, so these cases need no real keyboard; the last test covers the functions that read the live
// one.
struct KeyCase {
    int code;
    bool shift;
    bool caps;
    bool numLock;
    const char* text;
};

TEST(KeyText, TheLayoutUnderItsModifiers)
{
    // Shift and Caps Lock cancel out on letters (0x1E with both gives "a"), while Caps Lock leaves
    // digits alone (0x02 stays "1"). Keypad key 0x4F types "1" with Num Lock on or off. Code 300
    // lies beyond the 256 states and must give an empty text.
    const KeyCase cases[] = {
        {0x1E, false, false, false, "a"}, {0x1E, true, false, false, "A"},  {0x1E, false, true, false, "A"},
        {0x1E, true, true, false, "a"},   {0x02, false, false, false, "1"}, {0x02, true, false, false, "!"},
        {0x02, false, true, false, "1"},  {0x0C, true, false, false, "_"},  {0x28, true, false, false, "\""},
        {0x39, false, false, false, " "}, {0x1C, false, false, false, "\r"}, {0x3B, false, false, false, ""},
        {0x4F, false, false, false, "1"}, {0x4F, false, false, true, "1"},  {0x52, false, false, true, "0"},
        {0x49, true, false, false, "9"},  {0xB5, false, false, false, "/"}, {0x37, false, false, false, "*"},
        {0x53, false, false, true, ""},   {0xC8, false, false, false, ""},  {0x00, false, false, false, ""},
        {300, false, false, false, ""},
    };
    for (const KeyCase& c : cases) {
        std::array<uint8_t, 256> state{};
        // A held key has the high bit set (0x80), a lock that is switched on the low bit (0x01).
        if (c.shift)
            state[xPlatform::kVkShift] = 0x80;
        if (c.caps)
            state[xPlatform::kVkCapital] = 0x01;
        if (c.numLock)
            state[xPlatform::kVkNumLock] = 0x01;
        EXPECT_EQ(GUI::KeyCodeToText(c.code, state.data()), c.text)
            << std::hex << c.code << " shift " << c.shift << " caps " << c.caps << " num " << c.numLock;
    }
}

TEST(KeyText, ControlTypesControlCodesAndAltGrNothing)
{
    std::array<uint8_t, 256> state{};
    state[xPlatform::kVkControl] = 0x80;
    EXPECT_EQ(GUI::KeyCodeToText(0x2E, state.data()), "\x03");  // C
    EXPECT_EQ(GUI::KeyCodeToText(0x02, state.data()), "");
    // Control is still held from above, so the two together act as AltGr.
    state[xPlatform::kVkMenu] = 0x80;
    EXPECT_EQ(GUI::KeyCodeToText(0x1E, state.data()), "");
    EXPECT_EQ(GUI::ScanCodeToVirtualKey(0x1E), 'A');
    // The virtual key is End although the same scan code types "1" as text.
    EXPECT_EQ(GUI::ScanCodeToVirtualKey(0x4F), 0x23);  // the keypad's End
}

TEST(KeyText, WithoutAKeyboardTheLiveTextIsEmpty)
{
    // The tests run without SDL's video: no keyboard state can be read.
    EXPECT_EQ(GUI::KeyCodeToTextNow(0x1E), "");
    string text = "Abc";
    GUI::ApplyCapsLock(text, false);
    EXPECT_EQ(text, "Abc");
}

}  // namespace
