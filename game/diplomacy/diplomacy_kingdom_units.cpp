// The walk of every kingdom's listed units.
#include "game/diplomacy/diplomacy_kingdom_units.h"

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/units/units_units_observer.h"

namespace Game {

// Walks the kingdoms and looks up each one's unit list in the observer, passing over kingdoms
// without an entry. The outer loop runs over the kingdoms' own vector, so visit must not add or
// remove kingdoms.
void ForEachKingdomUnit(const std::function<void(xEntity::eEntity*)>& visit)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const UnitsObserver* units = UnitsObserver::SE_Find();
    if (!kingdoms || !units)
        return;
    for (const auto& kingdom : kingdoms->List())
        if (const Utility::EntitySmartVector* list = units->GetKingdomEntry(kingdom->Descriptor()))
            for (xEntity::eEntity* unit : list->entities)
                visit(unit);
}

}  // namespace Game
