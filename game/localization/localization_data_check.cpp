// The checks of a data block read from a file.
#include "game/localization/internal/localization_data_check.h"

#include <cstring>
#include <initializer_list>

#include "game/localization/localization_data.h"

namespace Localization::Internal {
namespace {

// Decides whether a loaded block can be followed without leaving its tables. IsSound tests the
// counts first, because its loops rely on them, then passes the pool's entries to IsSoundEntry and
// the references of records and sheets to IsSoundRef. The first failure ends the check with false,
// and the block is never changed.
bool IsSoundEntry(const StringPool& pool, const KeyRefString& entry, uint32_t records)
{
    if (entry.ptr < StringPool::kCharsOffset)
        return false;
    // Held in 64 bits so that adding the length below cannot wrap round to a small offset and
    // pass.
    const uint64_t at = entry.ptr - StringPool::kCharsOffset;
    // The string and its zero lie inside the used characters.
    if (at + entry.len >= pool.used)
        return false;
    const char* chars = pool.chars + at;
    // The first zero must stand exactly at the length: with length 3, "abc" and its zero pass,
    // while a zero right after "ab" fails.
    if (chars[entry.len] != 0 || std::memchr(chars, 0, entry.len) != nullptr)
        return false;
    return entry.valueIdx == KeyRefString::noValue || (entry.valueIdx >= 0 && uint32_t(entry.valueIdx) < records);
}

bool IsSoundRef(const StringPool& pool, StringPoolRef ref)
{
    if (ref.IsEmpty() || ref.pool != 0)
        return false;
    // A code is slot * kBuckets + bucket, so the remainder gives the bucket and the quotient the
    // slot. If kBuckets were 100, code 305 would be slot 3 of bucket 5.
    const uint32_t slot = ref.code / StringPool::kBuckets;
    return slot < pool.buckets[ref.code % StringPool::kBuckets].count;
}

}  // namespace

bool IsSound(const LocalizationData& data)
{
    const StringPool& pool = data.pool;
    if (data.recordCount > LocalizationData::kRecordsCapacity || data.sheetCount > LocalizationData::kSheetsCapacity ||
        pool.bucketCount != StringPool::kBuckets || pool.used > StringPool::kCharsCapacity)
        return false;
    for (const StringPool::Bucket& bucket : pool.buckets) {
        if (bucket.count > StringPool::kSlots)
            return false;
        for (uint32_t slot = 0; slot < bucket.count; ++slot)
            if (!IsSoundEntry(pool, bucket.entries[slot], data.recordCount))
                return false;
    }
    for (uint32_t i = 0; i < data.recordCount; ++i) {
        const KeyRecord& record = data.records[i];
        for (const StringPoolRef ref : {record.key, record.value, record.comment, record.sheetName})
            if (!IsSoundRef(pool, ref))
                return false;
        // GetEntry is called only once IsSoundRef has accepted the reference. A key's string must
        // carry a record index; its range was tested with the entries above, but it is not
        // compared with i.
        if (pool.GetEntry(record.key).valueIdx == KeyRefString::noValue)
            return false;
    }
    for (uint32_t i = 0; i < data.sheetCount; ++i)
        if (!IsSoundRef(pool, data.sheets[i]))
            return false;
    return true;
}

}  // namespace Localization::Internal
