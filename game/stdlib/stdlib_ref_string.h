#pragma once
// A reference string: characters in someone else's buffer, without a
// terminator. The readers' tokens are such references into their text.
//
//     StdLib::RefString word{text + 4, 3};
//     string copy = word.ToStringSlow();
#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {

struct GAME_API RefString {
    const char* str = nullptr;
    int len = 0;

    // A new string of the len characters at str; empty for len 0 (and for a
    // null str, after the failed assertion "str != NULL").
    string ToStringSlow() const;
};

} // namespace StdLib
