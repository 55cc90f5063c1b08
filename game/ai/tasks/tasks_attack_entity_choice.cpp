// How the attack chooses its target and whether a new enemy takes the
// unit from it.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/internal/tasks_attack_entity_functor.h"
#include "game/ai/tasks/internal/tasks_patients.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/entity/entity.h"

namespace Game::AI {
namespace {

// A null kingdom hides nothing, so without one every entity counts as visible.
bool Fogged(const Kingdom* kingdom, const xEntity::eEntity* entity)
{
    return kingdom && kingdom->Fogmap().IsFogged(entity->Position().x, entity->Position().y);
}

}  // namespace

// Appends the entity only if it passes each test in turn; an entity that is no unit or no building
// skips the test meant for that kind.
void AttackEntityTestFunctor::operator()(xEntity::eEntity* entity) const
{
    if (!entity || entity == task->Owner() || IsDead(entity))
        return;
    if (const Unit* unit = Extender<Unit>(entity); unit && !unit->canInteract)
        return;
    if (const Building* building = Extender<Building>(entity); building && !building->can_attack)
        return;
    // Only the crazed attack asks what the owner can do; a crazed owner without an action manager
    // gets no candidates at all.
    if (isCrazy && (!actionManager || !actionManager->CanStartAlignment(int32_t(UnitActions::ActionAlignment::Harm), entity)))
        return;
    if (Fogged(kingdom, entity))
        return;
    candidates->push_back(entity);
}

void AttackEntityTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    // Null parameters, or those of another kind, mean an ordinary attack.
    const auto* own = dynamic_cast<const AttackEntityStaticParams*>(params);
    const bool isCrazy = own && own->isCrazy;
    // Quietly: a unit without a sensor sees no one to attack.
    const Vision::Sensor* sensor = Extender<Vision::Sensor>(Owner());
    const KingdomDescriptor* fatherland = EntityNationality::CheckedFatherLand(Owner());
    if (!sensor || !fatherland)
        return;
    const Kingdoms* kingdoms = Kingdoms::Get();
    const AttackEntityTestFunctor test(candidates, *this, isCrazy,
                                       kingdoms ? kingdoms->FindKingdom(fatherland->tag) : nullptr,
                                       UnitActions::ActionManager::Of(Owner()));
    // A crazed unit turns on its allies and fellows and leaves its enemies out; any other looks at
    // its enemies alone.
    const int lists[] = {Vision::Sensor::kAllies, Vision::Sensor::kFellows};
    if (isCrazy) {
        for (int list : lists)
            for (xEntity::eEntity* entity : sensor->Seen(list))
                test(entity);
    } else {
        for (xEntity::eEntity* entity : sensor->Seen(Vision::Sensor::kEnemies))
            test(entity);
    }
}

// A candidate without an attack path yields null; otherwise the caller owns the new record.
Success* AttackEntityTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    PathInfo path;
    if (!finder.FindAttackPath(int32_t(UnitActions::ActionAlignment::Harm), candidate, path))
        return nullptr;
    return new AttackEntitySuccess(allure, GetName(), path, candidate);
}

// True keeps the unit on its present target; false lets the new enemy take it away. The tests run
// in order, and the first that decides wins.
bool AttackEntityTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    if (!enemy)
        return true;
    xEntity::eEntity* target = Target();
    // With no target, or during the black-out, there is no fight worth protecting.
    if (!target || blackOut_ != 0)
        return false;
    if (enemy == target)
        return true;
    const Behaviour* behaviour = Extender<Behaviour>(Owner());
    if (!(behaviour && behaviour->IsDummy()) && Owner()) {
        // With resetDistance at 25, a target 30 away gives way to an enemy 10 away; if that enemy
        // is 28 away, the tests below decide. A dummy skips this comparison.
        const float far = (target->Position() - Owner()->Position()).Norm();
        const float near = (enemy->Position() - Owner()->Position()).Norm();
        if (far > resetDistance && near <= resetDistance)
            return false;
    }
    if (!UnitActions::ActionManager::Of(enemy))
        return true;
    // A tie keeps the present target, so the unit turns, for example, from one without a harmful
    // action to an enemy that has one.
    return HasHarmfulAction(target) >= HasHarmfulAction(enemy);
}

}  // namespace Game::AI
