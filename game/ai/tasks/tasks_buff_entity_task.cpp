// The buff: its targets, the attacker's requests served and the stored
// form.
#include "game/ai/tasks/tasks_buff_entity_task.h"

#include "game/ai/ai_attacker.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/internal/tasks_attacker_requests.h"
#include "game/ai/tasks/internal/tasks_patients.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_action_manager.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {
namespace {

class BuffEntityTestFunctor : public TestFunctor {
public:
    BuffEntityTestFunctor(CandidateList& candidates, Task& task)
        : TestFunctor(candidates, task), actionManager(UnitActions::ActionManager::Of(task.Owner()))
    {
    }
    void operator()(xEntity::eEntity* entity) const
    {
        if (!entity || Extender<Building>(entity) || !IsAlive(entity) || CannotInteract(entity))
            return;
        if (actionManager && actionManager->CanStartAlignment(int32_t(UnitActions::ActionAlignment::Buff), entity))
            candidates->push_back(entity);
    }

    UnitActions::ActionManager* actionManager;
};

}  // namespace

const char BuffEntityTask::kId[] = "BuffEntityTask";
const char BuffEntityTask::kNameKey[] = "#ai_BuffEntityTask";
const char BuffEntityTask::kIcon[] = "IMG_BuffEntityTask";

void BuffEntityTask::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    const auto* other = dynamic_cast<const BuffEntityTask*>(&task);
    if (!other)
        return;
    pathInfo_ = other->pathInfo_;
    target_ = other->target_.Get();
    isStart_ = other->isStart_;
    resetPursueTask_ = other->resetPursueTask_;
    pursueTask_.CopyFrom(other->pursueTask_);
    rotateTask_.CopyFrom(other->rotateTask_);
}

bool BuffEntityTask::Validate() { return target_.Get() != nullptr; }

void BuffEntityTask::Setup(StaticParams* params, Success* success)
{
    if (const auto* own = dynamic_cast<const BuffEntityStaticParams*>(params))
        params_.isInfinity = own->isInfinity;
    const auto* record = dynamic_cast<const BuffEntitySuccess*>(success);
    success_.reset(record ? new BuffEntitySuccess(*record) : nullptr);
    pathInfo_ = record ? record->path : PathInfo();
    target_ = record ? record->target.Get() : nullptr;
}

void BuffEntityTask::OnInit()
{
    pursueTask_.Init(owner_, purchaser_, targetManager_);
    rotateTask_.Init(owner_, purchaser_, targetManager_);
}

void BuffEntityTask::OnStart()
{
    TaskOf::OnStart();
    if (!Answers())
        ArmAttacker(Owner(), Target(), int32_t(UnitActions::ActionAlignment::Buff));
}

void BuffEntityTask::OnAbort()
{
    if (!Answers())
        StopAttacker(Owner());
    ResetCurrentTask();
    TaskOf::OnAbort();
}

void BuffEntityTask::OnStop()
{
    pathInfo_ = PathInfo();
    target_ = nullptr;
    success_.reset();
    isStart_ = false;
    resetPursueTask_ = true;
    params_.Reset();
    TaskOf::OnStop();
}

void BuffEntityTask::OnNotify(xEntity::eNotify& notification) { NotifyCurrentTask(notification); }

void BuffEntityTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    // Quietly, as the attack's: a unit without a sensor sees nobody.
    const Vision::Sensor* sensor = Extender<Vision::Sensor>(Owner());
    if (!sensor)
        return;
    const BuffEntityTestFunctor test(candidates, *this);
    for (xEntity::eEntity* entity : sensor->Seen(Vision::Sensor::kFellows))
        test(entity);
}

Success* BuffEntityTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    if (candidate == Owner())
        return new BuffEntitySuccess(allure, GetName(), PathInfo(candidate->Position(), -1, 0.0f), candidate);
    PathInfo path;
    if (!finder.FindAttackPath(int32_t(UnitActions::ActionAlignment::Buff), candidate, path))
        return nullptr;
    return new BuffEntitySuccess(allure, GetName(), path, candidate);
}

TaskStatus BuffEntityTask::Update()
{
    if (!Answers())
        Status(Step());
    return TaskOf::Update();
}

TaskStatus BuffEntityTask::Step()
{
    xEntity::eEntity* target = target_.Get();
    if (!target)
        return TaskStatus::Done;
    Attacker* attacker = Attacker::Get(Owner());
    if (!attacker || !attacker->Attacking())
        return TaskStatus::Done;
    const int32_t status = attacker->GetStatus();
    if (status == Attacker::kFailed)
        return TaskStatus::Failed;
    if (status == Attacker::kNothing && attacker->lockState == 0)
        return TaskStatus::Done;
    if (resetPursueTask_ && status == Attacker::kCloseIn) {
        isStart_ = false;
        PursueStaticParams params;
        params.pathInfo = pathInfo_;
        params.target = target;
        params.isInfinity = params_.isInfinity;
        StartPursuit(*this, pursueTask_, *attacker, params);
        resetPursueTask_ = false;
    } else if (resetPursueTask_ && status == Attacker::kTurn) {
        isStart_ = true;
        StartTurn(*this, rotateTask_, *attacker);
        resetPursueTask_ = false;
    }
    Task* current = CurrentTask();
    if (!current)
        return TaskStatus::Working;
    switch (current->Update()) {
    case TaskStatus::Failed:
        return TaskStatus::Failed;
    case TaskStatus::Done:
        if (current == &pursueTask_)
            isStart_ = true;
        EndRequest(*this, attacker, resetPursueTask_);
        return TaskStatus::Working;
    case TaskStatus::Working:
        if (CannotInteract(target))
            return TaskStatus::Failed;
        return IsAlive(target) ? TaskStatus::Working : TaskStatus::Done;
    default:
        return TaskStatus::Working;
    }
}

bool BuffEntityTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    const SubTaskKey subs[] = {{"pursuetask", &pursueTask_}, {"rotatetask", &rotateTask_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        currentTask_ = loaded;
    } else if (item.IsKey("target")) {
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
    } else if (item.IsKey("info")) {
        pathInfo_.Load(reader);
    } else if (item.IsKey("isstart")) {
        item >> isStart_;
    } else if (item.IsKey("params")) {
        params_.Load(reader);
    } else if (item.IsKey("resetpursuetask")) {
        item >> resetPursueTask_;
    } else if (item.IsKey("point")) {
        pathInfo_.point.x = reader.GetFloat();
        pathInfo_.point.y = reader.GetFloat();
        pathInfo_.point.z = reader.GetFloat();
    } else if (item.IsKey("pursuedistance")) {
        item >> pathInfo_.distance;
    } else {
        return false;
    }
    return true;
}

void BuffEntityTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"pursuetask", &pursueTask_}, {"rotatetask", &rotateTask_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    Utility::StoreEntity(writer, "target", target_.Get());
    {
        const auto block = writer["info"];
        pathInfo_.Store(writer);
    }
    writer["isstart"] << isStart_;
    {
        const auto block = writer["params"];
        params_.Store(writer);
    }
    writer["resetpursuetask"] << resetPursueTask_;
}

}  // namespace Game::AI
