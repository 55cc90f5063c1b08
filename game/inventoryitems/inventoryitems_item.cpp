// The inventory item base: activation, copies, reflection, the list entry
// and the item factory's one instance.
#include "game/inventoryitems/inventoryitems_item.h"

#include <utility>

#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/extenders/extenders_extender.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"

template <>
Game::ItemFactory* Game::ItemFactory::instance = nullptr;

namespace Game {

InventoryItem::InventoryItem() = default;

InventoryItem::InventoryItem(const InventoryItem& other)
    : EffectorParamsAccess(other),
      Utility::ISDLSerialized(other),
      xRix::eServer(other),
      effects(other.effects),
      owner_(other.owner_.Get())
{
}
InventoryItem::~InventoryItem() = default;

void InventoryItem::Activate()
{
    if (active_)
        return;
    active_ = true;
    OnActivate();
}

void InventoryItem::Deactivate()
{
    if (!active_)
        return;
    active_ = false;
    OnDeactivate();
}

void InventoryItem::CopyFrom(const InventoryItem& other)
{
    active_ = false;
    owner_ = other.owner_.Get();
    effects = other.effects;
}

const xEntity::xRaw::eId& InventoryItem::GetRawId() const
{
    static const xEntity::xRaw::eId none;
    return none;
}

void InventoryItem::OnAddedToInventory(xEntity::eEntity*) {}
void InventoryItem::OnRemovedFromInventory(xEntity::eEntity*) {}

void InventoryItem::SetOwner(xEntity::eEntity* owner) { owner_ = owner; }

xEntity::eEntity* InventoryItem::Owner() const { return owner_.Get(); }

// The caller's target is not where the edits go: only an active item's
// values count in its owner's inventory, so only they are told to it.
void InventoryItem::Reflect(eEventable*)
{
    if (xRix::SublevelBegin("EffectorParams")) {
        effects.Reflect(active_ ? Extender<VhInventory>(Owner()) : nullptr);
        xRix::SublevelEnd();
    }
    if (xRix::Param("active", std::as_const(active_))) {
        bool wanted = active_;
        xRix::HandleValueSet(wanted);
        wanted ? Activate() : Deactivate();
    }
}

bool InventoryItem::FillInfo(InventoryItemInfo& info) const
{
    const xEntity::eEntity* owner = Owner();
    const string name = GetName();
    if (name.empty() || !owner)
        return false;
    info.hint += "invent{" + name + "}entity{" + std::to_string(unsigned(owner->Id().Get())) + "}";
    return true;
}

string MakeIconName(const string& name) { return "IMG_" + name; }

}  // namespace Game
