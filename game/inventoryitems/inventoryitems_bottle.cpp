// Bottles, their copies, the elixir types' names and needs.
#include "game/inventoryitems/inventoryitems_bottle.h"

#include <array>

#include "base/text.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_inventory.h"

namespace Game {
namespace {

// Holds the copying, type naming and arithmetic that the bottle classes share. An elixir type is
// an index into this table, and the name lookups and purchase needs rest on its order, so moving a
// name changes what existing type numbers mean. Restored only computes a new value and leaves
// setting it to the caller.
constexpr std::array<const char*, kElixirTypes> kTypeNames = {
    "wisdom", "strength", "accuracy", "melee_prot", "range_prot", "magic_prot", "speed", "antipoison", "regeneration",
};

}  // namespace

const char* ElixirTypeName(int32_t type) { return type >= 0 && type < kElixirTypes ? kTypeNames[size_t(type)] : ""; }

int32_t ElixirTypeFromName(const string& name)
{
    for (int32_t i = 0; i < kElixirTypes; ++i)
        if (EqualNoCase(name, kTypeNames[size_t(i)]))
            return i;
    return -1;
}

// Type 0 gives 11 and type 8 gives 19; the default type 9 gives 20, the same as kNoNeed.
unsigned ElixirPurchaseNeed(int32_t type) { return unsigned(11 + type); }

void Bottle::CopyBottle(const Bottle& other)
{
    InventoryItem::CopyFrom(other);
    cost = other.cost;
    name = other.name;
}

std::unique_ptr<InventoryItem> Bottle::Clone() const
{
    // The copy constructor is protected, so make_unique could not call it.
    return std::unique_ptr<InventoryItem>(new Bottle(*this));
}

void Bottle::Consume()
{
    if (VhInventory* inventory = Extender<VhInventory>(Owner()))
        inventory->DeleteFromInventory(this, false);
}

void Potion::CopyPotion(const Potion& other)
{
    CopyBottle(other);
    effect = other.effect;
}

float Potion::Restored(float value, float max, float effect)
{
    // The negated test also turns away a NaN maximum, along with zero and below.
    if (!(max > 0.0f))
        return value;
    // In 32-bit floats, in this order.
    const float percent = value / max * 100.0f;
    // With 50 of 200 and an effect of 30, 25 percent becomes 55 and the result is 110. Nothing is
    // capped here: 190 of 200 gives 250.
    return (percent + effect) * max * 0.01f;
}

std::unique_ptr<InventoryItem> ManaPotion::Clone() const
{
    return std::unique_ptr<InventoryItem>(new ManaPotion(*this));
}

std::unique_ptr<InventoryItem> HealthPotion::Clone() const
{
    return std::unique_ptr<InventoryItem>(new HealthPotion(*this));
}

Elixir::Elixir(const ElixirDefinition& definition)
    : perk(definition.perk), type(ElixirTypeFromName(definition.type.str()))
{
    name = definition.name;
}

void Elixir::CopyElixir(const Elixir& other)
{
    CopyBottle(other);
    perk = other.perk;
    type = other.type;
}

std::unique_ptr<InventoryItem> Elixir::Clone() const
{
    return std::unique_ptr<InventoryItem>(new Elixir(*this));
}

}  // namespace Game
