// "Unit action": what its modifier does to one entity.
#include "game/triggerssystem/commands/commands_unit_action.h"

#include "game/extenders/extenders_extender.h"
#include "game/units/units_action_manager.h"

namespace Game::TriggerSystem {

// Gives an entity the modifier's action or takes it away, through the entity's action manager. The
// item was lower-cased when the modifier was built, so "Fireball" and "fireball" reach the manager
// as one tag.
const char* SC_UnitAction::IR_Id() const { return info.key; }

void ActionModifier::ApplyTo(xEntity::eEntity* entity) const
{
    auto* actions = entity ? Extender<UnitActions::ActionManager>(entity) : nullptr;
    if (!actions)
        return;
    if (mode == kModeAdd)
        actions->AddAction(item);
    else if (mode == kModeRemove)
        actions->RemoveAction(item);
}

}  // namespace Game::TriggerSystem
