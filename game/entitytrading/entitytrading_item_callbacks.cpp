// The item purchases' common steps and each class's delivery.
#include "game/entitytrading/entitytrading_item_callbacks.h"

#include <typeinfo>

#include "base/console.h"
#include "game/ai/ai_enchant.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_armour_commodity.h"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/entitytrading_item_commodities.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/entitytrading/entitytrading_weapon_commodity.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_armour_collection.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/inventoryitems/inventoryitems_weapon_collection.h"
#include "game/units/units_action_manager.h"
#include "scene/entity/entity.h"

namespace Game::Trading {
namespace {

constexpr xConsole::eMode kTrading = 3;

// What the item is stored as costing: the price asked of nobody.
Cost BasePrice(const Commodity& commodity)
{
    static const KingdomDescriptor nobody;
    const TreasureKeeper price = commodity.GetCost(nobody, nullptr);
    return Cost(price.Get(0), price.Get(1));
}

// The commodity as its class, or null for another class of the kind; an
// offer of that very class is told without a search of its bases.
template <class T>
const T* As(const Commodity& commodity)
{
    if (typeid(commodity) == typeid(T))
        return static_cast<const T*>(&commodity);
    return dynamic_cast<const T*>(&commodity);
}

// The first item of the inventory, over both groups, that is a T and passes.
template <class T, class Test>
T* FirstOf(const VhInventory& inventory, Test test)
{
    for (int group = 0; group < VhInventory::kGroups; ++group)
        for (const auto& item : inventory.Items(group))
            if (auto* found = dynamic_cast<T*>(item.get()); found && test(*found))
                return found;
    return nullptr;
}

template <class T>
T* FirstOf(const VhInventory& inventory)
{
    return FirstOf<T>(inventory, [](const T&) { return true; });
}

// Takes the new item in and activates it; false when the inventory
// refused it (the item is destroyed with the pointer).
bool AddActivated(VhInventory& inventory, std::unique_ptr<InventoryItem> item, bool activate)
{
    InventoryItem* taken = inventory.AddItem(std::move(item), false);
    if (taken && activate)
        taken->Activate();
    return taken != nullptr;
}

// The bottle of a potion offer in the collection, or null.
const Bottle* BottleOf(const CommodityPotion& offer)
{
    const BottlesCollection* bottles = BottlesCollection::Get();
    return bottles ? bottles->Find(offer.potionName.value) : nullptr;
}

}  // namespace

void ItemPurchaseCallback::Process(Commodity* commodity)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    bool delivered = false;
    if (!commodity || commodity->GetKind() != Kind()) {
        xConsole::eWriter(kTrading) << Mismatch() << KindName(commodity ? commodity->GetKind() : -1) << " found."
                                    << xConsole::endl;
    } else if (!Valid(*commodity)) {
        xConsole::eWriter(kTrading) << commodity->GetValidationMessage() << xConsole::endl;
    } else {
        delivered = Deliver(*commodity, *owner);
    }
    NC_PurchaseFinished(delivered).Send(owner);
}

bool ItemPurchaseCallback::Valid(const Commodity& commodity) { return commodity.IsValid(); }

bool BuyWeaponOrderCallback::Deliver(Commodity& commodity, xEntity::eEntity& owner)
{
    VhInventory* inventory = Extender<VhInventory>(&owner);
    // The new weapon is found before the old one and its enchants go, so
    // that a weapon the collection lacks costs the buyer nothing he holds.
    const auto* offer = As<CommodityWeapon>(commodity);
    const UnitDecour::WeaponEntry* entry = offer ? WeaponCollection::FindWeapon(offer->weaponName.value.str()) : nullptr;
    if (!inventory || !entry || !entry->item)
        return false;
    if (Weapon* old = FirstOf<Weapon>(*inventory))
        inventory->DeleteFromInventory(old, false);
    const auto passing = [](const Enchant& enchant) { return enchant.type != AI::kPurchaseEnchantStatic; };
    while (Enchant* enchant = FirstOf<Enchant>(*inventory, passing))
        inventory->DeleteFromInventory(enchant, false);
    return AddActivated(*inventory, entry->item->Clone(), true);
}

