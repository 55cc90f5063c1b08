// Finding and adding pooled strings.
#include "game/localization/localization_string_pool.h"

#include <cstring>
#include <stdexcept>

#include "game/localization/internal/localization_byte_order.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace Localization {

// Holds strings once each in a block of fixed size that is also written to files as it stands,
// hence the asserted layout. A hash picks the bucket, and the bucket's slots refer to characters
// appended one after another to chars. AddString looks with Find first and returns the existing
// reference for a known string. A reference's code is slot * kBuckets + bucket.
static_assert(sizeof(KeyRefString) == 12 && sizeof(StringPoolRef) == 8);
static_assert(sizeof(StringPool::Bucket) == 88);
static_assert(sizeof(StringPool) == 2717704 && offsetof(StringPool, chars) == StringPool::kCharsOffset);

StringPool::StringPool() { std::memset(chars, 0, sizeof chars); }

// Works in 32 bits that wrap: "ab" gives 97 * 31 + 98 = 3105. Bytes count as signed on any
// compiler, because a saved pool is searched again by the buckets this hash chose.
uint32_t PoolHash(const char* chars, uint32_t len)
{
    uint32_t h = 0;
    for (uint32_t i = 0; i < len && chars[i] != 0; ++i)
        h = h * 31 + uint32_t(int32_t(static_cast<signed char>(chars[i])));
    return h;
}

StringPoolRef StringPool::Find(const char* s, uint32_t len) const
{
    const uint32_t bucket = PoolHash(s, len) % kBuckets;
    const Bucket& b = buckets[bucket];
    for (uint32_t slot = 0; slot < b.count; ++slot) {
        const KeyRefString& entry = b.entries[slot];
        if (entry.len == len && std::memcmp(CharsAt(entry.ptr), s, len) == 0)
            return {slot * kBuckets + bucket, 0};
    }
    return {};
}

StringPoolRef StringPool::AddString(const char* s, uint32_t len)
{
    const StringPoolRef found = Find(s, len);
    if (!found.IsEmpty())
        return found;
    // Both limits are checked before anything is written.
    if (!CanAddString(len))
        throw std::runtime_error(StrUtils::Format("StackArray<%d>: overflow %u", int(kCharsCapacity), used + len + 1));
    const uint32_t bucket = PoolHash(s, len) % kBuckets;
    Bucket& b = buckets[bucket];
    if (b.count == kSlots) {
        string message = StrUtils::Format("StringPool(%d, %d) references overflow:\r\n", int(kBuckets), int(kSlots));
        for (const KeyRefString& entry : b.entries)
            message.append(CharsAt(entry.ptr), entry.len).append("\r\n");
        message.append(s, len).append("\r\n");
        throw std::runtime_error(message);
    }
    std::memcpy(chars + used, s, len);
    chars[used + len] = 0;
    // The pointer is an offset from the start of the pool, so it stays valid in a copy or a file.
    // The entry is no key until PutRecord sets its index.
    b.entries[b.count] = {kCharsOffset + used, len, KeyRefString::noValue};
    // The extra one is the closing zero: "abc" added at 10 fills 10 to 13 and leaves used at 14.
    used += len + 1;
    return {b.count++ * kBuckets + bucket, 0};
}

// counts[n - 1] gets the number of buckets with n strings. Empty buckets are left out, and a count
// above kSlots is skipped to stay inside the array.
void StringPool::GetDistribution(int32_t (&counts)[kSlots]) const
{
    for (int32_t& count : counts)
        count = 0;
    for (const Bucket& b : buckets)
        if (b.count > 0 && b.count <= kSlots)
            ++counts[b.count - 1];
}

void StringPool::ClearUnusedTail() { std::memset(chars + used, 0, kCharsCapacity - used); }

// The characters are single bytes and stay as they are. Afterwards counts and offsets are in the
// other byte order, so the pool can no longer be searched here; swap a copy.
void StringPool::SwapBytes()
{
    Internal::Swap(bucketCount);
    for (Bucket& b : buckets) {
        Internal::Swap(b.count);
        for (KeyRefString& entry : b.entries) {
            Internal::Swap(entry.ptr);
            Internal::Swap(entry.len);
            Internal::Swap(entry.valueIdx);
        }
    }
    Internal::Swap(used);
}

}  // namespace Localization
