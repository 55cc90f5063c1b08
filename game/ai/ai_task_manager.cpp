// The holder of the running sub-task.
#include "game/ai/ai_task_manager.h"

#include <cstring>
#include <memory>

#include "base/format.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_describe.h"

namespace Game::AI {

// Starts, stops and notifies one sub-task, names the deepest one running and picks the best of
// several offered tasks. A task is itself a holder, so the current-task pointers form a chain that
// the name look-up walks down. Tasks are not owned here, so a task must stay alive while it is
// current.
const char* const kEmptyTaskName = "Empty task name ...";

namespace {

const string emptyTaskName = kEmptyTaskName;

}  // namespace

TaskManager::~TaskManager() = default;

const string& TaskManager::GetName() const { return emptyTaskName; }

void TaskManager::SetCurrentTask(Task* newTask)
{
    if (!newTask) {
        // Nothing to start: the current task stays.
        ReportError(kNullTaskWhere,
                    (format("%1% Expression failed: newTask != NULL") % "Incorrect set current task.").str());
        return;
    }
    if (currentTask_ && currentTask_->IsActive()) {
        const string message = (format("Cannot set current task \"%1%\", another task \"%2%\" still active.") %
                                newTask->GetTypeName() % currentTask_->GetTypeName())
                                   .str();
        ReportError(kActiveTaskWhere, (format("%1% - %2%: expression failed: currentTask == NULL || "
                                              "!currentTask->IsActive()") %
                                       Utility::DescribeEntity(currentTask_->Owner()) % message)
                                          .str());
        // Its OnAbort and OnStop run before it is replaced.
        currentTask_->Stop();
    }
    // Set before Start, so that code run by the start already finds newTask as the current task.
    currentTask_ = newTask;
    newTask->Start();
}

void TaskManager::ResetCurrentTask()
{
    if (!currentTask_)
        return;
    currentTask_->Stop();
    currentTask_ = nullptr;
}

void TaskManager::NotifyCurrentTask(xEntity::eNotify& notification)
{
    if (currentTask_ && currentTask_->IsActive())
        currentTask_->OnNotify(notification);
}

const string& TaskManager::GetCurrentTaskName() const
{
    const TaskManager* reached = this;
    for (;;) {
        const Task* task = reached->currentTask_;
        // A sub-task whose own answer is the placeholder ends the walk: with A holding B and B
        // holding an unnamed C, the result is B's name.
        if (!task || !task->IsActive() || task->GetCurrentTaskName() == emptyTaskName)
            break;
        reached = task;
    }
    return reached->GetName();
}

Success* TaskManager::ChooseBestTask(const std::vector<std::pair<StaticParams*, Task*>>& choices, int& index) const
{
    std::unique_ptr<Success> best;
    for (size_t i = 0; i < choices.size(); ++i) {
        Task* task = choices[i].second;
        // A null task is skipped but still counts as a position, so index refers to choices as
        // passed in.
        if (!task)
            continue;
        std::unique_ptr<Success> found(task->FindSuccess(choices[i].first));
        // Strictly greater keeps the earlier pair: scores 5, 7, 7 give index 1. The beaten record
        // is freed by the move.
        if (found && (!best || found->score > best->score)) {
            best = std::move(found);
            index = int(i);
        }
    }
    return best.release();
}

}  // namespace Game::AI
