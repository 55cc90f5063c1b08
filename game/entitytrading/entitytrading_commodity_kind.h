#pragma once
// The fifteen commodity kinds, as numbers and as the names that files and
// editors use for them.
//
//     Game::Trading::KindName(Game::Trading::kArmour);   // "armour"
//     Game::Trading::KindFromName("enchant");            // 14
//     Game::Trading::KindFromName("sword");              // -1
#include <cstddef>
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace Game::Trading {

enum CommodityKind : int32_t {
    kUnits = 0,
    kBuildings = 1,
    kUnitUpgrade = 2,
    kInventions = 3,
    kTemporaryAction = 4,
    kLord = 5,
    kPotion = 6,
    kWeapon = 7,
    kRest = 8,
    kExperience = 9,
    kArmour = 10,
    kAction = 11,
    kElixir = 12,
    kArtefact = 13,
    kEnchant = 14,
};

// Kind-indexed tables hold exactly this many entries.
constexpr size_t kCommodityKinds = 15;

// The kind's name ("units" ... "enchant"), or null outside 0 to 14.
GAME_API const char* KindName(int32_t kind);
// The kind of a name, or -1 for a name that is none (the case counts).
GAME_API int32_t KindFromName(const string& name);

// The name table's order, in which shops keep their lists and editors offer
// the kinds: units, buildings, potions, weapon, rest, experience, armour,
// inventions, actions, elixir, artefact, enchant, temporary_action,
// unit_upgrade, lord.
// The kind at the row, or -1 outside 0 to 14.
GAME_API int32_t KindAtRow(int32_t row);
// The row of the kind, or -1 for a kind that has none.
GAME_API int32_t RowOfKind(int32_t kind);

}  // namespace Game::Trading
