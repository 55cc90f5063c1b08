#pragma once
// The ANSI code page of the system: Windows-1252, through our own table.
#include "platform/platform_api.h"

namespace xPlatform {

// The character that a byte of the code page stands for. The five bytes that
// the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// the control characters of the same value.
PLATFORM_API wchar_t AnsiToWide(char c);

// The byte for a character; false (and *c untouched) when the code page has
// none.
PLATFORM_API bool WideToAnsi(wchar_t w, char* c);

} // namespace xPlatform