bool BuyEnchantOrderCallback::Deliver(Commodity& commodity, xEntity::eEntity& owner)
{
    VhInventory* inventory = Extender<VhInventory>(&owner);
    const EnchantsDB* enchants = Application::Instance().GetEnchantsDB();
    const EnchantDefinition* definition = nullptr;
    if (const auto* offer = As<CommodityEnchant>(commodity); offer && enchants)
        definition = enchants->Find(offer->itemName.value);
    if (!inventory || !definition)
        return false;
    auto enchant = std::make_unique<Enchant>();
    enchant->SetDefinition(*definition);
    enchant->cost = BasePrice(commodity);
    return AddActivated(*inventory, std::move(enchant), true);
}

bool BuyElixirOrderCallback::Deliver(Commodity& commodity, xEntity::eEntity& owner)
{
    VhInventory* inventory = Extender<VhInventory>(&owner);
    const ElixirsDB* elixirs = Application::Instance().GetElixirsDB();
    const ElixirDefinition* definition = nullptr;
    if (const auto* offer = As<CommodityElixir>(commodity); offer && elixirs)
        definition = elixirs->Find(offer->itemName.value);
    if (!inventory || !definition)
        return false;
    auto elixir = std::make_unique<Elixir>(*definition);
    elixir->cost = BasePrice(commodity);
    return AddActivated(*inventory, std::move(elixir), false);
}

bool BuyBottleOrderCallback::Valid(const Commodity& commodity)
{
    checked_ = nullptr;
    // An offer of that very class is valid when its bottle is found, as it
    // tells itself; another class answers for itself.
    if (typeid(commodity) != typeid(CommodityPotion))
        return commodity.IsValid();
    bottle_ = BottleOf(static_cast<const CommodityPotion&>(commodity));
    checked_ = &commodity;
    return bottle_ != nullptr;
}

bool BuyBottleOrderCallback::Deliver(Commodity& commodity, xEntity::eEntity& owner)
{
    VhInventory* inventory = Extender<VhInventory>(&owner);
    const Bottle* prototype = nullptr;
    if (checked_ == &commodity)
        prototype = bottle_;
    else if (const auto* offer = As<CommodityPotion>(commodity))
        prototype = BottleOf(*offer);
    checked_ = nullptr;
    if (!inventory || !prototype)
        return false;
    std::unique_ptr<InventoryItem> copy = prototype->Clone();
    static_cast<Bottle&>(*copy).cost = BasePrice(commodity);
    return AddActivated(*inventory, std::move(copy), false);
}

bool BuyArtefactOrderCallback::Deliver(Commodity& commodity, xEntity::eEntity& owner)
{
    const auto* offer = As<CommodityArtefact>(commodity);
    InventoryItem* item = offer ? VhInventory::AddItemByName(offer->itemName.value.str(), &owner) : nullptr;
    if (auto* artefact = dynamic_cast<Artefact*>(item))
        artefact->cost = BasePrice(commodity);
    return item != nullptr;
}

bool BuyArmourOrderCallback::Deliver(Commodity& commodity, xEntity::eEntity& owner)
{
    VhInventory* inventory = Extender<VhInventory>(&owner);
    // Found first, as the weapon is.
    const auto* offer = As<CommodityArmour>(commodity);
    const UnitDecour::ArmourEntry* entry = offer ? ArmourCollection::FindGrade(offer->itemName.value) : nullptr;
    if (!inventory || !entry || !entry->item)
        return false;
    if (Armour* old = FirstOf<Armour>(*inventory))
        inventory->DeleteFromInventory(old, false);
    if (!AddActivated(*inventory, entry->item->Clone(), true))
        return false;
    NC_LookRebuilt().Send(&owner);
    return true;
}

bool BuyActionOrderCallback::Deliver(Commodity& commodity, xEntity::eEntity& owner)
{
    // The action may be known already: the purchase counts as delivered.
    auto* actions = Extender<UnitActions::ActionManager>(&owner);
    if (const auto* offer = As<CommodityAction>(commodity); offer && actions)
        actions->AddAction(offer->itemName.value);
    return true;
}

}  // namespace Game::Trading
