// The task factory's instance and the look-ups by class name.
#include "game/ai/ai_task.h"

#include "game/stdlib/stdlib_report.h"

// Makes tasks and finds class ids by name through one shared factory pointer. While that pointer
// is null, both look-ups answer null.
template <>
Game::AI::TaskFactory* Game::AI::TaskFactory::instance = nullptr;

namespace Game::AI {
namespace {

constexpr xDebug::eWhere kRefusedWhere{"AI/TaskManager/TaskRegistrator", 31};

}  // namespace

TaskRegistrator::~TaskRegistrator() = default;
TestFunctor::~TestFunctor() = default;

void ReportRefusedTask(const char* text) { ReportError(kRefusedWhere, text); }

Task* CreateTask(const string& name)
{
    return TaskFactory::instance ? TaskFactory::instance->Create(name) : nullptr;
}

const char* GetTaskId(const string& name)
{
    const Utility::BaseObjectCreator<Task>* creator =
        TaskFactory::instance ? TaskFactory::instance->Find(name) : nullptr;
    // The creator hands back T::kId itself, not the text in name, so the result compares by
    // pointer with GetId.
    return creator ? creator->GetClassName() : nullptr;
}

}  // namespace Game::AI
