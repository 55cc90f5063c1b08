// The pursuit: its goal, when it walks anew, its limit and its stored form.
#include "game/ai/tasks/tasks_pursue_task.h"

#include "base/format.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

// Keeps a walk aimed at a target that may move. Setup takes over the parameters and arms the
// limit, OnStart begins the first walk, and Update compares the present goal with position_, the
// goal last given to the walk, and walks anew once they lie too far apart. The walk sub-task does
// the moving, and its status becomes the pursuit's. OnStop drops the target, so Setup has to come
// before another start.
const char PursueTask::kId[] = "PursueTask";
const char PursueTask::kNameKey[] = "#ai_PursueTask";
// Read when Setup arms the limit; changing it leaves the deadline of a pursuit already set up
// alone.
float PursueTask::limitTime = 20.0f;

PursueTask::PursueSuccess::~PursueSuccess() = default;

void PursueTask::CopyFrom(const Task& task)
{
    WalkingTaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const PursueTask*>(&task)) {
        pathInfo_ = other->pathInfo_;
        target_ = other->target_.Get();
        limit_ = other->limit_;
        position_ = other->position_;
    }
}

bool PursueTask::Validate() { return target_.Get() != nullptr; }

void PursueTask::Setup(StaticParams* params, Success* success)
{
    WalkingTaskOf::Setup(params, success);
    const auto* own = dynamic_cast<const PursueStaticParams*>(params);
    // Null or parameters of another kind give the defaults: no target, so Validate fails, though
    // the limit still starts.
    const PursueStaticParams taken = own ? *own : PursueStaticParams();
    delta_ = taken.delta;
    pathInfo_ = taken.pathInfo;
    target_ = taken.target;
    // A limit left from an earlier pursuit would end this endless one.
    if (taken.isInfinity)
        limit_.Stop();
    else
        Utility::QuantTimer::Start(limit_, limitTime);
}

Vec2 PursueTask::Goal() const
{
    const xEntity::eEntity* target = target_.Get();
    if (!target)
        return position_;
    // A building is approached at its fixed point, without the offset. For other targets the
    // offset is added: one at (10, 4) with delta (1, 0) gives (11, 4).
    if (Extender<Building>(target))
        return Vec2(pathInfo_.point.x, pathInfo_.point.y);
    const Vec2 ground = GroundOf(*target);
    return Vec2(ground.x + delta_.x, ground.y + delta_.y);
}

bool PursueTask::Replan()
{
    if (!target_.Get())
        return false;
    // Renewed together with the walk because Update measures drift from it; left stale, it would
    // keep asking for new walks.
    position_ = Goal();
    WalkTo(position_, pathInfo_.distance, false);
    return true;
}

void PursueTask::OnStart()
{
    WalkingTaskOf::OnStart();
    if (!Replan())
        ReportError(kActivateWhere, (format("%1% - %2%: expression failed: result") %
                                     Utility::DescribeEntity(Owner()) % kActivateFailed)
                                        .str());
}

TaskStatus PursueTask::Update()
{
    if (!target_.Get()) {
        Status(TaskStatus::Failed);
        return TaskOf::Update();
    }
    if (limit_.Expired()) {
        // The pursuit ends without success.
        Status(TaskStatus::Idle);
        return TaskOf::Update();
    }
    const Vec2 goal = Goal();
    const float drift = (goal - position_).Norm();
    // The allowance shrinks as the unit nears the old goal: 10 units away it is 0.2 * 10 + 0.5 =
    // 2.5, so a drift of 3 replans and one of 2 does not. The added 0.5 keeps a unit standing on
    // its goal from starting afresh at the slightest drift.
    const float threshold = Owner() ? 0.2f * (position_ - GroundOf(*Owner())).Norm() + 0.5f : 0.5f;
    if (drift > threshold && !Replan()) {
        Status(TaskStatus::Failed);
        return TaskOf::Update();
    }
    if (Task* current = CurrentTask())
        Status(current->Update());
    else
        Status(TaskStatus::Failed);
    return TaskOf::Update();
}

void PursueTask::OnAbort()
{
    // Ending the walk ends its movement and gives its path back.
    WalkSubTask().SetStopping(true);
    ResetCurrentTask();
    WalkingTaskOf::OnAbort();
}

void PursueTask::OnStop()
{
    // position_ is kept, and Goal falls back on it while there is no target.
    delta_ = Vec2(0.0f, 0.0f);
    pathInfo_ = PathInfo();
    target_ = nullptr;
    WalkingTaskOf::OnStop();
}

bool PursueTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("target")) {
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
    } else if (item.IsKey("delta")) {
        delta_.x = reader.GetFloat();
        delta_.y = reader.GetFloat();
    } else if (item.IsKey("point")) {
        pathInfo_.point.x = reader.GetFloat();
        pathInfo_.point.y = reader.GetFloat();
        pathInfo_.point.z = reader.GetFloat();
    } else if (item.IsKey("distance")) {
        item >> pathInfo_.distance;
    } else if (item.IsKey("position")) {
        position_.x = reader.GetFloat();
        position_.y = reader.GetFloat();
    } else if (item.IsKey("limit_timer")) {
        // The deadline itself is stored, not the time left, so loading does not start the limit
        // over.
        limit_.deadline = uint32_t(reader.GetInt());
    } else {
        // "updatetimer" and "update_timer" of older saves are skipped with
        // the rest.
        return false;
    }
    return true;
}

void PursueTask::StoreOwnKeys(xIo::xSdl::eWriter& writer) const
{
    Utility::StoreEntity(writer, "target", target_.Get());
    // Values under one key are read back one after another, so their order here must match
    // LoadOwnKey.
    writer["delta"] << delta_.x << delta_.y;
    writer["point"] << pathInfo_.point.x << pathInfo_.point.y << pathInfo_.point.z;
    writer["distance"] << pathInfo_.distance;
    writer["position"] << position_.x << position_.y;
    writer["limit_timer"] << limit_.deadline;
}

}  // namespace Game::AI
