// The inventory item base and the item factory's one instance.
#include "game/inventoryitems/inventoryitems_item.h"

#include <cstdio>

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

template <>
Game::ItemFactory* Game::ItemFactory::instance = nullptr;

namespace Game {

InventoryItem::InventoryItem() = default;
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

void InventoryItem::CopyBase(const InventoryItem& other)
{
    owner_ = other.owner_.Get();
    active_ = other.active_;
    name_ = other.name_;
}

string InventoryItem::DisplayName() const { return name_.str(); }

xEntity::xRaw::eId InventoryItem::PrototypeId() const { return {}; }

void InventoryItem::SetOwner(xEntity::eEntity* owner) { owner_ = owner; }

xEntity::eEntity* InventoryItem::Owner() const { return owner_.Get(); }

void InventoryItem::Describe(ItemInterface& out) const
{
    char id[8] = "";
    if (const xEntity::eEntity* owner = Owner())
        std::snprintf(id, sizeof(id), "%x", static_cast<unsigned>(owner->Id().Get()));
    out.hint += "invent{" + name_.str() + "}entity{" + id + "}";
}

void InventoryItem::Use(xEntity::eEntity*) { ++uses; }

void InventoryItem::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("name")) {
            string name;
            item >> name;
            name_ = eTag(name.c_str());
        } else if (item.IsKey("active")) {
            active_ = true;
        } else {
            SkipItem(item);
        }
    }
}

void InventoryItem::Store(xIo::xSdl::eWriter& writer) const
{
    writer["name"] << name_.str();
    if (active_)
        writer["active"];
}

void InventoryItem::StoreBaseBlock(xIo::xSdl::eWriter& writer) const
{
    xIo::xSdl::eWriter::eBlock block(writer, "base_inventory");
    InventoryItem::Store(writer);
}

string MakeIconName(const string& name) { return "IMG_" + name; }

}  // namespace Game
