// The windows' one registration table.
#include "game/gui/gui_registry.h"

#include "game/gui/gui_building_user_action.h"
#include "game/gui/gui_gather_party_user_action.h"

namespace Game {

void RegisterGui()
{
    // A record of the player's orders is rebuilt from these names; they
    // leave the factory at exit.
    static const UserActionRegistrator<Ui::BuildingUserAction> building("BuildingUserAction");
    static const UserActionRegistrator<Ui::GatherPartyUserAction> gatherParty("GatherPartyUserAction");
}

}  // namespace Game
