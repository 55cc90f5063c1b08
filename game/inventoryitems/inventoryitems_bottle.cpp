// Bottles, their copies and the elixir kinds' names.
#include "game/inventoryitems/inventoryitems_bottle.h"

#include <array>

namespace Game {
namespace {

constexpr std::array<const char*, kElixirKinds> kKindNames = {
    "wisdom", "strength", "accuracy", "melee_prot", "range_prot", "magic_prot", "speed", "antipoison", "regeneration",
};

template <class T>
std::unique_ptr<InventoryItem> CloneOf(const T& item)
{
    auto copy = std::make_unique<T>();
    copy->CopyBottle(item);
    return copy;
}

}  // namespace

const char* ElixirKindName(int kind) { return kind >= 0 && kind < kElixirKinds ? kKindNames[size_t(kind)] : ""; }

int ElixirKindIndex(const eTag& name)
{
    for (int i = 0; i < kElixirKinds; ++i)
        if (name == eTag(kKindNames[size_t(i)]))
            return i;
    return -1;
}

void Bottle::CopyBottle(const Bottle& other)
{
    InventoryItem::CopyFrom(other);
    cost = other.cost;
    name = other.name;
}

std::unique_ptr<InventoryItem> Bottle::Clone() const { return CloneOf(*this); }
std::unique_ptr<InventoryItem> ManaPotion::Clone() const { return CloneOf(*this); }
std::unique_ptr<InventoryItem> HealthPotion::Clone() const { return CloneOf(*this); }

std::unique_ptr<InventoryItem> Elixir::Clone() const
{
    auto copy = std::make_unique<Elixir>();
    copy->CopyBottle(*this);
    copy->kind = kind;
    return copy;
}

}  // namespace Game
