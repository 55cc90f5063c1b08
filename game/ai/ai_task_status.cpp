// Task status names.
#include "game/ai/ai_task_status.h"

#include <iterator>

namespace Game::AI {
namespace {

// Translates a task status to its name and back through one table, whose order must follow the
// enumerator values: Done is 2, so "done" has to stay at index 2.
constexpr const char* kNames[] = {"idle", "working", "done", "failed"};

}  // namespace

const char* TaskStatusName(TaskStatus status)
{
    // A negative status wraps to a huge index, so the single upper bound below catches it too.
    const auto index = size_t(status);
    return index < std::size(kNames) ? kNames[index] : "";
}

bool TaskStatusByName(const string& name, TaskStatus& status)
{
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) {
            status = TaskStatus(i);
            return true;
        }
    return false;
}

}  // namespace Game::AI
