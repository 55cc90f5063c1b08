// The kingdom of a unit's nationality.
#include "game/ai/tasks/internal/tasks_own_kingdom.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {

// Looks up the kingdom by the tag of the unit's fatherland; null when the unit has none or no
// Kingdoms object exists.
const Kingdom* OwnKingdom(const xEntity::eEntity* unit)
{
    // Must come first: the lookup below uses the extender untested.
    if (!EntityNationality::CheckedFatherLand(unit))
        return nullptr;
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdom(Extender<EntityNationality>(unit)->FatherLand().tag) : nullptr;
}

}  // namespace Game::AI
