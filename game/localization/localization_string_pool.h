#pragma once
// The hash pool of the localizer's texts: every distinct string once, in
// 19,200 buckets of at most 7 entries over 1,028,096 bytes of characters.
// The pool is part of the packed file's image, so it holds no address: an
// entry's ptr is the offset of its characters from the pool's start and a
// reference's pool field is 0; the accessors turn them into addresses.
//
//     Localization::StringPool& pool = data.pool;
//     const Localization::StringPoolRef ref = pool.AddString("abc", 3);   // found or added
//     pool.GetString(ref);                                                 // "abc"
//     pool.Contains("abc", 3);                                             // true
#include <cstddef>
#include <cstdint>

#include "game/game_api.h"

namespace Localization {

// One pool entry, as stored.
struct KeyRefString {
    static constexpr int32_t noValue = -1;

    uint32_t ptr = 0;             // offset of the characters from the pool's start
    uint32_t len = 0;             // bytes without the terminating zero
    int32_t valueIdx = noValue;   // the record whose key this is, or noValue
};

// A reference to a pooled string: code = slot * 19,200 + bucket.
struct StringPoolRef {
    static constexpr uint32_t emptyCode = 0xFFFFFFFF;

    uint32_t code = emptyCode;
    uint32_t pool = 0;   // 0 for the block's own pool

    bool IsEmpty() const { return code == emptyCode; }
};

class GAME_API StringPool {
public:
    static constexpr uint32_t kBuckets = 19200;
    static constexpr uint32_t kSlots = 7;
    static constexpr uint32_t kCharsCapacity = 1028096;
    // Where the characters start, from the pool's start.
    static constexpr uint32_t kCharsOffset = 4 + kBuckets * 88 + 4;

    struct Bucket {
        uint32_t count = 0;
        KeyRefString entries[kSlots];
    };

    // Every bucket empty, nothing used.
    StringPool();

    // Whether a string of len bytes and its zero still fit.
    bool CanAddString(uint32_t len) const { return used + len < kCharsCapacity; }
    // The reference of the len bytes at chars, added when not pooled yet.
    // std::runtime_error, the pool unchanged, when the storage or the
    // bucket is full.
    StringPoolRef AddString(const char* chars, uint32_t len);
    // Whether the len bytes at chars are pooled.
    bool Contains(const char* chars, uint32_t len) const { return !Find(chars, len).IsEmpty(); }
    // The reference of a pooled string; empty when it is not pooled.
    StringPoolRef Find(const char* chars, uint32_t len) const;

    // The entry of a valid reference.
    KeyRefString& GetEntry(StringPoolRef ref) { return buckets[ref.code % kBuckets].entries[ref.code / kBuckets]; }
    const KeyRefString& GetEntry(StringPoolRef ref) const
    {
        return buckets[ref.code % kBuckets].entries[ref.code / kBuckets];
    }
    // The zero-terminated characters of a valid reference.
    const char* GetString(StringPoolRef ref) const { return CharsAt(GetEntry(ref).ptr); }
    // The characters at an entry's offset.
    const char* CharsAt(uint32_t ptr) const { return chars + (ptr - kCharsOffset); }

    // Element k - 1: the number of buckets holding exactly k entries.
    void GetDistribution(int32_t (&counts)[kSlots]) const;
    // Zeros from chars[used] to the end of the storage.
    void ClearUnusedTail();
    // Reverses every word (the characters stay); the other byte order's file.
    void SwapBytes();

    // The stored form, field by field.
    uint32_t bucketCount = kBuckets;
    Bucket buckets[kBuckets];
    uint32_t used = 0;
    char chars[kCharsCapacity];

};

// The hash of a string: h * 31 + signed byte, up to its zero or len bytes.
GAME_API uint32_t PoolHash(const char* chars, uint32_t len);

}  // namespace Localization
