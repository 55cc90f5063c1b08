// The behaviour's shape: its fast id, names, hooks, task lists and
// strategies.
#include "game/ai/ai_behaviour.h"

#include <map>

#include "base/console.h"
#include "base/format.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_task.h"
#include "game/ai/internal/ai_behaviour_motives.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {
namespace {

// Keeps the tasks of each strategy, finds them by id and switches between the strategies. AddTask
// fills a task list and an id list side by side, and FindTask searches the ids to index the tasks.
// A switch is first noted as new and becomes current in ApplyNewStrategy, at once if the current
// task lets itself be interrupted. Motives are refreshed on each switch, and an order that was
// waiting is carried out when orders become the unit's business.
constexpr const char* kStrategyNames[] = {"golem", "everyday"};
constexpr size_t kTaskRoom = 4;

}  // namespace

int Behaviour::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

Behaviour::Behaviour() = default;

Behaviour::~Behaviour()
{
    // The current task is one of ours: nobody is to stop it afterwards.
    currentTask_ = nullptr;
    for (TaskList& list : strategies_)
        for (Task* task : list)
            delete task;
}

const char* Behaviour::FullName() const
{
    const char* type = GetTypeName();
    // A null type name is answered without being cached, so a call that finds no type yet does not
    // fix the name for later ones.
    if (!type)
        return Name();
    if (fullName_.empty())
        fullName_ = string(Name()) + "." + type;
    // The pointer is into the cached member: it lives as long as the behaviour does.
    return fullName_.c_str();
}

const char* Behaviour::GetTypeName() const { return nullptr; }
int Behaviour::GetPartyId() const { return -1; }
int Behaviour::GetPartyRank() const { return -1; }
Purchaser* Behaviour::GetPurchaser() const { return nullptr; }
TargetManager* Behaviour::GetTargetManager() const { return nullptr; }
void Behaviour::OnWorkMotive(const char*) {}
void Behaviour::OnRelaxationMotive(const char*) {}
GoSafetyBuildingDynamicParams* Behaviour::GetSafetyDynamicParams() { return nullptr; }
void Behaviour::OnSpawn() {}
void Behaviour::OnAttached() {}
void Behaviour::OnSpawnedBySpawner() {}
bool Behaviour::OnAttacked(int, xEntity::eEntity*) { return false; }
void Behaviour::SetPartyId(int) {}
void Behaviour::SetPartyRank(int) {}

const char* Behaviour::StrategyName(int32_t strategy)
{
    // The test keeps kNoStrategy, which is 2, from indexing a table of two names.
    return strategy == kGolem || strategy == kEveryday ? kStrategyNames[strategy] : nullptr;
}

int32_t Behaviour::StrategyByName(const string& name)
{
    static const std::map<string, int32_t> byName = {{kStrategyNames[kGolem], kGolem},
                                                     {kStrategyNames[kEveryday], kEveryday}};
    const auto found = byName.find(name);
    return found == byName.end() ? kNoStrategy : found->second;
}

// On true the behaviour owns the task and deletes it in its destructor; on false the caller still
// owns it.
bool Behaviour::AddTask(int32_t strategy, Task* task)
{
    if (!task || (strategy != kGolem && strategy != kEveryday))
        return false;
    TaskList& list = strategies_[size_t(strategy)];
    const char* id = task->GetId();
    if (FindTask(strategy, id))
        return false;
    std::shared_ptr<std::vector<const char*>>& ids = taskIds_[size_t(strategy)];
    // The id list may be shared with other behaviours. It is copied before the first change, or
    // the new id would turn up in lists that have no such task.
    if (!ids)
        ids = std::make_shared<std::vector<const char*>>();
    else if (ids.use_count() > 1)
        ids = std::make_shared<std::vector<const char*>>(*ids);
    if (list.capacity() == 0) {
        list.reserve(kTaskRoom);
        ids->reserve(kTaskRoom);
    }
    // Both lists grow together, so position i in one matches position i in the other; FindTask
    // depends on it.
    list.push_back(task);
    ids->push_back(id);
    return true;
}

Task* Behaviour::FindTask(int32_t strategy, const char* id) const
{
    const TaskList* list = Tasks(strategy);
    if (!list || !id)
        return nullptr;
    const std::vector<const char*>& ids = *taskIds_[size_t(strategy)];
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            return (*list)[i];
    return nullptr;
}

const Behaviour::TaskList* Behaviour::Tasks(int32_t strategy) const
{
    if (strategy != kGolem && strategy != kEveryday)
        return nullptr;
    const TaskList& list = strategies_[size_t(strategy)];
    return list.empty() ? nullptr : &list;
}

void Behaviour::StartTask(Task* task)
{
    if (task && Alive())
        SetCurrentTask(task);
}

bool Behaviour::Alive() const { return UnitDeath::IsActive(Owner()); }

const char* Behaviour::CurrentTaskName() const { return currentTask_ ? currentTask_->GetTypeName() : nullptr; }

void Behaviour::SetStrategy(const string& name)
{
    const int32_t strategy = StrategyByName(name);
    // Tests the same condition as the numeric overload, so the two can call each other without
    // going round: an unusable strategy ends here with the console line.
    if (!Tasks(strategy)) {
        const xEntity::eEntity* unit = Owner();
        xConsole::eWriter(3) << (format("Strategy \"%1%\" not found <\"%2%\", id %3%>.") % name %
                                 xEntity::Name(unit) % unsigned(unit ? unit->ActorId() : 0))
                                    .str()
                             << xConsole::endl;
        return;
    }
    SetStrategy(strategy);
}

void Behaviour::SetStrategy(int32_t strategy)
{
    if (!Tasks(strategy)) {
        const char* name = StrategyName(strategy);
        SetStrategy(string(name ? name : ""));
        return;
    }
    if (strategy == currentStrategy_)
        return;
    // Noted before the interrupt test: if the task cannot be interrupted, this is the record of
    // the switch that still waits.
    newStrategy_ = strategy;
    if (!currentTask_ || currentTask_->CanInterrupt()) {
        // The old task is ended under the old strategy, before the new one becomes current.
        ResetCurrentTask();
        ApplyNewStrategy();
    }
}

void Behaviour::ApplyNewStrategy()
{
    // Current is set and the waiting switch cleared before anything below runs, since a stored
    // order carried out while another strategy was current would only be stored again.
    currentStrategy_ = newStrategy_;
    newStrategy_ = kNoStrategy;
    if (currentStrategy_ == kEveryday) {
        BehaviourMotives::Refresh(Owner(), true);
    } else if (currentStrategy_ == kGolem) {
        BehaviourMotives::Refresh(Owner(), false);
        if (order_) {
            // Taken out first: carrying it out may store another.
            const std::unique_ptr<Order> order = std::move(order_);
            ExecuteOrder(*order);
        }
    }
}

void Behaviour::ExecuteOrderForAll(const std::vector<xEntity::eEntity*>& entities, const Order& order)
{
    for (xEntity::eEntity* entity : entities)
        if (Behaviour* behaviour = Extender<Behaviour>(entity))
            behaviour->ExecuteOrder(order);
}

// Each behaviour switches on its own terms, so after the call some units may have changed while
// others still wait for their task.
void Behaviour::SetStrategyForAll(const std::vector<xEntity::eEntity*>& entities, int32_t strategy)
{
    for (xEntity::eEntity* entity : entities)
        if (Behaviour* behaviour = Extender<Behaviour>(entity))
            behaviour->SetStrategy(strategy);
}

}  // namespace Game::AI
