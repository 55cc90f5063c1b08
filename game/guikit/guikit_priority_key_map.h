#pragma once
// The per-language key map: which text a key types into a text field,
// consulted before the edit's own table. The file "keymap" of a folder
// holds pairs of a hexadecimal key code and a text token:
//
//     1e a
//     30 b
//
//     GUI::GetPriorityKeyMap().Load(provider, platform->locPath);
//     const string& typed = GUI::GetPriorityKeyMap().Find(0x1E);   // "a"; "" when unmapped
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

class IFileStreamProvider;

struct PriorityKeyMapEntry {
    uint32_t key = 0;
    string text;
};

class GAME_API PriorityKeyMap {
public:
    // Appends the pairs of folder + "keymap" up to the first bad pair; a
    // missing file is silent, an unopenable or oversized one reported and
    // the map kept.
    void Load(IFileStreamProvider* provider, const string& folder);
    // The text of the first entry of the key, else the shared empty string.
    const string& Find(uint32_t key) const;

private:
    std::vector<PriorityKeyMapEntry> entries_;
};

// The program's key map, empty until loaded.
GAME_API PriorityKeyMap& GetPriorityKeyMap();

}  // namespace GUI
