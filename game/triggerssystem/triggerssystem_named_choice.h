#pragma once
// A value chosen by name from a table of (name, value) rows: a command's
// "type" (the variant number) and the "Relation" of diplomacy. The editor
// sees the row's position and lists the names in row order; the mission
// stores the row's name and loads it back without regard to case.
//
//     static const xEnumWithNames::eItem kTypes[] = {{"raw", 1}, {"tag", 0}, {"name", 2}, {nullptr, 0}};
//     Game::TriggerSystem::ServeNamedChoice("type", type, kTypes, "Change fraction");
#include <cstdint>

#include "base/named_enum.h"
#include "base/string.h"
#include "game/game_api.h"
#include "rix/value_info.h"

namespace Game::TriggerSystem {

// Declares the value under the name to the current reflection request.
// Read: the position of the value's row, or -1. Set: the value of the row at
// the position, -1 outside the table. Store: the row's name, bare when an
// identifier, nothing for a value without a row (its number where an
// unknown name means none). Load: the row of that name in any case; a name
// of no row is reported (naming the command) and the value is kept, or
// becomes -1 when asked. An editor flag number (0-7) is set on what the
// editor sees when given.
enum class UnknownName { eKept, eNone };
GAME_API void ServeNamedChoice(const char* name, int32_t& value, const xEnumWithNames::eItem* table,
                               const char* command, int editorFlag = -1, UnknownName unknown = UnknownName::eKept);
// Whether the reflection request being served reads a value from a file.
GAME_API bool LoadRequest();
// The names of the table in row order; data is the table.
GAME_API void GetChoiceNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);
// The row of the value, or null.
GAME_API const xEnumWithNames::eItem* ChoiceRow(const xEnumWithNames::eItem* table, int32_t value);

}  // namespace Game::TriggerSystem
