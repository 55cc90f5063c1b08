// What a reflex does when it fires: the behaviour's safety mode, for a
// unit that may take it now.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_motivation_modifier.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"

namespace Game::AI {
namespace {

constexpr const char* kNoBehaviour = "Cannot find 'Behaviour' extender. Check '.def' file for errors";
constexpr xDebug::eWhere kNoBehaviourWhere{"Game/AI/Behaviour/Behaviour", 0};

}  // namespace

void ReactToDanger(xEntity::eEntity* owner)
{
    Behaviour* behaviour = Extender<Behaviour>(owner);
    if (!behaviour) {
        ReportMissingExtender(kNoBehaviourWhere, owner, kNoBehaviour);
        return;
    }
    const Unit* unit = CheckedExtender<Unit>(static_cast<const xEntity::eEntity*>(owner));
    if (!unit)
        return;
    if (!behaviour->IsSafetyMode() && UnitDeath::IsActive(owner) && !unit->inBuilding &&
        !Behaviour::IsValidPartyId(behaviour->GetPartyId()))
        behaviour->EnterSafetyMode();
}

}  // namespace Game::AI
