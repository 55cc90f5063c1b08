#pragma once
// ASCII comparison without regard to case, independent of the locale.
#include <cstddef>

namespace xRix::xInternal {

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Both non-null and equal when ASCII letters are lower-cased.
inline bool SameTextNoCase(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    for (; *a && *b; ++a, ++b)
        if (AsciiLower(*a) != AsciiLower(*b))
            return false;
    return *a == *b;
}

}  // namespace xRix::xInternal
