#pragma once
// Single-byte text to UTF-16, as the system's wide calls take it.
//
//     char16_t wide[qx::unicodeCapacity];
//     qx::convertAnsiUnicode(wide, "video");
//
// Bytes below 0x80 keep their value. No code-page table is installed in this
// module, so every byte from 0x80 becomes the unit 0xA125.
namespace qx {

// Units of the output, the terminating zero included.
inline constexpr int unicodeCapacity = 260;

// Converts text into output (unicodeCapacity units); a longer text is
// reported ("Output buffer overflow") and ends at the last unit that fits.
void convertAnsiUnicode(char16_t* output, const char* text);

} // namespace qx
