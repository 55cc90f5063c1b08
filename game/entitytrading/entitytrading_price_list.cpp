// Price lists and the making of a commodity of a kind.
#include "game/entitytrading/entitytrading_price_list.h"

#include "base/console.h"
#include "game/entitytrading/entitytrading_armour_commodity.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_experience_commodity.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/entitytrading_item_commodities.h"
#include "game/entitytrading/entitytrading_lord_commodity.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_rest_commodity.h"
#include "game/entitytrading/entitytrading_temporary_action_commodity.h"
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"
#include "game/entitytrading/entitytrading_weapon_commodity.h"

namespace Game::Trading {
namespace {

// Makes commodities from a kind number and keeps them in lists that own them. CreatePriceList
// gives an empty list; its Item_New calls NewCommodity with the list's kind, names the result and
// passes it to Add, after which Find can reach it by id. Pointers handed out stay good while the
// list grows, because only the owning pointers move, and end with Clear or the list itself. The
// naming and switching functions set the change mark in mission mode only.
constexpr const char* kUnknownList = "Trying to create unknown commodity price list. NULL returned ";
// A building offer made by a list may be upgraded this far.
constexpr int32_t kDefaultMaxUpgrade = 3;

}  // namespace

// A new kind needs a case here as well as a name in KindName: with the name alone, CreatePriceList
// would succeed but Item_New on that list would return null.
std::unique_ptr<Commodity> NewCommodity(int32_t kind)
{
    // Units, buildings and upgrades start with this default raw id, so the caller or a later load
    // has to supply the real one.
    const xEntity::xRaw::eId none;
    switch (kind) {
    case kUnits: return std::make_unique<CommodityUnit>(none, 0);
    case kBuildings: return std::make_unique<CommodityBuilding>(none, kDefaultMaxUpgrade);
    case kUnitUpgrade: return std::make_unique<CommodityUnitUpgrade>(none, none);
    case kInventions: return std::make_unique<CommodityInvention>();
    case kTemporaryAction: return std::make_unique<CommodityTemporaryAction>();
    case kLord: return std::make_unique<CommodityLord>();
    case kPotion: return std::make_unique<CommodityPotion>();
    case kWeapon: return std::make_unique<CommodityWeapon>();
    case kRest: return std::make_unique<CommodityRest>();
    case kExperience: return std::make_unique<CommodityExperience>();
    case kArmour: return std::make_unique<CommodityArmour>();
    case kAction: return std::make_unique<CommodityAction>();
    case kElixir: return std::make_unique<CommodityElixir>();
    case kArtefact: return std::make_unique<CommodityArtefact>();
    case kEnchant: return std::make_unique<CommodityEnchant>();
    default: return nullptr;
    }
}

std::unique_ptr<PriceListBase> CreatePriceList(int32_t kind)
{
    // KindName is the test for a known kind, so an unknown one stops here and no list exists that
    // could not make items.
    if (!KindName(kind)) {
        xConsole::eWriter(3) << kUnknownList << xConsole::endl;
        return nullptr;
    }
    return std::make_unique<PriceListBase>(kind);
}

PriceListBase::~PriceListBase() = default;

string PriceListBase::Item_GetName(const Commodity& item) { return item.id.value.str(); }

bool PriceListBase::Item_Name(Commodity& item, const string& name)
{
    // Nothing checks whether another item already has this id.
    item.id.value = eTag(name);
    if (IsMission())
        item.id.changed = true;
    return true;
}

Commodity* PriceListBase::Item_New(const string& name)
{
    // Held by a unique_ptr until Add takes it, so the commodity is freed if naming throws, and it
    // never stands in the list without its id.
    std::unique_ptr<Commodity> made = NewCommodity(kind);
    if (!made)
        return nullptr;
    Item_Name(*made, name);
    return &Add(std::move(made));
}

void PriceListBase::Item_Turn(Commodity& item, bool on)
{
    item.isEnabled.value = on;
    if (IsMission())
        item.isEnabled.changed = true;
}

// Asks the virtual IsEnabled, not the raw flag, so a potion's answer also depends on its
// invention.
bool PriceListBase::Item_Turn(const Commodity& item) { return item.IsEnabled(false); }

// The commodity must not be null, as a reference to it is returned. Its kind is not compared with
// the list's, so keeping them equal is up to the caller.
Commodity& PriceListBase::Add(std::unique_ptr<Commodity> commodity) { return *items_.emplace_back(std::move(commodity)); }

Commodity* PriceListBase::Find(const eTag& id) const
{
    // A linear search in order of adding: of two items named "inn_rest", the earlier one is
    // returned.
    for (const auto& item : items_)
        if (item->id.value == id)
            return item.get();
    return nullptr;
}

}  // namespace Game::Trading
