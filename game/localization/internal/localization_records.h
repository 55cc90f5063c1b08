#pragma once
// Key records appended to the data block: the stored form of the key, its
// text and comment pooled, the record pointing at an entry of the sheet
// table.
#include <cstdint>

#include "base/string.h"

namespace Localization {
class LocalizationData;
}

namespace Localization::Internal {

// Whether the stored form of key already has a record.
bool HasRecord(const LocalizationData& data, const string& key);
// Pools the sheet name and appends it to the sheet table (a name may stand
// there more than once); its index. The room in the pool is asserted first;
// std::runtime_error ("StackArray<256>: overflow 257" or the pool's
// overflow) when a table or the pool is full.
uint32_t AddSheet(LocalizationData& data, const string& name);
// Appends the record of the stored key, value and comment on the sheet
// table's entry; when asserted, the room of each string is asserted before
// it is pooled, and that no pooled text is a key yet. The key's entry then
// takes the record. std::runtime_error ("StackArray<15360>: overflow 15361" or the
// pool's overflow) when a table or the pool is full; the records are then
// unchanged, though strings may stay pooled.
void PutRecord(LocalizationData& data, const string& storedKey, const string& value, const string& comment,
               uint32_t sheet, int32_t checkerIndex, bool asserted);
// The record of key as the table loading makes it, its sheet listed once,
// without the assertions: for fixtures filling a block directly.
void AppendRecord(LocalizationData& data, const string& key, const string& value, const string& comment,
                  const string& sheet);

}  // namespace Localization::Internal
