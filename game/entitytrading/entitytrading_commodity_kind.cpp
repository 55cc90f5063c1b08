// The commodity kinds' name table.
#include "game/entitytrading/entitytrading_commodity_kind.h"

#include <array>

namespace Game::Trading {
namespace {

// By value, 0 to 14.
constexpr std::array<const char*, kCommodityKinds> kNames = {
    "units",   "buildings", "unit_upgrade", "inventions", "temporary_action", "lord",     "potions", "weapon",
    "rest",    "experience", "armour",      "actions",    "elixir",           "artefact", "enchant",
};

// By row of the name table.
constexpr std::array<int32_t, kCommodityKinds> kRows = {
    kUnits,   kBuildings, kPotion,  kWeapon,          kRest,        kExperience, kArmour, kInventions,
    kAction,  kElixir,    kArtefact, kEnchant,        kTemporaryAction, kUnitUpgrade, kLord,
};

}  // namespace

const char* KindName(int32_t kind)
{
    // The names are indexed by value, so their order must follow the enum: kind 10 gives "armour".
    return kind >= 0 && size_t(kind) < kCommodityKinds ? kNames[size_t(kind)] : nullptr;
}

int32_t KindFromName(const string& name)
{
    // The match is exact against the stored names, some of them plural: "potions" gives 6,
    // "potion" gives -1.
    for (size_t kind = 0; kind < kCommodityKinds; ++kind)
        if (name == kNames[kind])
            return int32_t(kind);
    return -1;
}

// A row is a position in the list, not a kind's value: row 2 holds kPotion, which is 6.
int32_t KindAtRow(int32_t row) { return row >= 0 && size_t(row) < kCommodityKinds ? kRows[size_t(row)] : -1; }

int32_t RowOfKind(int32_t kind)
{
    // Undoes KindAtRow by searching, which works while each kind has one row: kLord, 5, is found
    // at row 14.
    for (size_t row = 0; row < kCommodityKinds; ++row)
        if (kRows[row] == kind)
            return int32_t(row);
    return -1;
}

}  // namespace Game::Trading
