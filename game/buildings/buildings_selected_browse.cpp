// The buildings a selector accepts, for a mission parameter's list.
#include "game/buildings/buildings_selected_browse.h"

#include "game/buildings/buildings_observer.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_entities_selector.h"

namespace Game {

// Offers each building of the observer's list to Utility::ListAccepted together with the selector,
// skipping null entries.
void GetSelectedBuildings(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason)
{
    // The cast from void checks nothing, so the caller must pass an EntitiesSelectorTraits; a null
    // pointer stays null and is caught below.
    const auto* traits = static_cast<const Utility::EntitiesSelectorTraits*>(selector);
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (!traits || !observer)
        return;
    for (xEntity::eEntity* building : observer->Buildings())
        if (building)
            Utility::ListAccepted(list, *traits, building);
}

}  // namespace Game
