// The entities of the current player.
#include "game/diplomacy/diplomacy_current_kingdom.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/world/world_player_manager.h"

namespace Game {

// Compares the tags of the two fatherlands; an empty current tag is refused first, since it would
// otherwise equal the empty tag of an entity's fatherland.
bool IsOfCurrentPlayer(const xEntity::eEntity* entity)
{
    const EntityNationality* nationality = entity ? Extender<EntityNationality>(entity) : nullptr;
    const KingdomDescriptor& current = CurrentPlayerFatherland();
    return nationality && nationality->IsHaveFatherLand() && !current.tag.empty() &&
           nationality->FatherLand().tag == current.tag;
}

}  // namespace Game
