#pragma once
// Localization keys: '#' followed by latin letters, digits and '_', stored
// and looked up with 'a' to 'z' upper-cased; the keys of an entity's name
// and description.
//
//     string stored;
//     Localization::KeyConvertForward("#unit_Name_2", 12, stored);   // "#UNIT_NAME_2"
//     string key;
//     Localization::GenerateEntityNameKey("warrior", key);          // "#warrior_name"
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_debug.h"

namespace Localization {

// table[c] is true exactly for '_', 'a'-'z', 'A'-'Z' and '0'-'9'.
GAME_API void BuildKeyCharTable(bool (&table)[256]);

// out gets exactly len characters: the stored form of originalKey (only
// 'a'-'z' change) up to its zero, zeros after a shorter key. A key whose
// length is not len raises an assertion and goes on so.
GAME_API void KeyConvertForward(const char* originalKey, uint32_t len, string& out);

// key = "#" + entityName + "_name"; an empty name raises an assertion and
// goes on.
inline void GenerateEntityNameKey(const string& entityName, string& key)
{
    AssertEx(!entityName.empty(), "entity name is empty");
    key.clear();
    key.reserve(entityName.size() + 6);
    key += '#';
    key += entityName;
    key += "_name";
}

// key = "#" + entityName + "_desc"; as GenerateEntityNameKey.
inline void GenerateEntityDescKey(const string& entityName, string& key)
{
    AssertEx(!entityName.empty(), "entity name is empty");
    key.clear();
    key.reserve(entityName.size() + 6);
    key += '#';
    key += entityName;
    key += "_desc";
}

}  // namespace Localization
