#pragma once
// Keeps near an entity and defends it. Around a building the unit walks
// from one circle point to the next (24 to 35 degrees on, half the inner
// radius plus a whole number away) and waits 5 s at each; a unit it
// follows, waiting at a follow spot and pursuing whenever the spot is
// "vhProtectEntityTask_DeltaDistance" or more away. Whenever it can it
// steals, heals, buffs and attacks what is hostile inside the zone around
// the entity, and every enemy offered is answered. A "time" above 1 s ends
// the protection, but only while the unit walks or waits. It is done when
// the entity is gone or dead; it fails only when a party member has lost
// its home for good.
//
//     Game::AI::ProtectEntitySuccess whom(0.0f, "ProtectEntityTask", leader);
//     Game::AI::ProtectEntityStaticParams radii(r, 1.25f * r, -1.0f);
//     task->Setup(&radii, &whom);
//     holder.SetCurrentTask(task);    // {base ...}{pursue_task {...}}{target 1a}{limit_timer 0}{dir 1}...
#include <cstdint>

#include "base/debug.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_heal_entity_task.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/ai/tasks/tasks_theft_task.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/ai/tasks/tasks_walk_task.h"
#include "game/utility/utility_deadline.h"
#include "geometry/vec2.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GAME_API ProtectEntityTask
    : public TaskOf<ProtectEntityTask, ProtectEntityStaticParams, ProtectEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/ProtectEntityTask/ProtectEntityTask", 261};
    static constexpr xDebug::eWhere kLoadWhere{"AI/Tasks/ProtectEntityTask/ProtectEntityTask", 215};
    static constexpr const char* kTargetNotFound = "Target entity not found!";
    // The wait between two checks, in seconds.
    static constexpr float kStandTime = 5.0f;

    // "vhProtectEntityTask_DeltaDistance": how far the follow spot may be
    // before the unit pursues, 5.
    static float deltaDistance;
    // "vhProtectEntityTask_UpdateTime", 0.6; registered, read by nobody.
    static float updateTime;

    // The base part and the entity only.
    void CopyFrom(const Task& task) override;
    // An entity and valid radii.
    bool Validate() override;
    // The radii and time when of the protection's kind; a drawn direction;
    // the record's entity.
    void Setup(StaticParams* params, Success* success) override;
    TaskStatus Update() override;
    // Without a sub-task true, else the sub-task's answer.
    bool CanInterrupt() override;
    void OnNotify(xEntity::eNotify& notification) override;
    // Every enemy: first offered to the sub-task, else attacked when a path
    // leads there.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnInit() override;
    // A drawn angle, the limit, then the zone attack, the walk, the pursuit
    // or the wait.
    void OnStart() override;
    void OnAbort() override;
    // Direction 1, angle 0, no entity, no offset, radii and time unset,
    // no limit.
    void OnStop() override;

    xEntity::eEntity* Target() const { return target_.Get(); }
    const Vec2& Delta() const { return delta_; }
    int32_t Dir() const { return dir_; }
    float Angle() const { return angle_; }
    const Utility::Deadline& Limit() const { return limit_; }
    const WalkTask& Walk() const { return walk_; }
    const WaitingTask& Waiting() const { return waiting_; }
    const PursueTask& Pursuit() const { return pursue_; }
    const AttackEntityTask& Attack() const { return attack_; }
    const AttackEntityInZoneTask& AttackInZone() const { return zone_; }

protected:
    // The sub-task blocks, "target", "limit_timer", "dir", "angle",
    // "params", "delta"; the older "info", "timer" and "pursuedistance"
    // are skipped.
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // Stops the current sub-task and starts the one given.
    void Begin(Task& sub);
    void StartWaiting();
    void StartWalk();
    Vec2 NextCirclePoint();
    bool TryPursue();
    bool TryStart(Task& sub, StaticParams* params);
    bool TryAttackInZone();
    bool CanGoOn() const;
    // The step with the sub-task that was current when it began.
    TaskStatus Step();

    int32_t dir_ = 1;
    float angle_ = 0.0f;
    Vec2 delta_{0.0f, 0.0f};
    Utility::Deadline limit_;
    Utility::EntityLink target_;
    WalkTask walk_;
    WaitingTask waiting_;
    PursueTask pursue_;
    TheftTask theft_;
    BuffEntityTask buff_;
    HealEntityTask heal_;
    AttackEntityTask attack_;
    AttackEntityInZoneTask zone_;
};

class GAME_API ProtectEntityTask_Registrator : public TaskRegistratorOf<ProtectEntityTask> {};

}  // namespace Game::AI
