#pragma once
// The base of every task and quest: what a unit does on its own. A task is
// made by class name through the task factory, initialised once with its
// unit and reused: started by its holder's SetCurrentTask, updated, stopped.
// A class's id is one static text defined in its own source file, the same
// pointer that its creator gives, so ids compare by pointer.
//
//     std::unique_ptr<Game::AI::Task> task(Game::AI::CreateTask("WaitingTask"));
//     task->Init(unit, purchaser, targetManager);   // named "#ai_WaitingTask_<raw id>_name", localised
//     if (task->TryApply(&params)) behaviour.SetCurrentTask(task.get());
//     if (task->GetId() == Game::AI::GetTaskId("WaitingTask")) ...
#include <vector>

#include "base/debug.h"
#include "base/string.h"
#include "game/ai/ai_task_manager.h"
#include "game/ai/ai_task_status.h"
#include "game/game_api.h"
#include "game/utility/utility_object_factory.h"
#include "game/utility/utility_sdl_serialized.h"

namespace xEntity {
class eEntity;
class eNotify;
}  // namespace xEntity

namespace Game::AI {

class DynamicParams;
class PathsFinder;
class Purchaser;
class TargetManager;

using CandidateList = std::vector<xEntity::eEntity*>;

class GAME_API Task : public TaskManager, public Utility::ISDLSerialized {
public:
    static constexpr xDebug::eWhere kStatusWhere{"AI/Task/Task", 210};

    Task() = default;
    ~Task() override;

    // Localised on first use.
    const string& GetName() const override;
    // A new task of the same class, filled by CopyFrom.
    virtual Task* Clone() const = 0;
    // Copies the parameters; the base part copies active and status.
    virtual void CopyFrom(const Task& task) = 0;
    // The class's static id text, compared by pointer.
    virtual const char* GetId() const = 0;
    // The class name, for messages.
    virtual const char* GetTypeName() const = 0;
    // "#ai_" + the class name.
    virtual const char* GetNameKey() const = 0;
    // The icon's name; empty here.
    virtual const char* GetIconName() const;
    // Whether the parameters allow a start.
    virtual bool Validate() = 0;
    // The static parameters and the chosen target; either may be null.
    virtual void Setup(StaticParams* params, Success* success) = 0;
    virtual void SetDynamicParams(DynamicParams* params) = 0;
    // One step while current; the status.
    virtual TaskStatus Update() = 0;
    // Whether the holder may stop it now.
    virtual bool CanInterrupt() = 0;
    // A notification that reaches the holder while the task is active.
    virtual void OnNotify(xEntity::eNotify& notification) = 0;
    // Whether a finished task counts as done for the motivation; true.
    virtual bool IsAccomplished();
    // Not CanInterrupt, or HandlesAttacker.
    virtual bool IgnoresAttacker(xEntity::eEntity* attacker);
    // Whether the target choice skips candidates of allure not above 0; true.
    virtual bool RequiresPositiveAllure();
    // Clean-up after a stop.
    virtual void OnStop() = 0;
    // The end of Init.
    virtual void OnInit() = 0;
    // False.
    virtual bool HandlesAttacker(xEntity::eEntity* attacker);
    // Appends the entities that could be the target; nothing here.
    virtual void CollectCandidates(CandidateList& candidates, StaticParams* params);
    // A new record for the candidate when it fits, or null; null here.
    virtual Success* MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate);
    // The class's own start: status working, its timers.
    virtual void OnStart() = 0;
    // An active task being stopped, before OnStop.
    virtual void OnAbort() = 0;

    // Reads "active" and "status" of the block the reader stands in.
    void Load(xIo::xSdl::eReader& reader) override;
    // "active" while active, "status" unless idle.
    void Store(xIo::xSdl::eWriter& writer) const override;

    // Keeps the three (not owned), names the task for the owner, OnInit.
    void Init(xEntity::eEntity* owner, Purchaser* purchaser, TargetManager* targetManager);
    // Restarts an active task (a console line), starts an invalid one
    // after its console line; active, OnStart.
    void Start();
    // An active task: OnAbort, idle and inactive, OnStop.
    void Stop();
    bool IsActive() const { return active_; }
    // A target for the parameters: false and nothing changed without one;
    // else the task is stopped, Setup with it, and true.
    bool TryApply(StaticParams* params);
    // The candidates' best success, or null; the caller owns it.
    Success* FindSuccess(StaticParams* params);
    Success* ChooseTarget(const CandidateList& candidates, StaticParams* params);

    TaskStatus Status() const { return status_; }
    void Status(TaskStatus status) { status_ = status; }
    xEntity::eEntity* Owner() const { return owner_; }
    Purchaser* GetPurchaser() const { return purchaser_; }
    TargetManager* GetTargetManager() const { return targetManager_; }

protected:
    // Holds a localisation key ('#' first) until it is localised.
    mutable string name_;
    xEntity::eEntity* owner_ = nullptr;
    Purchaser* purchaser_ = nullptr;
    TargetManager* targetManager_ = nullptr;
    bool active_ = false;
    TaskStatus status_ = TaskStatus::Idle;
};

// The task factory.
using TaskFactory = Utility::ObjectFactory<Task, string>;

// Makes T; its class name is T's static id text.
template <class T>
class TaskCreator : public Utility::BaseObjectCreator<Task> {
public:
    Task* Create() const override { return new T; }
    string GetName() const override { return T::kId; }
    const char* GetClassName() const override { return T::kId; }
};

// The base of the registrator objects, one per task class.
class GAME_API TaskRegistrator {
public:
    TaskRegistrator() = default;
    TaskRegistrator(const TaskRegistrator&) = delete;
    TaskRegistrator& operator=(const TaskRegistrator&) = delete;
    virtual ~TaskRegistrator();
};

// Reports a task class whose registration the factory refused.
GAME_API void ReportRefusedTask(const char* text);

// Registers T under its id text while it lives. A refused registration is
// reported, never thrown.
template <class T>
class TaskRegistratorOf : public TaskRegistrator {
public:
    TaskRegistratorOf() : registered_(RegisterTask()) {}
    ~TaskRegistratorOf() override
    {
        if (registered_)
            TaskFactory::UnregisterClass(T::kId);
    }

private:
    static bool RegisterTask()
    {
        try {
            TaskFactory::RegisterClass<T>(T::kId, new TaskCreator<T>);
            return true;
        } catch (const TaskFactory::EDublicateError& error) {
            ReportRefusedTask(error.what());
            return false;
        }
    }
    bool registered_;
};

// A candidate test that a concrete CollectCandidates runs over entities:
// it appends to the list for the task (neither owned).
class GAME_API TestFunctor {
public:
    TestFunctor(CandidateList& candidates, Task& task) : candidates(&candidates), task(&task) {}
    virtual ~TestFunctor();

protected:
    CandidateList* candidates;
    Task* task;
};

// A new task of the class (null while no class is registered); an unknown
// name throws the factory's EClassNotFound.
GAME_API Task* CreateTask(const string& name);
// The class's static id text, or null for an unknown name.
GAME_API const char* GetTaskId(const string& name);

// The shared candidate list of the target choices: made at start-up with
// room for 64, gone at shutdown; with it the kept blocks of the success
// records.
GAME_API void CreateCandidateList();
GAME_API void DestroyCandidateList();

}  // namespace Game::AI

// The task factory's one instance pointer (ai_task_factory.cpp).
template <>
GAME_API Game::AI::TaskFactory* Game::AI::TaskFactory::instance;
