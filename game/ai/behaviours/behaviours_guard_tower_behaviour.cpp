// The guard towers' strategy, their per-quant check and their decision.
#include "game/ai/behaviours/behaviours_guard_tower_behaviour.h"

#include "game/ai/ai_sensor.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/behaviours/internal/behaviours_attempts.h"
#include "game/ai/tasks/tasks_stationary_attack_task.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::AI {

// Lets a tower shoot from where it stands, or wait when it cannot. Each quant notification decides
// whether the tower may attack and keeps the answer in canAttack_; the next work motive reads it
// and starts either the attack or a wait. The view radius follows the tower's ranged reach, set at
// spawn and again before each attempt to attack.
GuardTowerBehaviour::GuardTowerBehaviour()
{
    // Whether it may attack is asked again on every quant.
    sleepsBetweenUpdates_ = false;
    for (Task* task : std::initializer_list<Task*>{new WaitingTask, new StationaryAttackTask})
        AddTask(kEveryday, task);
}

void GuardTowerBehaviour::OnNotify(xEntity::eNotify& notify)
{
    Behaviour::OnNotify(notify);
    // The answered bit is masked out, so a quant notification that another receiver has already
    // answered is still recognised.
    if ((uint32_t(notify) & ~xEntity::NOTIFY_ANSWERED) != uint32_t(xEntity::NC_Quant::Id()))
        return;
    xEntity::eEntity* tower = Owner();
    const Building* building = Extender<Building>(tower);
    // A tower without a Building extender passes, since only IsBuilding() answering true holds an
    // active one back.
    if (UnitDeath::IsActive(tower) && !(building && building->IsBuilding())) {
        canAttack_ = true;
        return;
    }
    // This runs on every quant while the tower may not attack, so a running attack is broken off
    // at once and not at the next decision.
    ResetCurrentTask();
    canAttack_ = false;
}

void GuardTowerBehaviour::OnWorkMotive(const char*)
{
    if (canAttack_) {
        // The radius is refreshed first, so that the attack is tried with the reach the tower has
        // now.
        SetViewRadius();
        if (TryEveryday(*this, StationaryAttackTask::kId, nullptr))
            return;
    }
    // Also reached when the attack does not apply, so the tower waits for kStandTime in that case
    // too.
    WaitingStaticParams wait(kStandTime);
    SetupAndStart(*this, FindTask(kEveryday, WaitingTask::kId), &wait);
}

void GuardTowerBehaviour::OnSpawn() { SetViewRadius(); }

void GuardTowerBehaviour::SetViewRadius()
{
    xEntity::eEntity* tower = Owner();
    Vision::Sensor* sensor = Extender<Vision::Sensor>(tower);
    const RPGModule* rpg = RPGModule::Get(tower);
    // Without a sensor or an RPG module the radius stays as it was.
    if (sensor && rpg)
        sensor->viewRadius = rpg->RangedReach();
}

}  // namespace Game::AI
