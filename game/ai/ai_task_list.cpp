// The global AI task list.
#include "game/ai/ai_task_list.h"

#include <memory>

namespace Game::AI {
namespace {

constexpr size_t kRoom = 64;
std::unique_ptr<std::vector<Task*>> taskList;

}  // namespace

void CreateTaskList()
{
    taskList = std::make_unique<std::vector<Task*>>();
    taskList->reserve(kRoom);
}

void FreeTaskList() { taskList.reset(); }

std::vector<Task*>* GetTaskList() { return taskList.get(); }

}  // namespace Game::AI
