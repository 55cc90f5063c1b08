// The stroll: its centre, its destination and their stored form.
#include "game/ai/tasks/tasks_random_walk_task.h"

#include "game/ai/tasks/internal/tasks_random_point.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Runs one stroll per start: distances are set from outside, OnStart fixes the centre and hands a
// drawn point to the walk sub-task, and OnStop unsets everything. Distances must therefore be set
// again before the next stroll.
const char RandomWalkTask::kId[] = "RandomWalkTask";
const char RandomWalkTask::kNameKey[] = "#ai_RandomWalkTask";

void RandomWalkTask::CopyFrom(const Task& task)
{
    WalkingTaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const RandomWalkTask*>(&task)) {
        centre_ = other->centre_;
        SetDistances(other->minDistance_, other->maxDistance_);
    }
}

bool RandomWalkTask::Validate()
{
    // 20 and 25 pass; 25 and 20 fail on their order, and 0 and 0 fail because the greatest must be
    // positive.
    return minDistance_ != -1.0f && maxDistance_ != -1.0f && minDistance_ <= maxDistance_ && maxDistance_ > 0.0f;
}

void RandomWalkTask::SetDistances(float minDistance, float maxDistance)
{
    minDistance_ = minDistance;
    maxDistance_ = maxDistance;
}

void RandomWalkTask::OnStart()
{
    WalkingTaskOf::OnStart();
    // Without an owner there is no ground position to start from, so no walk is given.
    if (!Owner())
        return;
    centre_ = GroundOf(*Owner());
    WalkTo(PointInRandomDirection(centre_, minDistance_, maxDistance_), -1.0f);
}

void RandomWalkTask::OnStop()
{
    centre_ = Vec2(kUnset, kUnset);
    SetDistances(-1.0f, -1.0f);
    WalkingTaskOf::OnStop();
}

bool RandomWalkTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("position")) {
        centre_.x = item.Reader().GetFloat();
        centre_.y = item.Reader().GetFloat();
    } else if (item.IsKey("mindistance")) {
        item >> minDistance_;
    } else if (item.IsKey("maxdistance")) {
        item >> maxDistance_;
    } else {
        return false;
    }
    return true;
}

void RandomWalkTask::StoreOwnKeys(xIo::xSdl::eWriter& writer) const
{
    // Exact comparison works because the unset mark is assigned, not computed. Values left out
    // here keep their unset defaults when a new task is loaded.
    if (centre_.x != kUnset || centre_.y != kUnset)
        writer["position"] << centre_.x << centre_.y;
    if (minDistance_ != -1.0f)
        writer["mindistance"] << minDistance_;
    if (maxDistance_ != -1.0f)
        writer["maxdistance"] << maxDistance_;
}

}  // namespace Game::AI
