#pragma once
// What every flat campaign record shares besides its pool: the labelled
// markers between its members, the rebasing of its text references after a
// block copy, and the names of the victory conditions.
//
//     Campaigns::Marker start("LevelStart");                 // "LevelStart@@@@@@"
//     std::memcpy(&copy, &record, sizeof record);
//     Campaigns::Rebase(copy.name, reinterpret_cast<char*>(&copy) - reinterpret_cast<char*>(&record));
//     string text = Campaigns::VictoryName(2);                // "silverVictory"
#include <cstddef>
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_ref_string.h"

namespace Campaigns {

// 16 bytes of '@' overwritten from the first byte by a label, no NUL.
struct GAME_API Marker {
    static constexpr size_t kSize = 16;
    explicit Marker(const char* label);
    char bytes[kSize];
};

// Moves a reference by d bytes unless its length is 0 or all bits (the
// empty and the unset reference keep their pointers).
inline void Rebase(StdLib::RefString& ref, ptrdiff_t d)
{
    if (ref.len == 0 || uint32_t(ref.len) == 0xFFFFFFFFu)
        return;
    ref.str = reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(ref.str) + uintptr_t(d));
}

// Moves a pointer into the record by d bytes; null stays null.
template <class T>
void RebasePointer(T*& pointer, ptrdiff_t d)
{
    if (pointer)
        pointer = reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(pointer) + uintptr_t(d));
}

// 1 "bronzeVictory", 2 "silverVictory", 3 "goldVictory", else "".
GAME_API string VictoryName(int victoryCondition);

} // namespace Campaigns
