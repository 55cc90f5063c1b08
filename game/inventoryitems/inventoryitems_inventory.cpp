// The inventory's groups: taking, deleting, moving and removing items, and
// the ten reads over the active ones.
#include "game/inventoryitems/inventoryitems_inventory.h"

#include <cstdio>

#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/stdlib/stdlib_report.h"

namespace Game {
namespace {

// Keeps each item in the group of its type and pairs every way in with a way out. Items enter
// through Take, which announces their values; they leave through DeleteFromInventory, Erase or
// RemoveFromGroupByName, which can withdraw them again. The reads at the end do not use the cash
// those announcements feed: they walk the groups anew on each call and count active items only.
constexpr const char* kSource = "Inventory/Inventory";
constexpr xDebug::eWhere kNullItem{kSource, 59};
constexpr xDebug::eWhere kGroupFull{kSource, 60};
constexpr xDebug::eWhere kNotHere{kSource, 78};

}  // namespace

VhInventory::VhInventory() = default;

// The items go before the cash they announced into.
VhInventory::~VhInventory()
{
    // Unlike Clear, this neither deactivates nor withdraws anything; the items are simply
    // destroyed.
    pending_.clear();
    for (Group& group : groups_)
        group.clear();
}

int VhInventory::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

// Works on a raw pointer so that a refused item stays with the caller: AddItem releases its
// unique_ptr only when this answers non-null. Until that release two owners hold the item, so
// nothing called from here may delete it.
InventoryItem* VhInventory::Take(InventoryItem* item, bool silent)
{
    if (!item) {
        ReportFailedCheck(kNullItem, Owner(), "Trying add invalid item.", "item != NULL");
        return nullptr;
    }
    const unsigned type = item->GetInventoryType();
    // A type outside the two groups is refused here as well and shows as 0 in the text; a full
    // group shows 81 against the maximum of 80.
    if (type >= unsigned(kGroups) || groups_[type].size() >= kMaxItems) {
        char text[96];
        std::snprintf(text, sizeof(text), "Add item to inventory failed. Too much items (%d) in inventory, max %d.",
                      int(type < unsigned(kGroups) ? groups_[type].size() + 1 : 0), int(kMaxItems));
        ReportFailedCheck(kGroupFull, Owner(), text,
                          "allItems[item->GetInventoryType()].capacity() > "
                          "allItems[item->GetInventoryType()].size()");
        return nullptr;
    }
    InventoryItem* taken = item;
    groups_[type].emplace_back(item);
    taken->SetOwner(Owner());
    // Silent skips the announcement alone; OnAddedToInventory still runs. OnSpawn passes
    // cashLoaded_ here, so items held back are not announced on top of a loaded cash.
    if (!silent)
        taken->AnnounceEffects();
    taken->OnAddedToInventory(Owner());
    return taken;
}

void VhInventory::DeleteFromInventory(InventoryItem* item, bool silent)
{
    if (!item)
        return;
    item->Deactivate();
    const unsigned type = item->GetInventoryType();
    Group* group = type < unsigned(kGroups) ? &groups_[type] : nullptr;
    size_t at = 0;
    while (group && at < group->size() && (*group)[at].get() != item)
        ++at;
    if (!group || at == group->size()) {
        ReportError(kNotHere, "VhInventory::DeleteFromInventory: trying to delete item not from this inventory");
        return;
    }
    // The local owner keeps the item alive through the calls below, though the group no longer
    // lists it. It is destroyed on return, so a receiver of NC_ItemDeleted must not keep the
    // pointer.
    std::unique_ptr<InventoryItem> owned = std::move((*group)[at]);
    group->erase(group->begin() + std::ptrdiff_t(at));
    item->OnRemovedFromInventory(Owner());
    if (!silent)
        item->WithdrawEffects();
    NC_ItemDeleted(item).Send(Owner());
}

void VhInventory::MoveAllItemsFrom(VhInventory& other, InventoryItem* item)
{
    // Moving into itself would append clones to the very group being walked.
    if (&other == this)
        return;
    // A named item moves without the IsTransferable test that the loop below applies.
    if (item) {
        NC_ItemMoved(item).Send(Owner());
        AddItem(item->Clone(), false);
        other.DeleteFromInventory(item, false);
        return;
    }
    for (Group& group : other.groups_)
        for (size_t at = 0; at < group.size();) {
            // The index advances only past items that stay, because Erase shifts the next one into
            // the freed place. With A, B, C and only B not transferable, A goes at 0, B is passed
            // at 0 and C goes at 1.
            InventoryItem* each = group[at].get();
            if (!each->IsTransferable()) {
                ++at;
                continue;
            }
            NC_ItemMoved(each).Send(Owner());
            AddItem(each->Clone(), false);
            // Its values leave the other's cash as they reach this one.
            other.Erase(group, at, true);
        }
}

bool VhInventory::RemoveFromGroupByName(int group, const string& name)
{
    if (group < 0 || group >= kGroups)
        return false;
    Group& items = groups_[size_t(group)];
    for (size_t at = 0; at < items.size(); ++at)
        if (items[at]->GetName() == name) {
            std::unique_ptr<InventoryItem> owned = std::move(items[at]);
            // The slot is already empty, so nothing is destroyed by the move: taking B from A, B,
            // C, D leaves A, D, C. GetWeapon goes by this order, so a removal can change which
            // weapon it finds.
            if (at + 1 < items.size())
                items[at] = std::move(items.back());
            items.pop_back();
            owned->Deactivate();
            owned->WithdrawEffects();
            return true;
        }
    return false;
}

Weapon* VhInventory::GetWeapon() const
{
    for (const auto& item : groups_[1])
        if (auto* weapon = dynamic_cast<Weapon*>(item.get()))
            return weapon;
    return nullptr;
}

// Keeps the order of the remaining items. Unlike DeleteFromInventory it calls no
// OnRemovedFromInventory and sends no NC_ItemDeleted.
void VhInventory::Erase(Group& group, size_t at, bool withdraw)
{
    std::unique_ptr<InventoryItem> owned = std::move(group[at]);
    group.erase(group.begin() + std::ptrdiff_t(at));
    if (withdraw) {
        owned->Deactivate();
        owned->WithdrawEffects();
    }
}

void VhInventory::DeleteAllItems(bool withdraw)
{
    // Taking from the back spares shifting the rest, and the size is read anew for each item.
    for (Group& group : groups_)
        while (!group.empty())
            Erase(group, group.size() - 1, withdraw);
}

void VhInventory::Clear()
{
    pending_.clear();
    DeleteAllItems(true);
}

InventoryItem* VhInventory::AddItemByName(const string& artefact, xEntity::eEntity* entity)
{
    VhInventory* inventory = Extender<VhInventory>(entity);
    if (!inventory)
        return nullptr;
    InventoryItem* added = inventory->AddItem(CreateArtefact(artefact), false);
    // Take does not activate, and the reads pass over inactive items, so the artefact counts only
    // after this call.
    if (added)
        added->Activate();
    return added;
}

bool VhInventory::RemoveItemByName(const string& artefact, xEntity::eEntity* entity)
{
    VhInventory* inventory = Extender<VhInventory>(entity);
    return inventory && inventory->RemoveFromGroupByName(1, artefact);
}

const VhInventory::Group& VhInventory::Items(int group) const
{
    // The result is a reference, so an unknown group needs an empty one that outlives the call.
    static const Group none;
    return group >= 0 && group < kGroups ? groups_[size_t(group)] : none;
}

// The member pointer picks the value to add: active items with 5 and 3 and an inactive one with 10
// give 8.
float VhInventory::Sum(float EffectorValues::*field) const
{
    float sum = 0.0f;
    for (const Group& group : groups_)
        for (const auto& item : group)
            if (item->IsActive())
                sum += item->effects.Current().*field;
    return sum;
}

// The index must lie within 0 to kDamageKinds - 1, since the array access does not check it.
float VhInventory::Sum(std::array<float, kDamageKinds> EffectorValues::*list, int32_t index) const
{
    float sum = 0.0f;
    for (const Group& group : groups_)
        for (const auto& item : group)
            if (item->IsActive())
                sum += (item->effects.Current().*list)[size_t(index)];
    return sum;
}

float VhInventory::Product(float EffectorValues::*field) const
{
    // Starting from 1 leaves a unit without active items unchanged. Factors of 1.2 and 0.5 give
    // 0.6, and a single 0 makes the whole product 0.
    float product = 1.0f;
    for (const Group& group : groups_)
        for (const auto& item : group)
            if (item->IsActive())
                product *= item->effects.Current().*field;
    return product;
}

using V = EffectorValues;
float VhInventory::GetStrength() const { return Sum(&V::strength); }
float VhInventory::GetAgility() const { return Sum(&V::agility); }
float VhInventory::GetIntellect() const { return Sum(&V::intellect); }
float VhInventory::GetStamina() const { return Sum(&V::stamina); }
float VhInventory::GetMaxHealth() const { return Sum(&V::maxhealth); }
float VhInventory::GetMaxMana() const { return Sum(&V::maxmana); }
float VhInventory::GetMovement() const { return Product(&V::movement); }
float VhInventory::GetDps(int32_t index) const { return Sum(&V::dps, index); }
float VhInventory::GetDefence(int32_t index) const { return Sum(&V::defence, index); }
float VhInventory::GetFrequencyFactor() const { return Product(&V::frequencyfactor); }

bool VhInventory::UseFirstBelow(xEntity::eEntity* entity, float current, float max, float percent,
                                bool (*accepts)(const InventoryItem& item))
{
    // The comparison is strict: 30 of 120 is 25 percent, which passes for a percent of 30 but not
    // for 25. Written as a negation, it also stops at 0 of 0, whose quotient is not a number.
    if (!(percent > current / max * 100.0f))
        return false;
    const VhInventory* inventory = Extender<VhInventory>(entity);
    if (!inventory)
        return false;
    for (const auto& item : inventory->Items(0))
        if (accepts(*item)) {
            // The loop ends right after the activation, so it does not depend on the group staying
            // unchanged by it.
            item->Activate();
            return true;
        }
    return false;
}

}  // namespace Game
