// The fixed US layout: key codes to virtual keys, virtual keys to text.
#include "platform/keyboard_text.h"

#include <array>
#include <cstddef>
#include <utility>

namespace xPlatform {
namespace {

// Pairs of key code and virtual key. Several codes may share a key: 0x2A and 0x36 are both Shift,
// 0x48 and 0xC8 both give 0x26. A code should appear once, as a later pair would overwrite an
// earlier one.
constexpr std::pair<uint8_t, uint8_t> kVirtualKeys[] = {
    {0x01, 0x1B}, {0x02, '1'}, {0x03, '2'}, {0x04, '3'}, {0x05, '4'}, {0x06, '5'}, {0x07, '6'}, {0x08, '7'},
    {0x09, '8'}, {0x0A, '9'}, {0x0B, '0'}, {0x0C, 0xBD}, {0x0D, 0xBB}, {0x0E, 0x08}, {0x0F, 0x09},
    {0x10, 'Q'}, {0x11, 'W'}, {0x12, 'E'}, {0x13, 'R'}, {0x14, 'T'}, {0x15, 'Y'}, {0x16, 'U'}, {0x17, 'I'},
    {0x18, 'O'}, {0x19, 'P'}, {0x1A, 0xDB}, {0x1B, 0xDD}, {0x1C, 0x0D}, {0x1D, kVkControl}, {0x1E, 'A'},
    {0x1F, 'S'}, {0x20, 'D'}, {0x21, 'F'}, {0x22, 'G'}, {0x23, 'H'}, {0x24, 'J'}, {0x25, 'K'}, {0x26, 'L'},
    {0x27, 0xBA}, {0x28, 0xDE}, {0x29, 0xC0}, {0x2A, kVkShift}, {0x2B, 0xDC}, {0x2C, 'Z'}, {0x2D, 'X'},
    {0x2E, 'C'}, {0x2F, 'V'}, {0x30, 'B'}, {0x31, 'N'}, {0x32, 'M'}, {0x33, 0xBC}, {0x34, 0xBE}, {0x35, 0xBF},
    {0x36, kVkShift}, {0x37, 0x6A}, {0x38, kVkMenu}, {0x39, 0x20}, {0x3A, kVkCapital}, {0x3B, 0x70},
    {0x3C, 0x71}, {0x3D, 0x72}, {0x3E, 0x73}, {0x3F, 0x74}, {0x40, 0x75}, {0x41, 0x76}, {0x42, 0x77},
    {0x43, 0x78}, {0x44, 0x79}, {0x45, kVkNumLock}, {0x46, 0x91},
    // The keypad maps to its navigation keys, as the layout's scan-code
    // table gives them; its digits come from the caller's fallback.
    {0x47, 0x24}, {0x48, 0x26}, {0x49, 0x21}, {0x4A, 0x6D}, {0x4B, 0x25}, {0x4C, 0x0C}, {0x4D, 0x27},
    {0x4E, 0x6B}, {0x4F, 0x23}, {0x50, 0x28}, {0x51, 0x22}, {0x52, 0x2D}, {0x53, 0x2E}, {0x56, 0xE2},
    {0x57, 0x7A}, {0x58, 0x7B},
    // Extended keys.
    {0x9C, 0x0D}, {0x9D, kVkControl}, {0xB3, 0x6C}, {0xB5, 0x6F}, {0xB7, 0x2C}, {0xB8, kVkMenu}, {0xC5, 0x13},
    {0xC7, 0x24}, {0xC8, 0x26}, {0xC9, 0x21}, {0xCB, 0x25}, {0xCD, 0x27}, {0xCF, 0x23}, {0xD0, 0x28},
    {0xD1, 0x22}, {0xD2, 0x2D}, {0xD3, 0x2E}, {0xDB, 0x5B}, {0xDC, 0x5C}, {0xDD, 0x5D},
};

constexpr std::array<uint8_t, 256> MakeTable()
{
    // Starts zeroed, so a code without a pair reads as 0, the value for no key.
    std::array<uint8_t, 256> table{};
    for (const auto& [code, key] : kVirtualKeys)
        table[code] = key;
    return table;
}

// Built at compile time, so lookups need no setup at run time.
constexpr std::array<uint8_t, 256> kTable = MakeTable();

// The punctuation keys: unshifted and shifted.
constexpr std::pair<uint8_t, const char*> kPunctuation[] = {
    {0xBD, "-_"}, {0xBB, "=+"}, {0xDB, "[{"}, {0xDD, "]}"}, {0xBA, ";:"}, {0xDE, "'\""},
    {0xC0, "`~"}, {0xDC, "\\|"}, {0xBC, ",<"}, {0xBE, ".>"}, {0xBF, "/?"}, {0xE2, "\\|"},
};

// One character, or none (0).
char Character(uint8_t key, bool shift, bool caps, bool control)
{
    if (key >= 'A' && key <= 'Z') {
        // Control wins over Shift and Caps Lock for letters: A gives 1, Z gives 26.
        if (control)
            return static_cast<char>(key - 'A' + 1);
        // Shift and Caps Lock cancel out: either one alone gives a capital, both together a small
        // letter.
        return static_cast<char>(shift != caps ? key : key - 'A' + 'a');
    }
    // Past the letters, Control silences every key, Enter, Tab and Escape included.
    if (control)
        return 0;
    // The string is indexed by the digit, so Shift with 2 gives @. Caps Lock has no effect here or
    // on the punctuation.
    if (key >= '0' && key <= '9')
        return shift ? ")!@#$%^&*("[key - '0'] : static_cast<char>(key);
    for (const auto& [punctuation, pair] : kPunctuation)
        if (punctuation == key)
            return pair[shift ? 1 : 0];
    // kVirtualKeys yields none of these, so they arrive only when a caller passes the virtual key
    // itself: 0x61 gives 1.
    if (key >= 0x60 && key <= 0x69)  // the keypad's own digit keys
        return static_cast<char>('0' + key - 0x60);
    // These keys type the same with or without Shift; Enter gives a carriage return, not a line
    // feed.
    switch (key) {
    case 0x20: return ' ';
    case 0x0D: return '\r';
    case 0x08: return '\b';
    case 0x09: return '\t';
    case 0x1B: return 0x1B;
    case 0x6A: return '*';
    case 0x6B: return '+';
    case 0x6D: return '-';
    case 0x6E: return '.';
    case 0x6F: return '/';
    default: return 0;
    }
}

}  // namespace

uint8_t ScanCodeToVirtualKey(int scanCode)
{
    // The range test comes before the table is indexed, so -1 or 300 gives 0, like a code without
    // a key.
    return scanCode >= 0 && scanCode < 256 ? kTable[static_cast<size_t>(scanCode)] : 0;
}

// The scan code is not used. At most one character is written and out[1] stays 0, so out can also
// be read as a terminated string.
int VirtualKeyToText(uint8_t virtualKey, int, const uint8_t state[256], char out[2])
{
    out[0] = out[1] = 0;
    // Shift counts while held (0x80), Caps Lock while toggled on (0x01), so holding the Caps Lock
    // key down does not matter by itself.
    const bool shift = (state[kVkShift] & 0x80) != 0;
    const bool caps = (state[kVkCapital] & 0x01) != 0;
    // Control with Alt is the layout's AltGr, which types nothing here.
    const bool control = (state[kVkControl] & 0x80) != 0 && (state[kVkMenu] & 0x80) == 0;
    // Without this return, Control with Alt would leave control false and the key would type its
    // plain character. Alt alone changes nothing.
    if ((state[kVkControl] & 0x80) != 0 && (state[kVkMenu] & 0x80) != 0)
        return 0;
    out[0] = Character(virtualKey, shift, caps, control);
    return out[0] != 0 ? 1 : 0;
}

}  // namespace xPlatform
