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

}  // namespace

const char* KindName(int32_t kind)
{
    return kind >= 0 && size_t(kind) < kCommodityKinds ? kNames[size_t(kind)] : nullptr;
}

int32_t KindFromName(const string& name)
{
    for (size_t kind = 0; kind < kCommodityKinds; ++kind)
        if (name == kNames[kind])
            return int32_t(kind);
    return -1;
}

}  // namespace Game::Trading
