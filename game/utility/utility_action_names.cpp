// The unit actions' names as choices.
#include "game/utility/utility_action_names.h"

#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"

namespace Game {

void ActionNames(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    // Cleared first, unlike the browse functions of Utility, which append: a list that is filled a
    // second time still holds each action of the table once.
    list.items.clear();
    const UnitActions::ActionsDB& db = Application::Instance().GetUnitActionsDB();
    for (uint32_t i = 0; i < db.Count(); ++i)
        list.items.push_back(db.All()[i].name.str());
}

}  // namespace Game
