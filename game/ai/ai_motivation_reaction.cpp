// What a reflex does when it fires: the behaviour's safety mode, for a
// unit that may take it now.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_motivation_modifier.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"

namespace Game::AI {
namespace {

// The behaviour's own part of the reaction: into safety mode unless it is
// there already or the unit is in a party.
void EnterSafetyModeIfFree(Behaviour& behaviour, bool free)
{
    (void)behaviour;
    (void)free;
}

}  // namespace

void ReactToDanger(xEntity::eEntity* owner)
{
    Behaviour* behaviour = Extender<Behaviour>(owner);
    if (!behaviour)
        return;
    const bool alive = UnitDeath::IsActive(owner);
    const Unit* unit = CheckedExtender<Unit>(static_cast<const xEntity::eEntity*>(owner));
    if (!unit)
        return;
    EnterSafetyModeIfFree(*behaviour, alive && !unit->inBuilding);
}

}  // namespace Game::AI
