#pragma once
// Fights whatever is hostile inside a circular zone, one target at a time,
// through an embedded attack. The candidates are the enemy units of every
// kingdom and the enemy buildings within the zone's outer radius (with
// is_aggressive off only armed ones); a target that leaves the zone is
// replaced by the best one inside, and the task is done when none is left.
// An enemy that comes within the inner radius is taken on at once.
//
//     Game::AI::AttackEntityInZoneStaticParams zone(true, centre, 10.0f, 20.0f);
//     if (task->TryApply(&zone)) holder.SetCurrentTask(task);
//     task->Store(writer);   // {base ...}{attack_entity_task {...}}{params {...}}
#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_task_of.h"

namespace Game::AI {

class GAME_API AttackEntityInZoneTask
    : public TaskOf<AttackEntityInZoneTask, AttackEntityInZoneStaticParams, AttackEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\AttackEntityInZoneTask", 0};

    // The base part and the attack; not the zone.
    void CopyFrom(const Task& task) override;
    // A valid zone and an attack with a target.
    bool Validate() override;
    // The zone of the parameters (when of its kind), then the record to the
    // attack.
    void Setup(StaticParams* params, Success* success) override;
    // The attack's status; a target out of the zone or an attack that
    // ended makes way for the best target inside.
    TaskStatus Update() override;
    // Straight to the attack, active or not.
    void OnNotify(xEntity::eNotify& notification) override;
    bool RequiresPositiveAllure() override { return false; }
    // Every enemy is answered here: those beyond the inner radius are
    // ignored, the others taken on when a path leads there.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnInit() override;
    // The attack becomes current.
    void OnStart() override;
    void OnAbort() override;
    // The zone back to its defaults.
    void OnStop() override;
    // The enemy units and buildings in the zone of the parameters.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // A path for a harmful action, or null.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    const AttackEntityTask& Attack() const { return attackTask_; }

protected:
    // "attack_entity_task" (current again) and "params"; the older
    // top-level "center" and radii are skipped.
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // The best target of the zone given to the attack; false without one.
    bool ChooseNewTarget();

    AttackEntityTask attackTask_;
};

class GAME_API AttackEntityInZoneTask_Registrator : public TaskRegistratorOf<AttackEntityInZoneTask> {};

}  // namespace Game::AI
