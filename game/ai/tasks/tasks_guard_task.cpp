// The guard's circuit: signing in and out, the walk and the waits, and the
// stored form.
#include "game/ai/tasks/tasks_guard_task.h"

#include <algorithm>

#include "game/ai/tasks/tasks_answers.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

const char GuardTask::kId[] = "GuardTask";
const char GuardTask::kNameKey[] = "#ai_GuardTask";

void GuardTask::CopyFrom(const Task& task)
{
    WalkingTaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const GuardTask*>(&task)) {
        indexPoint_ = other->indexPoint_;
        points_ = other->points_;
        guardPoint_ = other->guardPoint_.Get();
        waitTimer_ = other->waitTimer_;
    }
}

void GuardTask::OnStart()
{
    WalkingTaskOf::OnStart();
    AttachToGuardPoint();
}

void GuardTask::AttachToGuardPoint()
{
    xEntity::eEntity* owner = Owner();
    CheckedExtender<Unit>(owner);
    xEntity::eEntity* building = Unit::GetOwnerBuilding(owner);
    if (!building)
        return;
    // A building without a guard point leaves the guard without one: it
    // fails at its first step.
    GuardPoint* point = Extender<GuardPoint>(building);
    if (!point)
        return;
    guardPoint_ = building;
    if (!point->FindGuard(owner->Id()))
        point->AddGuard(owner);
    points_ = point->GetPatrolPoints();
    indexPoint_ = 0;
    // Bit 8 of the generator's new state, not of the drawn value.
    xRnd::randomizer->Next();
    if (xRnd::randomizer->state & 256u)
        std::reverse(points_.begin(), points_.end());
    GoToNextPoint();
}

void GuardTask::DetachFromGuardPoint()
{
    if (GuardPoint* point = Extender<GuardPoint>(guardPoint_.Get()))
        point->RemoveGuard(Owner()->Id());
    guardPoint_ = nullptr;
}

bool GuardTask::GoToNextPoint()
{
    ResetCurrentTask();
    if (points_.empty())
        return false;
    // A stale index (a save's, a circuit grown shorter) starts the round
    // again.
    if (indexPoint_ < 0 || size_t(indexPoint_) >= points_.size())
        indexPoint_ = 0;
    WalkTo(points_[size_t(indexPoint_)], -1.0f, true);
    indexPoint_ = int32_t((size_t(indexPoint_) + 1) % points_.size());
    return true;
}

TaskStatus GuardTask::Update()
{
    // The task's own status is not written: the holder reads the answer.
    if (Answers() && Answers()->update)
        return TaskOf::Update();
    return Step();
}

TaskStatus GuardTask::Step()
{
    if (!guardPoint_.Get() || points_.empty())
        return TaskStatus::Failed;
    const TaskStatus walked = Walking() ? WalkSubTask().Update() : TaskStatus::Done;
    if (walked == TaskStatus::Failed)
        return TaskStatus::Failed;
    if (walked != TaskStatus::Done)
        return TaskStatus::Working;
    if (!waitTimer_.IsSet()) {
        Utility::QuantTimer::Start(waitTimer_, kWaitTime);
        return TaskStatus::Working;
    }
    if (waitTimer_.Expired())
        GoToNextPoint();
    return TaskStatus::Working;
}

void GuardTask::OnStop()
{
    DetachFromGuardPoint();
    indexPoint_ = -1;
    WalkingTaskOf::OnStop();
}

Vec2 GuardTask::GetGuardPointPosition() const
{
    const xEntity::eEntity* point = guardPoint_.Get();
    return point ? Vec2(point->Position().x, point->Position().y) : Vec2(0.0f, 0.0f);
}

float GuardTask::GetZoneRadius() const
{
    const GuardPoint* point = Extender<GuardPoint>(guardPoint_.Get());
    return point ? point->ZoneRadius() : 0.0f;
}

float GuardTask::GetGuardRadius() const
{
    const GuardPoint* point = Extender<GuardPoint>(guardPoint_.Get());
    return point ? point->GuardRadius() : 0.0f;
}

void GuardTask::Load(xIo::xSdl::eReader& reader)
{
    WalkingTaskOf::Load(reader);
    if (points_.empty())
        indexPoint_ = -1;
    else if (indexPoint_ >= 0)
        indexPoint_ = int32_t(size_t(indexPoint_) % points_.size());
}

bool GuardTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("guardpointid")) {
        // A stale save goes on without its guard point: it fails at its
        // next step.
        Utility::LoadEntityLink(item, guardPoint_, kLoadWhere, kGuardPointNotFound);
    } else if (item.IsKey("timerwaiting")) {
        waitTimer_.FromLeft(reader.GetFloat());
    } else if (item.IsKey("indexpoint")) {
        int32_t index = -1;
        item >> index;
        if (index < 0) {
            xDebug::Warning(1, kLoadWhere, kNegativeIndex);
            index = -1;
        }
        indexPoint_ = index;
    } else if (item.IsKey("points")) {
        points_.clear();
        points_.reserve(3);
        // Pairs of numbers to the end of the block; anything else ends the
        // list and is skipped with the rest of the block.
        while (reader.Test(xIo::xSdl::lexFloat)) {
            Vec2 at;
            at.x = reader.GetFloat();
            if (!reader.Test(xIo::xSdl::lexFloat))
                break;
            at.y = reader.GetFloat();
            points_.push_back(at);
        }
    } else {
        return false;
    }
    return true;
}

void GuardTask::StoreOwnKeys(xIo::xSdl::eWriter& writer) const
{
    Utility::StoreEntity(writer, "guardpointid", guardPoint_.Get());
    writer["timerwaiting"] << waitTimer_.Left();
    if (indexPoint_ != -1)
        writer["indexpoint"] << indexPoint_;
    const auto block = writer["points"];
    for (const Vec2& point : points_)
        writer << xIo::xSdl::endl << point.x << point.y;
}

}  // namespace Game::AI
