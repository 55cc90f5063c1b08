// The guards' strategies, their decision and their answer to an attacker.
#include "game/ai/behaviours/behaviours_guard_behaviour.h"

#include "game/ai/ai_static_params.h"
#include "game/ai/behaviours/internal/behaviours_attempts.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_patrol_task.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_reader.h"
#include "game/units/units_unit.h"
#include "io/sdl_iterator.h"

namespace Game::AI {

// Gives guards an everyday strategy of attack, patrol and shelter, and chooses among the three. A
// work motive starts the patrol or the search for shelter, depending on the guard's building,
// while an attack interrupts through FightBack, which uses the attack task added here. Without
// these tasks in the everyday strategy the lookups by id would find nothing.
GuardBehaviour::GuardBehaviour()
{
    for (Task* task : std::initializer_list<Task*>{new AttackEntityTask, new PatrolTask, new GoSafetyBuildingTask})
        AddTask(kEveryday, task);
}

void GuardBehaviour::OnWorkMotive(const char*)
{
    xEntity::eEntity* guard = Owner();
    // The building is asked anew on each motive, so its loss shows at the guard's next decision,
    // not at once.
    if (UnitDeath::IsActive(Unit::GetOwnerBuilding(guard))) {
        StartTask(FindTask(kEveryday, PatrolTask::kId));
        return;
    }
    if (!TryShelter(*this, true, false))
        Kill(*this);
}

bool GuardBehaviour::OnAttacked(int reason, xEntity::eEntity* attacker)
{
    // A dummy answers false before any path is sought.
    return !IsDummy() && FightBack(*this, reason, attacker);
}

void GuardBehaviour::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The old keys are handled before the base is called, so the base does not get to see them.
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) &&
        (item.IsKey("secperiod") || item.IsKey("timernewguardpoint"))) {
        item.Reader().SkipBlock(true);
        return;
    }
    Behaviour::LoadIt(item);
}

}  // namespace Game::AI
