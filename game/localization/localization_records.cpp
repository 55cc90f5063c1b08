// Key records appended to the data block.
#include "game/localization/internal/localization_records.h"

#include <stdexcept>

#include "game/localization/localization_data.h"
#include "game/localization/localization_helpers.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace Localization::Internal {
namespace {

StringPoolRef Pooled(StringPool& pool, const string& text) { return pool.AddString(text.data(), uint32_t(text.size())); }

[[noreturn]] void Overflow(uint32_t capacity)
{
    throw std::runtime_error(StrUtils::Format("StackArray<%u>: overflow %u", capacity, capacity + 1));
}

}  // namespace

bool HasRecord(const LocalizationData& data, const string& key)
{
    string stored;
    KeyConvertForward(key.c_str(), uint32_t(key.size()), stored);
    const StringPoolRef ref = data.pool.Find(stored.data(), uint32_t(stored.size()));
    return !ref.IsEmpty() && data.pool.GetEntry(ref).valueIdx != KeyRefString::noValue;
}

void AppendRecord(LocalizationData& data, const string& key, const string& value, const string& comment,
                  const string& sheet)
{
    if (data.recordCount == LocalizationData::kRecordsCapacity)
        Overflow(LocalizationData::kRecordsCapacity);
    string stored;
    KeyConvertForward(key.c_str(), uint32_t(key.size()), stored);
    KeyRecord record;
    record.key = Pooled(data.pool, stored);
    record.value = Pooled(data.pool, value);
    record.comment = Pooled(data.pool, comment);
    record.sheetName = Pooled(data.pool, sheet);
    bool listed = false;
    for (uint32_t i = 0; i < data.sheetCount && !listed; ++i)
        listed = data.sheets[i].code == record.sheetName.code;
    if (!listed) {
        if (data.sheetCount == LocalizationData::kSheetsCapacity)
            Overflow(LocalizationData::kSheetsCapacity);
        data.sheets[data.sheetCount++] = record.sheetName;
    }
    data.pool.GetEntry(record.key).valueIdx = int32_t(data.recordCount);
    data.records[data.recordCount++] = record;
}

}  // namespace Localization::Internal
