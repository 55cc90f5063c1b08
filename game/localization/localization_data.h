#pragma once
// The localizer's data block: the code page, the key records, the string
// pool and the sheet names. It is the packed file's image byte for byte
// (3,272,724 bytes, no address inside), so it is written and read whole.
//
//     auto data = std::make_unique<Localization::LocalizationData>();   // large: on the heap
//     for (uint32_t i = 0; i < data->recordCount; ++i)
//         data->pool.GetString(data->records[i].value);
#include <cstdint>

#include "game/game_api.h"
#include "game/localization/localization_string_pool.h"

namespace Localization {

// One key: its stored form, text, comment, sheet and checker index.
struct KeyRecord {
    StringPoolRef key;
    StringPoolRef value;
    StringPoolRef comment;
    StringPoolRef sheetName;
    int32_t checkerIndex = -1;   // -1: no key checker
};

class GAME_API LocalizationData {
public:
    static constexpr uint32_t kRecordsCapacity = 15360;
    static constexpr uint32_t kSheetsCapacity = 256;
    static constexpr uint32_t kBlockSize = 3272724;

    // No code page, no records, no strings, no sheets.
    LocalizationData() = default;

    // Reverses every stored word in use (the counts read before they are
    // swapped); the characters stay. The block is then the other byte
    // order's file and no longer fit for lookups.
    void SwapBytes();

    int32_t codePage = 0;   // 0: nothing loaded
    uint32_t recordCount = 0;
    KeyRecord records[kRecordsCapacity];
    StringPool pool;
    uint32_t sheetCount = 0;
    StringPoolRef sheets[kSheetsCapacity];
};

}  // namespace Localization
