// The data block's other byte order.
#include "game/localization/localization_data.h"

#include <cstddef>

#include "game/localization/internal/localization_byte_order.h"

namespace Localization {

// Reverses the byte order of the data block in place, for a packed file of the other byte order.
// The assertions hold the struct to the file's layout, and SwapBytes walks the records, the pool
// and the sheet references in use.
static_assert(sizeof(KeyRecord) == 36);
static_assert(sizeof(LocalizationData) == LocalizationData::kBlockSize);
// Two 4-byte words and 15360 records of 36 bytes: 8 + 552960 = 552968.
static_assert(offsetof(LocalizationData, pool) == 552968);

namespace {

void Swap(StringPoolRef& ref)
{
    Internal::Swap(ref.code);
    Internal::Swap(ref.pool);
}

}  // namespace

void LocalizationData::SwapBytes()
{
    // Kept before the swap: a count of 1 turns into 16777216 and could no longer bound the loop.
    const uint32_t recordsInUse = recordCount;
    const uint32_t sheetsInUse = sheetCount;
    Internal::Swap(codePage);
    Internal::Swap(recordCount);
    for (uint32_t i = 0; i < recordsInUse && i < kRecordsCapacity; ++i) {
        KeyRecord& record = records[i];
        Swap(record.key);
        Swap(record.value);
        Swap(record.comment);
        Swap(record.sheetName);
        Internal::Swap(record.checkerIndex);
    }
    pool.SwapBytes();
    Internal::Swap(sheetCount);
    for (uint32_t i = 0; i < sheetsInUse && i < kSheetsCapacity; ++i)
        Swap(sheets[i]);
}

}  // namespace Localization
