// The armour list and the grades by name.
#include "game/inventoryitems/inventoryitems_armour_collection.h"

#include <cstdlib>

namespace Game {

void ArmourCollection::Fill()
{
    // Emptied first, so filling again does not double the list. Grades without an armour item get
    // no entry.
    Clear();
    for (const auto& [unit, record] : UnitDecour::Units())
        for (const auto& [grade, entry] : record.armour)
            if (entry.item)
                Append(entry.item->Clone(), unit.str() + "/" + std::to_string(grade));
}

void ArmourCollection::CollectNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // The scene's list wins even when it is empty; the decoration data is used only when there is
    // no list.
    if (const ArmourCollection* collection = SE_Find()) {
        collection->AppendNames(items);
        return;
    }
    for (const auto& [unit, record] : UnitDecour::Units())
        for (const auto& [grade, entry] : record.armour)
            if (entry.item)
                items.items.push_back(entry.item->GetEditorName().str());
}

const UnitDecour::ArmourEntry* ArmourCollection::FindGrade(const eTag& name)
{
    if (name.empty())
        return nullptr;
    const string text = name.str();
    if (const size_t slash = text.find('/'); slash != string::npos)
        if (const UnitDecour::UnitRecord* unit = UnitDecour::FindUnit(eTag(text.substr(0, slash).c_str()))) {
            // Only the low eight bits count: "knight/257" finds grade 1, and "knight/" without
            // digits finds grade 0.
            const auto grade = uint8_t(std::atoi(text.c_str() + slash + 1));
            for (const auto& [level, entry] : unit->armour)
                if (uint8_t(level) == grade)
                    return &entry;
        }
    // Also reached when the unit type is known but lacks the grade. The first item with that
    // editor name wins.
    for (const auto& [unit, record] : UnitDecour::Units())
        for (const auto& [grade, entry] : record.armour)
            if (entry.item && entry.item->GetEditorName() == name)
                return &entry;
    return nullptr;
}

}  // namespace Game
