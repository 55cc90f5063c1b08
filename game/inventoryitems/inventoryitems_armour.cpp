// The armour item: its element and its grade's model on the owner.
#include "game/inventoryitems/inventoryitems_armour.h"

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_unit_decour.h"
#include "game/xml/xml_node.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

constexpr xConsole::eMode kData = 3;
const string kNone;

}  // namespace

std::unique_ptr<InventoryItem> Armour::Clone() const
{
    auto copy = std::make_unique<Armour>();
    copy->CopyBase(*this);
    copy->grade = grade;
    copy->model = model;
    copy->point = point;
    return copy;
}

void Armour::Read(const DXML::Node& element)
{
    grade = element.GetInt("grade");
    model = xEntity::xRaw::eId(xIo::eResourceName(element.GetString("model", kNone)));
    point = eTag(element.GetString("attachpoint", kNone).c_str());
}

void Armour::Equip() const
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    const string name = xEntity::Name(owner);
    const UnitDecour::UnitRecord* record = UnitDecour::FindUnit(eTag(name.c_str()));
    if (!record) {
        xConsole::eWriter(kData) << "Units info not found: unit_decor.xml [" << name << "]." << xConsole::endl;
        return;
    }
    const auto entry = record->armour.find(grade);
    if (entry == record->armour.end()) {
        xConsole::eWriter(kData) << "Armour info not found: unit_decor.xml [" << name << "]." << xConsole::endl;
        return;
    }
    const auto* item = dynamic_cast<const Armour*>(entry->second.item.get());
    ItemsAttachment* items = Extender<ItemsAttachment>(owner);
    if (item && items && !item->point.empty())
        items->Attach(item->model, item->point, false);
}

void Armour::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("base_inventory"))
            LoadBaseBlock(reader);
        else if (item.IsKey("grade"))
            item >> grade;
        else
            SkipItem(item);
    }
}

void Armour::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBaseBlock(writer);
    writer["grade"] << grade;
}

}  // namespace Game
