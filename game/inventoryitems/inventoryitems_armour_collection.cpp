// The armour grades by name.
#include "game/inventoryitems/inventoryitems_armour_collection.h"

#include "game/inventoryitems/inventoryitems_item.h"

namespace Game {

void ArmourCollection::CollectNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const auto& [unit, record] : UnitDecour::Units())
        for (const auto& [grade, entry] : record.armour)
            if (entry.item)
                items.items.push_back(entry.item->GetEditorName().str());
}

const UnitDecour::ArmourEntry* ArmourCollection::FindGrade(const eTag& name)
{
    if (name.empty())
        return nullptr;
    for (const auto& [unit, record] : UnitDecour::Units())
        for (const auto& [grade, entry] : record.armour)
            if (entry.item && entry.item->GetEditorName() == name)
                return &entry;
    return nullptr;
}

}  // namespace Game
