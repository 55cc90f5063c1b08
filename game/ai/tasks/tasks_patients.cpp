// How whole a unit is, whether it may be touched and whether it is armed.
#include "game/ai/tasks/internal/tasks_patients.h"

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"

namespace Game::AI {

// Reads a unit's health, interaction flag and actions without changing them. Missing data gets a
// default answer: no health counts as whole, no Unit as touchable, no action manager as unarmed.
float HealthShare(const xEntity::eEntity* entity)
{
    const Health* health = Health::Get(entity);
    // Keeps the division below from a zero maximum.
    if (!health || !(health->Max() > 0.0f))
        return 100.0f;
    // For example, 30 of 120 gives 25.
    return health->Current() / health->Max() * 100.0f;
}

bool IsWhole(const xEntity::eEntity* entity)
{
    const Health* health = Health::Get(entity);
    // Compares the values directly, so 99 of 100 is not whole.
    return !health || !(health->Max() > 0.0f) || health->Current() >= health->Max();
}

bool CannotInteract(const xEntity::eEntity* entity)
{
    const Unit* unit = Extender<Unit>(entity);
    return unit && !unit->canInteract;
}

bool HasHarmfulAction(const xEntity::eEntity* entity)
{
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(entity);
    if (!actions)
        return false;
    // Actions without a description are passed over.
    for (const UnitActions::UnitAction& action : actions->Actions())
        if (action.Description() && action.Description()->alignment == UnitActions::ActionAlignment::Harm)
            return true;
    return false;
}

}  // namespace Game::AI
