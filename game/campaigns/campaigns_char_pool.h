#pragma once
// The fixed pool of characters that holds every text of a campaign record:
// strings one after another, each with its NUL, 1024 bytes in all, inside
// the record itself so that the record copies as one block. Equal texts
// share one copy, so two references into one pool name the same text
// exactly when their pointers are equal. A table of the stored strings'
// starts, kept beside the characters and copied with them, lets a look-up
// probe a few strings instead of walking all of them.
//
//     Campaigns::CharPool pool;
//     StdLib::RefString a = pool.Intern("North"), b = pool.Intern("North");   // a.str == b.str
//     if (pool.Find("South").IsEmpty()) ...;                                   // never grows the pool
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_ref_string.h"

namespace Campaigns {

class GAME_API CharPool {
public:
    static constexpr uint32_t kSize = 1024;

    // The first stored string equal to the text (byte for byte), or an empty
    // reference; empty too for a null or empty text.
    StdLib::RefString Find(const char* text) const;
    StdLib::RefString Find(std::string_view text) const;
    // A new copy behind the used bytes; a text that does not fit with its
    // NUL is reported ("Overflow: needed=%d max=%d") and gives an empty
    // reference, the pool unchanged.
    StdLib::RefString Add(const char* text);
    StdLib::RefString Add(std::string_view text);
    // The stored copy, added when the pool has none.
    StdLib::RefString Intern(const char* text);
    StdLib::RefString Intern(std::string_view text);
    // True for an empty reference, else when its characters lie in the pool.
    bool IsIn(const StdLib::RefString& ref) const
    {
        if (ref.IsEmpty())
            return true;
        // Compared as addresses: the reference may point into any other buffer.
        const uintptr_t start = reinterpret_cast<uintptr_t>(chars_);
        const uintptr_t at = reinterpret_cast<uintptr_t>(ref.str);
        return at >= start && at + uint32_t(ref.len) < start + GetPoolSize();
    }
    // The size of the storage that IsIn tests against.
    static constexpr uint32_t GetPoolSize() { return kSize; }
    // The bytes used, NULs included, and the storage they lie in.
    uint32_t GetCount() const { return count_; }
    const char* Chars() const { return chars_; }
    // The overflow text for adding a text of the length.
    string OverflowText(size_t length) const;

private:
    // Every non-empty stored string cannot take fewer than two bytes, so the
    // table never holds more starts than it has slots.
    static constexpr uint32_t kSlots = kSize / 2;
    static_assert((kSlots & (kSlots - 1)) == 0);
    // The probe for a text without NULs: the stored copy's offset + 1 (0:
    // none) and the free slot where the probe ended (kSlots: none).
    struct Probe {
        uint32_t found = 0;
        uint32_t freeSlot = kSlots;
    };
    Probe ProbeFor(std::string_view text, uint32_t hash) const;
    // Whether the text and its NUL fit behind the used bytes; reported when not.
    bool Fits(size_t length) const;
    // Copies the text and its NUL behind the used bytes and enters the new
    // strings in the table; freeSlot, when known, is where the first goes.
    StdLib::RefString Append(std::string_view text, uint32_t freeSlot);
    void Enter(uint32_t offset, uint32_t length);

    uint32_t count_ = 0;
    char chars_[kSize] = {};
    // Each stored string's offset + 1 (0: a free slot), in the slot its
    // text's hash picks or the next free one; of equal strings only the
    // first stored is entered, so a look-up answers what a walk from the
    // start would.
    uint16_t slots_[kSlots] = {};
};

} // namespace Campaigns
