#pragma once
// A reference string: characters in someone else's buffer, without a
// terminator. The readers' tokens are such references into their text.
//
//     StdLib::RefString word{text + 4, 3};
//     string copy = word.ToStringSlow();
//     if (word == other) ...;      // same length, then same pointer or same characters
#include <cstring>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {

struct GAME_API RefString {
    const char* str = nullptr;
    int len = 0;

    // A new string of the len characters at str; empty for len 0 (and for a
    // null str, after the failed assertion "str != NULL").
    string ToStringSlow() const;
    // Empty when len is 0, whatever str holds.
    bool IsEmpty() const { return len == 0; }

    // Equal lengths, and the same pointer or the same characters.
    friend bool operator==(const RefString& a, const RefString& b)
    {
        if (a.len != b.len)
            return false;
        if (a.str == b.str || a.len <= 0)
            return true;
        return a.str && b.str && std::memcmp(a.str, b.str, size_t(a.len)) == 0;
    }
};

} // namespace StdLib
