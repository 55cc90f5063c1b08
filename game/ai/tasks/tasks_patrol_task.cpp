// The patrol: the round, the fights near the guard point, the stored form.
#include "game/ai/tasks/tasks_patrol_task.h"

#include <cmath>

#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/ai/tasks/tasks_answers.h"
#include "scene/entity/entity.h"

namespace Game::AI {

// Switches between a guard sub-task and a zone attack. Each step falls back to the guard when
// neither is current, looks for a fight if the unit stands near its guard point, then updates the
// current sub-task. The end of a fight leads back to the guard, and only a failed guard makes the
// step fail.
const char PatrolTask::kId[] = "PatrolTask";
const char PatrolTask::kNameKey[] = "#ai_PatrolTask";

void PatrolTask::CopyFrom(const Task& task)
{
    TaskOf::CopyFrom(task);
    // A task of another type passes on its base part only.
    if (const auto* other = dynamic_cast<const PatrolTask*>(&task)) {
        guard_.CopyFrom(other->guard_);
        attackInZone_.CopyFrom(other->attackInZone_);
    }
}

const char* PatrolTask::GetIconName() const
{
    return attackInZone_.IsActive() ? attackInZone_.GetIconName() : Task::GetIconName();
}

void PatrolTask::OnInit()
{
    guard_.Init(Owner(), GetPurchaser(), GetTargetManager());
    attackInZone_.Init(Owner(), GetPurchaser(), GetTargetManager());
    TaskOf::OnInit();
}

bool PatrolTask::TryAttackInZone(float zoneRadius, float guardRadius)
{
    const Vec3& at = Owner()->Position();
    // The zone is centred on where the unit stands now, not on the guard point.
    AttackEntityInZoneStaticParams zone(true, Vec2(at.x, at.y), zoneRadius, guardRadius);
    // Tried before the reset, so the guard stays current when no fight is found.
    if (!attackInZone_.TryApply(&zone))
        return false;
    ResetCurrentTask();
    SetCurrentTask(&attackInZone_);
    return true;
}

TaskStatus PatrolTask::Update()
{
    // The task's own status is not written: the holder reads the answer.
    if (Answers() && Answers()->update)
        return TaskOf::Update();
    return Step();
}

TaskStatus PatrolTask::Step()
{
    // Covers the first step too, as no sub-task is chosen at the start.
    if (CurrentTask() != &guard_ && CurrentTask() != &attackInZone_) {
        ResetCurrentTask();
        SetCurrentTask(&guard_);
    }
    // A running fight is not sought again; without a guard point entity none is sought.
    if (CurrentTask() == &guard_ && guard_.GuardPointEntity()) {
        const Vec2 post = guard_.GetGuardPointPosition();
        const Vec3& at = Owner()->Position();
        const float guardRadius = guard_.GetGuardRadius();
        // Height is ignored and the edge counts: offsets of 3 and 4 give 5, which is within a
        // radius of 5.
        if (std::hypot(at.x - post.x, at.y - post.y) <= guardRadius)
            TryAttackInZone(guard_.GetZoneRadius(), guardRadius);
    }
    // Read only now, since the try above may have swapped the guard for the fight, which then gets
    // its first update in this step.
    Task* current = CurrentTask();
    const TaskStatus step = current->Update();
    // A won and a failed fight are treated alike.
    if (current == &attackInZone_ && step != TaskStatus::Working) {
        ResetCurrentTask();
        SetCurrentTask(&guard_);
        return TaskStatus::Working;
    }
    if (current == &guard_ && step == TaskStatus::Failed)
        return TaskStatus::Failed;
    // A guard that reports done also lands here, so the patrol goes on.
    return TaskStatus::Working;
}

bool PatrolTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    if (!enemy)
        return true;
    Task* current = CurrentTask();
    return current && current->IgnoresAttacker(enemy);
}

void PatrolTask::OnAbort()
{
    ResetCurrentTask();
    TaskOf::OnAbort();
}

void PatrolTask::OnStop()
{
    ResetCurrentTask();
    TaskOf::OnStop();
}

bool PatrolTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"guardtask", &guard_}, {"attackinzonetask", &attackInZone_}};
    Task* loaded = LoadSubTask(*this, item, subs);
    if (!loaded)
        return false;
    currentTask_ = loaded;
    return true;
}

void PatrolTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"guardtask", &guard_}, {"attackinzonetask", &attackInZone_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
}

}  // namespace Game::AI
