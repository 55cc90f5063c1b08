#pragma once
// The fixed pool of characters that holds every text of a campaign record:
// strings one after another, each with its NUL, 1024 bytes in all, inside
// the record itself so that the record copies as one block. Equal texts
// share one copy, so two references into one pool name the same text
// exactly when their pointers are equal.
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
    uint32_t count_ = 0;
    char chars_[kSize] = {};
};

} // namespace Campaigns
