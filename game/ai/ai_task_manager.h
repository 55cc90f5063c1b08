#pragma once
// The holder of one running sub-task: tasks (which nest) and the unit's
// behaviour derive from it. The current task is not owned.
//
//     manager.SetCurrentTask(&walk);          // started at once
//     manager.GetCurrentTaskName();           // the deepest named active task
//     manager.ResetCurrentTask();             // stopped, none current
#include <utility>
#include <vector>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"

namespace xEntity {
class eNotify;
}

namespace Game::AI {

class Task;
class StaticParams;
class Success;

// The name of a holder without a named active task.
GAME_API extern const char* const kEmptyTaskName;

class GAME_API TaskManager {
public:
    static constexpr xDebug::eWhere kNullTaskWhere{"AI/TaskManager/TaskManager", 58};
    static constexpr xDebug::eWhere kActiveTaskWhere{"AI/TaskManager/TaskManager", 63};

    TaskManager() = default;
    virtual ~TaskManager();

    // The display name; the manager's own is "Empty task name ...".
    virtual const string& GetName() const;

    // Makes the task current and starts it. A null task is reported and
    // nothing changes; an active current task is reported and stopped
    // before the new one starts.
    void SetCurrentTask(Task* newTask);
    // Stops the current task; none is current afterwards.
    void ResetCurrentTask();
    // The current task's OnNotify while it is active.
    void NotifyCurrentTask(xEntity::eNotify& notification);
    // The name of the deepest active sub-task with a name of its own, or
    // this holder's.
    const string& GetCurrentTaskName() const;
    Task* CurrentTask() const { return currentTask_; }

    // Each pair's FindSuccess in order; the highest score wins, the earlier
    // pair on equal scores. The winner's position goes to index (untouched
    // without one); the caller owns the answer.
    Success* ChooseBestTask(const std::vector<std::pair<StaticParams*, Task*>>& choices, int& index) const;

protected:
    Task* currentTask_ = nullptr;
};

}  // namespace Game::AI
