// The stroll's distances and their stored form.
#include "game/ai/tasks/tasks_random_walk_task.h"

#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game::AI {

const char RandomWalkTask::kId[] = "RandomWalkTask";
const char RandomWalkTask::kNameKey[] = "#ai_RandomWalkTask";

void RandomWalkTask::CopyFrom(const Task& task)
{
    TaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const RandomWalkTask*>(&task))
        SetDistances(other->minDistance_, other->maxDistance_);
}

void RandomWalkTask::SetDistances(float minDistance, float maxDistance)
{
    minDistance_ = minDistance;
    maxDistance_ = maxDistance;
}

bool RandomWalkTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("mindistance"))
        item >> minDistance_;
    else if (item.IsKey("maxdistance"))
        item >> maxDistance_;
    else
        return false;
    return true;
}

void RandomWalkTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    if (minDistance_ != -1.0f)
        writer["mindistance"] << minDistance_;
    if (maxDistance_ != -1.0f)
        writer["maxdistance"] << maxDistance_;
}

}  // namespace Game::AI
