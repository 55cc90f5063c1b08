// The healing: its patients, the attacker's requests served and the
// stored form.
#include "game/ai/tasks/tasks_heal_entity_task.h"

#include "game/ai/ai_attacker.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/internal/tasks_attacker_requests.h"
#include "game/ai/tasks/internal/tasks_own_kingdom.h"
#include "game/ai/tasks/internal/tasks_patients.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game::AI {
namespace {

// Picks a wounded fellow, brings the healer into position and lets its Attacker perform the help
// action. CollectCandidates filters the fellows its sensor sees, MakeSuccess turns a reachable one
// into a success that holds the target, and OnStart arms the Attacker. Update then runs Step,
// which reads the Attacker's status and serves its requests with a pursue or a rotate sub-task.
// resetPursueTask_ guards those requests: it is cleared when a sub-task starts and handed to
// EndRequest when that one is done. When Answers() is set, the base class handles candidates,
// successes and updates instead.
bool IsHealer(const xEntity::eEntity* unit)
{
    static const eTag cleric("cleric");
    static const eTag priest("priest");
    return EntityClasses::Has(unit, cleric) || EntityClasses::Has(unit, priest);
}

// The healer's candidate test over its fellows.
class HealEntityTestFunctor : public TestFunctor {
public:
    // The kingdom and the action manager belong to the healer, so one lookup serves the whole
    // scan.
    HealEntityTestFunctor(CandidateList& candidates, Task& task)
        : TestFunctor(candidates, task), kingdom(OwnKingdom(task.Owner())),
          actionManager(UnitActions::ActionManager::Of(task.Owner()))
    {
    }
    void operator()(xEntity::eEntity* entity) const
    {
        // The null test has to stay first, as the others use the entity. The health limit is
        // inclusive: at 95 a fellow with 95 per cent is still a patient, one with 96 is not.
        if (!entity || HealthShare(entity) > HealEntityTask::percentHealth || Extender<Building>(entity) ||
            !IsAlive(entity) || CannotInteract(entity) || FogOfWar::IsFogged(kingdom, entity->Position()))
            return;
        // A healer without an action manager gets no candidates at all.
        if (actionManager && actionManager->CanStartAlignment(int32_t(UnitActions::ActionAlignment::Help), entity))
            candidates->push_back(entity);
    }

    const Kingdom* kingdom;
    UnitActions::ActionManager* actionManager;
};

}  // namespace

const char HealEntityTask::kId[] = "HealEntityTask";
const char HealEntityTask::kNameKey[] = "#ai_HealEntityTask";
const char HealEntityTask::kIcon[] = "IMG_HealEntityTask";
// In per cent and not constant: one value shared by all healers, so changing it affects every
// later search.
float HealEntityTask::percentHealth = 95.0f;

HealEntitySuccess::~HealEntitySuccess() = default;

void HealEntityTask::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    const auto* other = dynamic_cast<const HealEntityTask*>(&task);
    if (!other)
        return;
    // Each task owns its success, so the copy gets its own object; sharing the pointer would
    // delete it twice.
    success_.reset(other->success_ ? new HealEntitySuccess(*other->success_) : nullptr);
    resetPursueTask_ = other->resetPursueTask_;
    pursueTask_.CopyFrom(other->pursueTask_);
    rotateTask_.CopyFrom(other->rotateTask_);
}

bool HealEntityTask::Validate() { return Target() != nullptr; }

void HealEntityTask::Setup(StaticParams* params, Success* success)
{
    TaskOf::Setup(params, success);
    resetPursueTask_ = true;
}

void HealEntityTask::OnInit()
{
    // The sub-tasks are members of this task and get their owner from here, which they need before
    // Step can start either of them.
    pursueTask_.Init(owner_, purchaser_, targetManager_);
    rotateTask_.Init(owner_, purchaser_, targetManager_);
}

void HealEntityTask::OnStart()
{
    TaskOf::OnStart();
    // OnAbort stops the Attacker under the same condition, so the two must be changed together.
    if (!Answers())
        ArmAttacker(Owner(), Target(), int32_t(UnitActions::ActionAlignment::Help));
}

void HealEntityTask::OnAbort()
{
    if (!Answers())
        StopAttacker(Owner());
    ResetCurrentTask();
    TaskOf::OnAbort();
}

void HealEntityTask::OnStop()
{
    success_.reset();
    resetPursueTask_ = true;
    // Left set, it would make the next healing report Done at its first step.
    isFinish_ = false;
    TaskOf::OnStop();
}

