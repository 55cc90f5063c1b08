// The checker's records of keys and their use.
#include "game/localization/localization_loc_checker.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace Localization {

// Keeps one record per localization key, with a flag for its use, and turns them into reports.
// AddKey hands out a record's position in keys_, KeyUsed takes that position back with the key and
// sets the flag, and Finish merges saved results before writing. Positions stay good because
// AddKey only appends. While the checker is off, these three change nothing.
KeyInfo::KeyInfo()
{
    key.reserve(40);
    sheet.reserve(40);
    file.reserve(100);
    value.reserve(256);
}

// Runs the default constructor first, so the room is reserved before the texts are copied. Since
// ';' separates report fields, the value "a;b" is kept as "a b".
KeyInfo::KeyInfo(const string& key_, const string& sheet_, const string& file_, const string& value_, bool used_)
    : KeyInfo()
{
    key = key_;
    sheet = sheet_;
    file = file_;
    value = value_;
    // One report line per record.
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r' || c == ';'; }, ' ');
    used = used_;
}

LocChecker::LocChecker()
{
    keys_.reserve(4096);
}

// Walks the records from the front, so the cost of each AddKey grows with their number.
int LocChecker::Find(const string& key) const
{
    for (size_t i = 0; i < keys_.size(); ++i)
        if (EqualNoCase(keys_[i].key, key))
            return int(i);
    return -1;
}

int LocChecker::AddKey(const string& key, const string& sheet, const string& file, const string& value)
{
    if (!enabled_)
        return -1;
    const int found = Find(key);
    if (found >= 0) {
        // The first record stands: a repeat does not replace its sheet, file or value. A repeat
        // from the same sheet is not logged, even if its text differs.
        const KeyInfo& stored = keys_[size_t(found)];
        if (stored.sheet != sheet)
            StdLib::LogManager::StdErr() << "KeyDuplication key == '" << key << "' sheet1 == '" << stored.sheet
                                         << "' sheet2 == '" << sheet << "'" << std::endl;
        return found;
    }
    keys_.emplace_back(key, sheet, file, value, false);
    return int(keys_.size() - 1);
}

void LocChecker::KeyUsed(int keyIndex, const string& key)
{
    if (!enabled_)
        return;
    // The -1 that AddKey returns while off ends up here if the checker is switched on in between.
    // The range is tested again below, so an assertion that returns does not lead to a read
    // outside keys_.
    if (keyIndex < 0)
        Debug::AssertFailed("keyIndex >= 0", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    if (keyIndex >= static_cast<int>(keys_.size()))
        Debug::AssertFailed("keyIndex < static_cast<int>(keys.size())", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    // An index outside the records marks nothing.
    if (keyIndex < 0 || keyIndex >= static_cast<int>(keys_.size()))
        return;
    KeyInfo& record = keys_[size_t(keyIndex)];
    // Compares without case, as Find does, so "#Title" may mark "#title". Another key means the
    // index belongs to a different record, and the throw comes before the flag is set.
    if (!EqualNoCase(record.key, key))
        throw std::runtime_error(StrUtils::Format("Wrong key index '%i'. Using '%s' instead '%s'", keyIndex,
                                                  record.key.c_str(), key.c_str()));
    record.used = true;
}

void LocChecker::Finish()
{
    if (!enabled_)
        return;
    // Must come before the write to the same file, or the keys saved there earlier would be
    // missing from the new report. The excluded keys are marked before the writes too, so they
    // count as used.
    LoadReport(files_.usedKeys, true);
    LoadExcludedKeys();
    WriteReport(files_.usedKeys, true);
    WriteReport(files_.unusedKeys, false);
    WriteDuplicatedValues();
}

}  // namespace Localization
