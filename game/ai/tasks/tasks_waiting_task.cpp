// The wait and its stored form.
#include "game/ai/tasks/tasks_waiting_task.h"

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

const char WaitingTask::kId[] = "WaitingTask";
const char WaitingTask::kNameKey[] = "#ai_WaitingTask";

void WaitingTask::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    if (const auto* other = dynamic_cast<const WaitingTask*>(&task))
        end_ = other->end_;
}

void WaitingTask::OnStart()
{
    TaskOf::OnStart();
    // Without an arming flag an unset time would put the end on the past
    // side of a wrapping clock, or on 0 (off): the wait would never end.
    end_.Start(params_.IsValid() ? params_.standTime : 0.0f);
}

TaskStatus WaitingTask::Update()
{
    if (end_.Reached()) {
        end_.Stop();
        Status(TaskStatus::Done);
    }
    return TaskOf::Update();
}

void WaitingTask::OnStop()
{
    params_.Reset();
    TaskOf::OnStop();
}

bool WaitingTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("timer"))
        end_.FromSecondsLeft(item.Reader().GetFloat());
    else if (item.IsKey("params"))
        params_.Load(item.Reader());
    else
        return false;
    return true;
}

void WaitingTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["timer"] << end_.SecondsLeft();
    const auto block = writer["params"];
    params_.Store(writer);
}

}  // namespace Game::AI
