// Key records appended to the data block.
#include "game/localization/internal/localization_records.h"

#include <initializer_list>
#include <stdexcept>

#include "game/localization/localization_data.h"
#include "game/localization/localization_helpers.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace Localization::Internal {
namespace {

// Appends records to the data block, pooling their strings and linking keys to records. PutRecord
// is the shared last step: it runs with assertions for keys merged from tables and without them
// for AppendRecord. The link goes both ways, as the record holds a reference to its key's pool
// entry and that entry's valueIdx holds the record's index, which is what HasRecord tests. A sheet
// has to be in the table before a record can refer to it, and full tables end in Overflow.
[[noreturn]] void Overflow(uint32_t capacity)
{
    throw std::runtime_error(StrUtils::Format("StackArray<%u>: overflow %u", capacity, capacity + 1));
}

// What is asserted of one string of a record.
struct Checks {
    const char* room;
    const char* roomMessage;
    const char* notKey;
};

// The text pooled, its room asserted first when checks are given (the
// pool's own overflow is thrown when the assertion is passed over), then
// that its entry is no key yet.
StringPoolRef Pooled(StringPool& pool, const string& text, const Checks* checks)
{
    if (checks && !pool.CanAddString(uint32_t(text.size())))
        Debug::AssertExFailed(checks->room, checks->roomMessage, __FILE__, __PRETTY_FUNCTION__, __LINE__);
    const StringPoolRef ref = pool.AddString(text.data(), uint32_t(text.size()));
    // AddString returns the existing entry for a text that is already pooled, so a value or
    // comment equal to a stored key would come back here with that key's index.
    if (checks && pool.GetEntry(ref).valueIdx != KeyRefString::noValue)
        Debug::AssertFailed(checks->notKey, __FILE__, __PRETTY_FUNCTION__, __LINE__);
    return ref;
}

constexpr Checks kKeyChecks{"data.pool.CanAddString(encodedKeyBuf.size())", "Cannot put key! Too much text data.",
                            "info.key.GetRef().valueIdx == KeyRefString::noValue"};
constexpr Checks kValueChecks{"data.pool.CanAddString(encodedValue.size())", "Cannot put value! Too much text data.",
                              "info.value.GetRef().valueIdx == KeyRefString::noValue"};
constexpr Checks kCommentChecks{"data.pool.CanAddString(comment.size())",
                                "Cannot put comment data! Too much text data.",
                                "info.comment.GetRef().valueIdx == KeyRefString::noValue"};

}  // namespace

// The key is converted first because the pool holds keys in their stored form. Finding the text is
// not enough: values, comments and sheet names share the pool, and only an entry with a value
// index is a key.
bool HasRecord(const LocalizationData& data, const string& key)
{
    string stored;
    KeyConvertForward(key.c_str(), uint32_t(key.size()), stored);
    const StringPoolRef ref = data.pool.Find(stored.data(), uint32_t(stored.size()));
    return !ref.IsEmpty() && data.pool.GetEntry(ref).valueIdx != KeyRefString::noValue;
}

// Appends without looking for the name, so adding it twice gives two indexes that share one pooled
// string. The result is the index of the new sheet, the count before the call.
uint32_t AddSheet(LocalizationData& data, const string& name)
{
    if (!data.pool.CanAddString(uint32_t(name.size())))
        Debug::AssertExFailed("data.pool.CanAddString(sheetName.size())", "Cannot Put sheet name! Too much text data.",
                              __FILE__, __PRETTY_FUNCTION__, __LINE__);
    const StringPoolRef ref = data.pool.AddString(name.data(), uint32_t(name.size()));
    if (data.sheetCount == LocalizationData::kSheetsCapacity)
        Overflow(LocalizationData::kSheetsCapacity);
    data.sheets[data.sheetCount] = ref;
    return data.sheetCount++;
}

// Expects the key already converted and a sheet index below sheetCount.
void PutRecord(LocalizationData& data, const string& storedKey, const string& value, const string& comment,
               uint32_t sheet, int32_t checkerIndex, bool asserted)
{
    if (data.recordCount == LocalizationData::kRecordsCapacity)
        Overflow(LocalizationData::kRecordsCapacity);
    StringPool& pool = data.pool;
    KeyRecord record;
    record.key = Pooled(pool, storedKey, asserted ? &kKeyChecks : nullptr);
    record.value = Pooled(pool, value, asserted ? &kValueChecks : nullptr);
    record.comment = Pooled(pool, comment, asserted ? &kCommentChecks : nullptr);
    // The record keeps the sheet's pool reference, not its index in the table.
    record.sheetName = data.sheets[sheet];
    record.checkerIndex = checkerIndex;
    // The entry is linked only after all three strings are pooled, so an overflow in between
    // leaves no key pointing at a record that was never written. With 5 records stored, the new
    // one gets index 5 and the count becomes 6.
    pool.GetEntry(record.key).valueIdx = int32_t(data.recordCount);
    data.records[data.recordCount++] = record;
}

void AppendRecord(LocalizationData& data, const string& key, const string& value, const string& comment,
                  const string& sheet)
{
    // Tested here as well as in PutRecord, so that a full block throws before any string is
    // pooled.
    if (data.recordCount == LocalizationData::kRecordsCapacity)
        Overflow(LocalizationData::kRecordsCapacity);
    string stored;
    KeyConvertForward(key.c_str(), uint32_t(key.size()), stored);
    // The record's strings pooled before its sheet's name, so that a block
    // made so keeps one layout of its characters.
    for (const string* text : {static_cast<const string*>(&stored), &value, &comment})
        data.pool.AddString(text->data(), uint32_t(text->size()));
    uint32_t index = 0;
    const StringPoolRef name = data.pool.Find(sheet.data(), uint32_t(sheet.size()));
    // A name that is not in the pool cannot belong to a sheet, so the loop then runs to the end
    // and the sheet is added. Otherwise comparing codes is enough, since equal texts share one
    // pool entry.
    while (index < data.sheetCount && (name.IsEmpty() || data.sheets[index].code != name.code))
        ++index;
    if (index == data.sheetCount)
        index = AddSheet(data, sheet);
    // PutRecord pools the same strings again, finds them and writes no characters. The checker
    // index is -1 because this path adds nothing to the checker.
    PutRecord(data, stored, value, comment, index, -1, false);
}

}  // namespace Localization::Internal
