// What a reflex does when it fires: the behaviour's safety mode, for a
// unit that may take it now.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_motivation_modifier.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"

namespace Game::AI {
void ReactToDanger(xEntity::eEntity* owner)
{
    Behaviour* behaviour = CheckedExtender<Behaviour>(static_cast<const xEntity::eEntity*>(owner));
    if (!behaviour)
        return;
    const Unit* unit = CheckedExtender<Unit>(static_cast<const xEntity::eEntity*>(owner));
    if (!unit)
        return;
    if (!behaviour->IsSafetyMode() && UnitDeath::IsActive(owner) && !unit->inBuilding &&
        !Behaviour::IsValidPartyId(behaviour->GetPartyId()))
        behaviour->EnterSafetyMode();
}

}  // namespace Game::AI
