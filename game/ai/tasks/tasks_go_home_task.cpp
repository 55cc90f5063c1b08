// Going home: the out position, the order that frees the unit, the use of
// the home and the stored form.
#include "game/ai/tasks/tasks_go_home_task.h"

#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/ai/tasks/tasks_answers.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

const char GoHomeTask::kId[] = "GoHomeTask";
const char GoHomeTask::kNameKey[] = "#ai_GoHomeTask";

void GoHomeTask::CopyFrom(const Task& task)
{
    TaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const GoHomeTask*>(&task)) {
        movement_ = other->movement_;
        useBuilding_.CopyFrom(other->useBuilding_);
    }
}

// Answers, when set, decide through the base; otherwise the question goes to the sub-task that
// does the work. CanInterrupt is split the same way.
bool GoHomeTask::Validate() { return Answers() ? TaskOf::Validate() : useBuilding_.Validate(); }

void GoHomeTask::Setup(StaticParams* params, Success* success)
{
    TaskOf::Setup(params, success);
    // Params of another type, or null, leave the earlier position and home in place.
    if (dynamic_cast<const GoHomeStaticParams*>(params)) {
        movement_.SetPosition(params_.outPosition);
        UseBuildingStaticParams where;
        where.building = params_.home.Get();
        useBuilding_.Setup(&where, nullptr);
    }
}

bool GoHomeTask::CanInterrupt() { return Answers() ? TaskOf::CanInterrupt() : useBuilding_.CanInterrupt(); }

void GoHomeTask::OnNotify(xEntity::eNotify& notification)
{
    // The answered bit is masked out, so the order is recognised whether or not the notification
    // was answered before. This runs even while the sub-task is inactive, so a unit can be freed
    // before it gets inside.
    if ((notification.code & ~xEntity::NOTIFY_ANSWERED) == uint32_t(NC_OrderExecuting::Id()))
        movement_.SetOrder(false);
    if (useBuilding_.IsActive())
        useBuilding_.OnNotify(notification);
}

void GoHomeTask::OnInit()
{
    useBuilding_.Init(Owner(), GetPurchaser(), GetTargetManager());
    // The params object is a local, but the movement it points to is this task's member. The
    // sub-task therefore works on the same movement_ that OnNotify frees and Setup positions.
    UseBuildingDynamicParams lent(nullptr, &movement_);
    useBuilding_.SetDynamicParams(&lent);
    TaskOf::OnInit();
}

void GoHomeTask::OnStart()
{
    TaskOf::OnStart();
    SetCurrentTask(&useBuilding_);
}

TaskStatus GoHomeTask::Update()
{
    // Answers alone do not stop the visit: the building sub-task is skipped only when they bring
    // an update of their own.
    if (!(Answers() && Answers()->update))
        Status(useBuilding_.Update());
    return TaskOf::Update();
}

void GoHomeTask::OnAbort()
{
    // The sub-task is let go before the base part runs, here as in OnStop.
    ResetCurrentTask();
    TaskOf::OnAbort();
}

void GoHomeTask::OnStop()
{
    ResetCurrentTask();
    TaskOf::OnStop();
}

bool GoHomeTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"use_building_task", &useBuilding_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        // Makes the loaded visit the current sub-task again without passing through OnStart.
        currentTask_ = loaded;
    } else if (item.IsKey("go_home_movement")) {
        movement_.Load(item.Reader());
    } else {
        return false;
    }
    return true;
}

void GoHomeTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"use_building_task", &useBuilding_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    // The block object is held in a name while the movement writes its own keys; LoadKey reads
    // them back under the same key.
    const auto block = writer["go_home_movement"];
    movement_.Store(writer);
}

}  // namespace Game::AI
