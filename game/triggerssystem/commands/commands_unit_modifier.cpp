// The unit modifier commands' shared tables and their modifier of one item.
#include "game/triggerssystem/commands/commands_unit_modifier.h"

#include "game/utility/utility_text.h"

namespace Game::TriggerSystem {

// Pairs the type and mode names with the numbers that commands work with; a row with a null name
// ends each table. Lock and unlock share 0 and 1 with add and remove.
const xEnumWithNames::eItem kUnitModifierTypes[] = {
    {"raw", kTypeClass}, {"tag", kTypeTag}, {"name", kTypeName}, {"zone", kTypeZone}, {nullptr, 0}};
const xEnumWithNames::eItem kUnitElixirTypes[] = {
    {"raw", kTypeClass}, {"tag", kTypeTag}, {"script", kTypeScript}, {nullptr, 0}};
const xEnumWithNames::eItem kAddRemoveModes[] = {{"add", kModeAdd}, {"remove", kModeRemove}, {nullptr, 0}};
const xEnumWithNames::eItem kLockModes[] = {{"lock", kModeLock}, {"unlock", kModeUnlock}, {nullptr, 0}};

// The mode is kept unchecked, so an unknown one such as -1 is left for ApplyTo to ignore.
ModeTagModifier::ModeTagModifier(int32_t mode, const string& item) : mode(mode), item(Utility::ToLower(item)) {}

}  // namespace Game::TriggerSystem
