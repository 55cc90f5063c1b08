// The hunt: the legs, the checks while walking, the offered enemies and
// the stored form.
#include "game/ai/tasks/tasks_hunting_task.h"

#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/internal/tasks_answer_enemy.h"
#include "game/ai/tasks/internal/tasks_random_point.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/ai/tasks/tasks_answers.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::AI {

// Walks to a random point and, while walking, uses a timer to try first a buff and then an attack;
// whichever applies replaces the walk as the current sub-task. The hunt's own step then passes on
// that sub-task's status, so the hunt ends with it. A stored hunt keeps the sub-task under its own
// key.
const char HuntingTask::kId[] = "HuntingTask";
const char HuntingTask::kNameKey[] = "#ai_HuntingTask";

float HuntingTask::updateTime = 0.5f;
float HuntingTask::minDistance = 12.0f;
float HuntingTask::maxDistance = 20.0f;

bool HuntingTask::CanInterrupt()
{
    if (Answers())
        return WalkingTaskOf::CanInterrupt();
    Task* current = CurrentTask();
    return !current || current->CanInterrupt();
}

void HuntingTask::OnInit()
{
    buff_.Init(Owner(), GetPurchaser(), GetTargetManager());
    attack_.Init(Owner(), GetPurchaser(), GetTargetManager());
    WalkingTaskOf::OnInit();
}

void HuntingTask::OnStart()
{
    WalkingTaskOf::OnStart();
    const Vec3& at = Owner()->Position();
    WalkTo(PointInRandomDirection(Vec2(at.x, at.y), minDistance, maxDistance), -1.0f, true);
}

TaskStatus HuntingTask::Update()
{
    // When Answers() supplies an update, Step is skipped and the base alone settles the status.
    if (!(Answers() && Answers()->update))
        Status(Step());
    return TaskOf::Update();
}

TaskStatus HuntingTask::Step()
{
    // The timer is asked first, so it is consulted on every step, but sub-tasks are tried only
    // while walking.
    if (Game::QuantTimer::Check(updateTimer_, updateTime) && Walking()) {
        BuffEntityStaticParams buff(false);
        // Both tries come before the walk is reset, so the walk goes on untouched when neither
        // applies. The attack is tried only if the buff fails.
        Task* started = buff_.TryApply(&buff) ? static_cast<Task*>(&buff_)
                        : attack_.TryApply(nullptr) ? static_cast<Task*>(&attack_)
                                                   : nullptr;
        if (started) {
            ResetCurrentTask();
            SetCurrentTask(started);
            // The new sub-task gets its first update on the next step.
            return TaskStatus::Working;
        }
    }
    Task* current = CurrentTask();
    return current ? current->Update() : TaskStatus::Done;
}

bool HuntingTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    // The offer counts as handled whether or not a fight starts.
    FightUnlessIgnored(*this, attack_, enemy);
    return true;
}

void HuntingTask::OnAbort()
{
    ResetCurrentTask();
    WalkingTaskOf::OnAbort();
}

bool HuntingTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"buff_entity_task", &buff_}, {"attack_entity_task", &attack_}};
    // Any key other than these two goes to the base.
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        currentTask_ = loaded;
        return true;
    }
    return WalkingTaskOf::LoadKey(item);
}

void HuntingTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    if (Walking()) {
        const auto block = writer[kWalkKey];
        Walk().Store(writer);
        return;
    }
    const StoredSubTask subs[] = {{"buff_entity_task", &buff_}, {"attack_entity_task", &attack_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
}

}  // namespace Game::AI