void HealEntityTask::OnNotify(xEntity::eNotify& notification)
{
    NotifyCurrentTask(notification);
    // The current sub-task hears the notification first and may mark it as answered. The mark is
    // masked out, so a finished action is recognised either way.
    if ((uint32_t(notification) & ~xEntity::NOTIFY_ANSWERED) == uint32_t(NC_ActionFinished::Id()))
        isFinish_ = true;
}

void HealEntityTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    const Vision::Sensor* sensor = Extender<Vision::Sensor>(Owner());
    if (!IsHealer(Owner()) || !sensor)
        return;
    const HealEntityTestFunctor test(candidates, *this);
    for (xEntity::eEntity* entity : sensor->Seen(Vision::Sensor::kFellows))
        test(entity);
}

Success* HealEntityTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    // The healer may be its own patient and needs no path to itself. For another unit, no path
    // means no success, so an unreachable fellow is not chosen.
    if (candidate != Owner()) {
        PathInfo path;
        if (!finder.FindAttackPath(int32_t(UnitActions::ActionAlignment::Help), candidate, path))
            return nullptr;
    }
    return new HealEntitySuccess(allure, GetName(), candidate);
}

TaskStatus HealEntityTask::Update()
{
    if (!Answers())
        Status(Step());
    return TaskOf::Update();
}

TaskStatus HealEntityTask::Step()
{
    xEntity::eEntity* patient = Target();
    // A patient that is gone, whole or dead ends the task as Done, not Failed. This comes before
    // the interaction test, so a dead patient is never reported as a failure.
    if (!patient || isFinish_ || IsWhole(patient) || !IsAlive(patient))
        return TaskStatus::Done;
    if (CannotInteract(patient))
        return TaskStatus::Failed;
    Attacker* attacker = CheckedExtender<Attacker>(Owner());
    if (attacker && attacker->Attacking()) {
        const int32_t status = attacker->GetStatus();
        if (status == Attacker::kFailed)
            return TaskStatus::Failed;
        // An idle Attacker ends the healing only when its lockState is 0; otherwise the task goes
        // on working.
        if (status == Attacker::kNothing && attacker->lockState == 0)
            return TaskStatus::Done;
        // The Attacker may report kCloseIn over many updates. The first one starts the pursuit and
        // clears the flag, so the following ones let it run instead of restarting it each time.
        if (resetPursueTask_ && status == Attacker::kCloseIn) {
            // From the healer's own ranged reach, without the sizes that the
            // paths finder adds.
            const RPGModule* rpg = RPGModule::Get(Owner());
            PursueStaticParams params;
            params.target = patient;
            params.pathInfo = PathInfo(patient->Position(), -1, rpg ? rpg->RangedReach() : 0.0f);
            StartPursuit(*this, pursueTask_, *attacker, params);
            resetPursueTask_ = false;
        } else if (resetPursueTask_ && status == Attacker::kTurn) {
            StartTurn(*this, rotateTask_, *attacker);
            resetPursueTask_ = false;
        }
    }
    // A failed sub-task fails the healing, but a finished one only closes the request: the healer
    // is then in position and the help action is still to come.
    if (Task* current = CurrentTask()) {
        const TaskStatus step = current->Update();
        if (step == TaskStatus::Failed)
            return TaskStatus::Failed;
        if (step == TaskStatus::Done)
            EndRequest(*this, attacker, resetPursueTask_);
    }
    return TaskStatus::Working;
}

bool HealEntityTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"pursuetask", &pursueTask_}, {"rotatetask", &rotateTask_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        currentTask_ = loaded;
    } else if (item.IsKey("target")) {
        // The link is read into the success's target, so the success must exist first. Only the
        // target is stored, which is why the allure comes back as 0.
        success_ = std::make_unique<HealEntitySuccess>(0.0f, TaskName::Id(kId), nullptr);
        Utility::LoadEntityLink(item, success_->target, kLoadWhere, kTargetNotFound);
    } else if (item.IsKey("is_finish")) {
        item >> isFinish_;
    } else if (item.IsKey("resetpursuetask")) {
        item >> resetPursueTask_;
    } else {
        return false;
    }
    return true;
}

void HealEntityTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"pursuetask", &pursueTask_}, {"rotatetask", &rotateTask_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    Utility::StoreEntity(writer, "target", Target());
    writer["is_finish"] << isFinish_;
    writer["resetpursuetask"] << resetPursueTask_;
}

}  // namespace Game::AI
