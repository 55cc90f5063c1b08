#pragma once
// Appending a key record as the table loading does: the stored form of the
// key, its text, comment and sheet pooled, the sheet listed once.
#include "base/string.h"

namespace Localization {
class LocalizationData;
}

namespace Localization::Internal {

// Whether the stored form of key already has a record.
bool HasRecord(const LocalizationData& data, const string& key);
// Appends the record; std::runtime_error ("StackArray<%d>: overflow %d" or
// the pool's overflow) when a table or the pool is full, the records
// unchanged.
void AppendRecord(LocalizationData& data, const string& key, const string& value, const string& comment,
                  const string& sheet);

}  // namespace Localization::Internal
