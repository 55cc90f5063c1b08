#pragma once
// The single-byte code pages of the system, through our own tables: the ANSI
// code page is Windows-1252; Windows-1251 (Cyrillic) is there for texts that
// declare it.
//
//     wchar_t w = xPlatform::CodePageToWide(xPlatform::CodePage_1251, '\xC0');   // U+0410
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

// The Windows numbers of the code pages with a table here.
enum eCodePage : uint32_t {
    CodePage_1251 = 1251,
    CodePage_1252 = 1252,
};

// The character that a byte of the ANSI code page stands for. The five bytes
// that the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the control characters of the same value.
PLATFORM_API wchar_t AnsiToWide(char c);

// The byte for a character; false (and *c untouched) when the code page has
// none.
PLATFORM_API bool WideToAnsi(wchar_t w, char* c);

// Whether the code page has a table here.
PLATFORM_API bool HasCodePage(uint32_t page);

// The same two conversions for a code page with a table (1251's one
// unassigned byte, 0x98, stands for the control character of its value);
// any other page converts no byte (U+FFFD) and no character (false).
PLATFORM_API wchar_t CodePageToWide(uint32_t page, char c);
PLATFORM_API bool WideToCodePage(uint32_t page, wchar_t w, char* c);

} // namespace xPlatform
