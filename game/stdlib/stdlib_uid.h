#pragma once
// A 128-bit unique id of saves and profiles: four 32-bit words, word 0
// first, the 16 bytes of a random UUID read as little-endian words. The zero
// UID means no id.
//
//     StdLib::UID id;
//     id.Create();
//     string text = id.ToString();          // "{1A2B3C4D 00000002 ...}"
//     id.FromString("{1 2 3 4}");
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {

struct GAME_API UID {
    uint32_t words[4] = {0, 0, 0, 0};

    // A new random id; the program stops when the system has no random
    // source.
    void Create();
    static void Create(UID& id) { id.Create(); }
    // "{%X %X %X %X}"; on failure (and for null or empty) the zero UID and
    // false.
    bool FromString(const char* text);
    // "{%08X %08X %08X %08X}" and "{+%08X}" of word 3.
    string ToString() const;
    string ToShortString() const;
    bool IsZero() const { return !(words[0] | words[1] | words[2] | words[3]); }

    friend bool operator==(const UID& a, const UID& b)
    {
        return a.words[0] == b.words[0] && a.words[1] == b.words[1] && a.words[2] == b.words[2] &&
               a.words[3] == b.words[3];
    }
};

} // namespace StdLib
