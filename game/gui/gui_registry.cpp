// The GUI binding's registrations, in one ordered table.
#include "game/gui/gui_registry.h"

#include "base/set.h"
#include "game/gui/gui_building_user_action.h"
#include "game/gui/gui_gather_party_user_action.h"

namespace Game {
namespace {

bool vhprogramCursor = false;

}  // namespace

void RegisterGui()
{
    static const xSet::eSet<bool> programCursor("vhprogramCursor", xSet::eOver(), vhprogramCursor);
    (void)programCursor;
    // A record of the player's orders is rebuilt from these names; they
    // leave the factory at exit.
    static const UserActionRegistrator<Ui::BuildingUserAction> building("BuildingUserAction");
    static const UserActionRegistrator<Ui::GatherPartyUserAction> gatherParty("GatherPartyUserAction");
}

bool ProgramCursorWanted() { return vhprogramCursor; }

}  // namespace Game
