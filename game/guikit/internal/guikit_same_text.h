#pragma once
// Text equality in line for the names the GUI compares again and again
// (property names, the last window and component looked up): they are
// short, and a library call costs more than their bytes.
#include <cstdint>
#include <cstring>

#include "base/string.h"

namespace GUI::Internal {

inline bool SameText(const string& a, const string& b)
{
    const size_t n = a.size();
    if (n != b.size())
        return false;
    const char* x = a.data();
    const char* y = b.data();
    if (n > 16)
        return std::memcmp(x, y, n) == 0;
    // Two loads that may overlap cover every length of their width to twice it.
    const auto same = [&](auto width) {
        using Word = decltype(width);
        Word x0, x1, y0, y1;
        std::memcpy(&x0, x, sizeof(Word));
        std::memcpy(&y0, y, sizeof(Word));
        std::memcpy(&x1, x + n - sizeof(Word), sizeof(Word));
        std::memcpy(&y1, y + n - sizeof(Word), sizeof(Word));
        return ((x0 ^ y0) | (x1 ^ y1)) == 0;
    };
    if (n >= 8)
        return same(uint64_t{});
    if (n >= 4)
        return same(uint32_t{});
    if (n >= 2)
        return same(uint16_t{});
    return n == 0 || x[0] == y[0];
}

}  // namespace GUI::Internal
