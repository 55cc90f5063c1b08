#pragma once
// Fights one entity (a unit or a building) until it is dead, out of reach
// or the unit gives up. The unit's attacker does the fighting; this task
// arms it ("harm"), serves its requests with an embedded pursuit (close
// in) or turn, holding the attacker's lock bit 0 meanwhile, drinks a
// fighting elixir near the target every 2 s, tells the target it is
// attacked, shares the target with its party, and after a pursuit that
// gave up stands still for the unit's "black_out" time before it is done.
//
//     task->Setup(&params, &record);     // {base ...}{target 0x1a}{info ...}{params ...}
//     holder.SetCurrentTask(task);       // fight mode, emotion "attack"
#include <cstdint>

#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/campaigns/campaigns_quant_timer.h"

namespace Game {
class Attacker;
}

namespace Game::AI {

class GAME_API AttackEntityTask : public TaskOf<AttackEntityTask, AttackEntityStaticParams, AttackEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr const char* kDefenceKey = "#ai_AttackDefenceTask";
    static constexpr xDebug::eWhere kLoadWhere{".\\AI\\Task\\AttackEntityTask", 0};
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\AttackEntityTask", 0};
    static constexpr const char* kTargetNotFound = "Target entity not found!";
    // Seconds between two elixir checks.
    static constexpr float kElixirPeriod = 2.0f;

    // "vhAttackEntityTask_ResetDistance": how near an enemy takes the unit
    // from a farther target, and how near the target it drinks, 25.
    static float resetDistance;

    // The base part, the path, the target, the pursuit's reset flag and
    // both sub-tasks.
    void CopyFrom(const Task& task) override;
    // A target is set.
    bool Validate() override;
    // The parameters (of the attack's kind only), then path and target.
    void Setup(StaticParams* params, Success* success) override;
    TaskStatus Update() override;
    void OnNotify(xEntity::eNotify& notification) override;
    // No target, or a dead one.
    bool IsAccomplished() override;
    void OnInit() override;
    // Fight mode, the attacker armed, emotion "attack", the name by mode.
    void OnStart() override;
    // The attacker stopped, fight mode left, the sub-task stopped.
    void OnAbort() override;
    // Path, target, flags and name cleared; the mode stays.
    void OnStop() override;
    // True to keep the current target against the enemy.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    // The sensor's enemies, or with is_crazy its allies then its fellows,
    // that the unit may attack.
    void CollectCandidates(CandidateList& candidates, StaticParams* params) override;
    // A path for a harmful action, or null.
    Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate) override;

    xEntity::eEntity* Target() const { return success_ ? success_->target.Get() : nullptr; }
    PathInfo Path() const { return success_ ? success_->path : PathInfo(); }
    bool IsFinish() const { return isFinish_; }
    bool InAttack() const { return inAttack_; }
    uint32_t BlackOutDeadline() const { return blackOut_; }
    const PursueTask& Pursuit() const { return pursueTask_; }
    const RotateTask& Turn() const { return rotateTask_; }

protected:
    // "pursuetask", "rotatetask", "target", "info", "params", "is_finish",
    // "resetpursuetask", "timer"; the older "point" and "pursuedistance".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // Steps 5 to 7 of Update: serving the attacker and the sub-task.
    TaskStatus Fight(Attacker& attacker, int32_t status);
    // The record that holds the target and the path, made when missing.
    AttackEntitySuccess& Record();
    void ShareTargetWithParty();

    PursueTask pursueTask_;
    RotateTask rotateTask_;
    bool isFinish_ = false;
    bool inAttack_ = false;
    bool resetPursueTask_ = true;
    // The end of the black-out on the quant clock; 0 while none runs.
    uint32_t blackOut_ = 0;
    QuantTimer elixirTimer_;
};

class GAME_API AttackEntityTask_Registrator : public TaskRegistratorOf<AttackEntityTask> {};

}  // namespace Game::AI
