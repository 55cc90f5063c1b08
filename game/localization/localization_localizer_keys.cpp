// The localizer's key listings: comments, all keys, a sheet's keys, the
// records' dump.
#include "game/localization/internal/localization_reports.h"
#include "game/localization/localization_helpers.h"
#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_log.h"

namespace Localization {
namespace {

// Byte-wise upper-casing as the C locale does it, whatever the user's locale.
int Upper(uint8_t c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

// The length is passed in, so the pool's text needs no ending zero here. Letters outside a to z
// must match byte for byte.
bool SameUpper(const char* a, uint32_t aLength, const string& b)
{
    if (aLength != b.size())
        return false;
    for (uint32_t i = 0; i < aLength; ++i)
        if (Upper(uint8_t(a[i])) != Upper(uint8_t(b[i])))
            return false;
    return true;
}

}  // namespace

string LocalizerText::GetKeyComment(const string& key)
{
    // The work buffer is shared with HasKey and LocalizeKey, so each of these calls overwrites the
    // last converted key.
    KeyConvertForward(key.c_str(), uint32_t(key.size()), convertedKey_);
    const StringPool& pool = data_->pool;
    const StringPoolRef ref = pool.Find(convertedKey_.data(), uint32_t(convertedKey_.size()));
    // The order matters: the entry may be read only once the reference is known not to be empty.
    // The cast turns a negative index into a huge number, which the bound then rejects. Report
    // does not return, so the index is valid below.
    if (ref.IsEmpty() || pool.GetEntry(ref).valueIdx == KeyRefString::noValue ||
        uint32_t(pool.GetEntry(ref).valueIdx) >= data_->recordCount)
        Report(Internal::NotFoundMessage(key));
    // Two steps lead to the comment: the key's entry gives the record's index, and the record
    // refers to the comment's own pool entry.
    const KeyRefString& comment = pool.GetEntry(data_->records[pool.GetEntry(ref).valueIdx].comment);
    return string(pool.CharsAt(comment.ptr), comment.len);
}

void LocalizerText::GetAllKeys(KeyList& keys) const
{
    const StringPool& pool = data_->pool;
    for (uint32_t i = 0; i < data_->recordCount; ++i) {
        const KeyRefString& key = pool.GetEntry(data_->records[i].key);
        // A failed push ends the listing, and the keys appended before it stay in the list.
        if (!keys.TryPushBack(string(pool.CharsAt(key.ptr), key.len)))
            return;
    }
}

void LocalizerText::GetSheetKeys(const string& sheetName, KeyList& keys) const
{
    const StringPool& pool = data_->pool;
    for (uint32_t i = 0; i < data_->recordCount; ++i) {
        const KeyRecord& record = data_->records[i];
        const KeyRefString& sheet = pool.GetEntry(record.sheetName);
        // The whole name has to match: "items" finds the sheet "Items" but not "Items2". A name
        // that matches no sheet leaves the list as it was.
        if (!SameUpper(pool.CharsAt(sheet.ptr), sheet.len, sheetName))
            continue;
        const KeyRefString& key = pool.GetEntry(record.key);
        // A full list takes no more: the one report says so.
        if (!keys.TryPushBack(string(pool.CharsAt(key.ptr), key.len)))
            return;
    }
}

void LocalizerText::DumpRecords() const
{
    std::ostream& log = StdLib::LogManager::StdLog();
    log << "Data contains " << data_->recordCount << " records" << std::endl;
    const StringPool& pool = data_->pool;
    for (uint32_t i = 0; i < data_->recordCount; ++i) {
        const KeyRecord& record = data_->records[i];
        log << "key='" << pool.GetString(record.key) << "' val='" << pool.GetString(record.value) << "' sheet='"
            << pool.GetString(record.sheetName) << "'" << std::endl;
    }
}

}  // namespace Localization
