#pragma once
// The keys of a class index: hashes of property paths, and the text of a
// path of several names.
#include <cstdint>
#include <cstring>

#include "base/string.h"
#include "rix/name.h"

namespace xRix::xInternal {

// Each name taken eight bytes at a time (the last ones shifted together),
// with its length, into a multiply-and-shift hash. Its high bits are the
// well mixed ones: they pick the slot (SlotOf).
inline constexpr uint64_t kBasis = 14695981039346656037ull;
inline constexpr uint64_t kPrime = 0x9E3779B97F4A7C15ull;

inline uint64_t HashName(uint64_t hash, const char* bytes, size_t size)
{
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * kPrime;
        hash ^= hash >> 29;
    }
    uint64_t word = size;
    for (; i < size; ++i)
        word = (word << 8) | uint8_t(bytes[i]);
    hash = (hash ^ word) * kPrime;
    return hash ^ (hash >> 29);
}

// The slot of a hash in a table of 2^(64 - shift) slots.
inline size_t SlotOf(uint64_t hash, unsigned shift)
{
    return size_t(hash >> shift);
}

inline uint64_t Hash(const eName& target)
{
    uint64_t hash = kBasis;
    for (const eName::eElement& element : target.elements)
        hash = HashName(hash, element.name.data(), element.name.size());
    return hash;
}

// A key of several names holds each after its length: one byte, or 255 and
// four bytes.
inline void AppendStep(string& key, const char* name, size_t size)
{
    if (size < 255) {
        key += char(size);
    } else {
        key += char(255);
        for (int i = 0; i < 4; ++i)
            key += char(size >> (8 * i));
    }
    key.append(name, size);
}

}  // namespace xRix::xInternal
