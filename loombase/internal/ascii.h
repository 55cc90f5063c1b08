#pragma once
// ASCII lower-casing, independent of the locale: bytes outside A to Z stay.
#include <cstddef>

namespace xLoom::xInternal {

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Lower-cases count bytes of text into out.
inline void AsciiLower(const char* text, size_t count, char* out)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = AsciiLower(text[i]);
}

}  // namespace xLoom::xInternal
