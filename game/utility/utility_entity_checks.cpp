// The shared questions of an entity's extenders.
#include "game/utility/utility_entity_checks.h"

#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"

namespace Game {

Death* DeathOf(const xEntity::eEntity* entity) { return Extender<Death>(entity); }

bool IsUnitInBuilding(const xEntity::eEntity* entity)
{
    const Unit* unit = Extender<Unit>(entity);
    // An entity that is not a unit, or is null, counts as outside.
    return unit && unit->inBuilding;
}

bool IsAliveOrUndying(const xEntity::eEntity* entity)
{
    // Null has to be refused here: below, a missing death extender means alive, and null would
    // pass as undying.
    if (!entity)
        return false;
    const Death* death = DeathOf(entity);
    return !death || death->IsAlive();
}

}  // namespace Game
