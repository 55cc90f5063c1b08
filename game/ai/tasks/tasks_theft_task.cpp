// The theft: its victims, the walk and the turn to them, the theft and the
// stored form.
#include "game/ai/tasks/tasks_theft_task.h"

#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/internal/tasks_own_kingdom.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_door_point.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_stored_entity.h"
#include "game/world/world_theft.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/bone/bone.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {
namespace {

// Lets a rogue rob enemy buildings and the graves of fallen units. CollectCandidates and
// MakeSuccess find victims that can be reached, and Setup splits the chosen record into pathInfo_,
// target_ and the walk's parameters. Update then drives two sub-tasks in turn, the walk and
// rotate_, and steals when the turn is done. The victim is checked again on each update, since it
// can be emptied, destroyed or lost on the way. Saving keeps the running sub-task, so a loaded
// theft resumes at the same stage.
const eTag& RogueClass()
{
    static const eTag rogue("rogue");
    return rogue;
}

bool IsBuildingClass(const xEntity::eEntity* entity)
{
    static const eTag building("building");
    return EntityClasses::Has(entity, building);
}

// A building by its extender or its class.
bool IsBuildingVictim(const xEntity::eEntity* entity) { return Extender<Building>(entity) || IsBuildingClass(entity); }

// A unit lying dead with its grave standing.
bool InGrave(const xEntity::eEntity* entity)
{
    const UnitDeath* death = Extender<UnitDeath>(entity);
    return death && death->Phase() == DP_GraveAlive;
}

// Whether the thief may rob the entity, which holds something to steal.
bool IsVictim(const xEntity::eEntity* thief, const Kingdom* kingdom, const xEntity::eEntity* entity)
{
    if (!entity || entity == thief || !HasSomethingToSteal(entity))
        return false;
    // The living and the dead follow opposite rules. A living victim must be an enemy of the
    // building class, without a Unit extender and neither castle nor tower guard; a dead one must
    // be a unit in its grave, whoever it belonged to. So a living enemy knight is refused, while a
    // fallen ally's grave passes.
    if (IsAlive(entity)) {
        if (Extender<Unit>(entity) || !IsBuildingClass(entity) || EntityClasses::IsCastle(entity) ||
            EntityClasses::IsTowerGuard(entity) || !Diplomacy::EntitiesHaveRelation(thief, entity, Diplomacy::enemy))
            return false;
    } else if (!Extender<Unit>(entity) || !InGrave(entity)) {
        return false;
    }
    return !FogOfWar::IsFogged(kingdom, entity->Position());
}

}  // namespace

const char TheftTask::kId[] = "TheftTask";
const char TheftTask::kNameKey[] = "#ai_TheftTask";
const char TheftTask::kIcon[] = "IMG_TheftTask";

void TheftTask::CopyFrom(const Task& task)
{
    WalkingTaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const TheftTask*>(&task)) {
        pathInfo_ = other->pathInfo_;
        target_ = other->target_.Get();
        rotate_.CopyFrom(other->rotate_);
    }
}

void TheftTask::Setup(StaticParams* params, Success* success)
{
    WalkingTaskOf::Setup(params, success);
    const TheftSuccess* record = GetSuccess();
    // Without a theft record the path, the target and the walk keep their earlier setup.
    if (!record)
        return;
    pathInfo_ = record->path;
    target_ = record->target.Get();
    WalkStaticParams walk;
    // The walk gets only the ground coordinates of the path's point; for a building with a door
    // that is the door, not the building's centre.
    walk.target = Vec2(pathInfo_.point.x, pathInfo_.point.y);
    walk.distance = pathInfo_.distance;
    walk.isStopping = true;
    WalkSubTask().Setup(&walk, nullptr);
}

void TheftTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        WalkingTaskOf::CollectCandidates(candidates, params);
        return;
    }
    xEntity::eEntity* thief = Owner();
    const Vision::Sensor* sensor = Extender<Vision::Sensor>(thief);
    // Units of other classes, and rogues without a sensor, get no candidates at all.
    if (!EntityClasses::Has(thief, RogueClass()) || !sensor)
        return;
    const Kingdom* kingdom = OwnKingdom(thief);
    using S = Vision::Sensor;
    // All four lists are read because a grave may belong to any side; for buildings IsVictim tests
    // the relation itself.
    for (const int list : {S::kAllies, S::kEnemies, S::kFellows, S::kNeutrals})
        for (xEntity::eEntity* entity : sensor->Seen(list))
            if (IsVictim(thief, kingdom, entity))
                candidates.push_back(entity);
}

Success* TheftTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return WalkingTaskOf::MakeSuccess(finder, allure, candidate);
    const RPGModule* rpg = RPGModule::Get(Owner());
    // Without an RPG module the approach distance is 0.
    PathInfo path(candidate->Position(), -1, rpg ? rpg->ApproachDistance() : 0.0f);
    if (IsBuildingVictim(candidate)) {
        // A building without a door point is reported but not dropped: the path then aims at its
        // own position.
        if (const xBone::eBone* door = GetDoorPoint(candidate))
            path.point = door->Position();
        else
            ReportError(kNoDoorWhere, "Door point \"door_p\" for building [" + Utility::DescribeEntity(candidate) +
                                          "] not found!");
    }
    // A victim that cannot be reached yields no record.
    if (!finder.FindPath(candidate, path))
        return nullptr;
    return new TheftSuccess(allure, TaskName::Id(kId), path, candidate);
}

void TheftTask::OnInit()
{
    // rotate_ is a member the base does not know, so it is given its owner, purchaser and target
    // manager here.
    rotate_.Init(Owner(), GetPurchaser(), GetTargetManager());
    WalkingTaskOf::OnInit();
}

void TheftTask::OnStart()
{
    WalkingTaskOf::OnStart();
    // The turn is not set up yet; Update does that once the walk has arrived.
    SetCurrentTask(&WalkSubTask());
}

TaskStatus TheftTask::Update()
{
    using Own = TaskOf<TheftTask, NoStaticParams, TheftSuccess>;
    xEntity::eEntity* target = target_.Get();
    // A victim that is gone or has no gold left, perhaps robbed by another, ends the task as Done,
    // not as Failed.
    if (!target || !CarriedGold(target)) {
        Status(TaskStatus::Done);
        return Own::Update();
    }
    // Has to come before the grave test: a destroyed building lies in no unit's grave and would
    // end as Done there instead of Failed.
    if (!IsAlive(target) && IsBuildingVictim(target)) {
        Status(TaskStatus::Failed);
        return Own::Update();
    }
    if (!IsAlive(target) && !InGrave(target)) {
        Status(TaskStatus::Done);
        return Own::Update();
    }
    Task* current = CurrentTask();
    // The sub-task's status becomes the task's own, so a failed walk or turn fails the theft.
    Status(current ? current->Update() : TaskStatus::Failed);
    if (Status() == TaskStatus::Done) {
        if (current == &WalkSubTask()) {
            ResetCurrentTask();
            RotateStaticParams turn;
            // Taken from where the victim is now, not from the path's point, so at a door the
            // thief turns towards the building itself.
            turn.target = GroundOf(*target);
            rotate_.Setup(&turn, nullptr);
            SetCurrentTask(&rotate_);
            // The walk's Done was copied into the status above; left there, the task would end
            // before the turn and the theft.
            Status(TaskStatus::Working);
        } else {
            ResetCurrentTask();
            // The status is still the turn's Done, so the task ends in the same update that
            // steals.
            Theft(Owner(), target);
        }
    }
    // Goes past WalkingTaskOf::Update, as the current sub-task has already been updated here.
    return Own::Update();
}

void TheftTask::OnAbort()
{
    ResetCurrentTask();
    WalkingTaskOf::OnAbort();
}

void TheftTask::OnStop()
{
    pathInfo_ = PathInfo();
    target_ = nullptr;
    WalkingTaskOf::OnStop();
}

bool TheftTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("rotate_task")) {
        ResetCurrentTask();
        rotate_.Load(item.Reader());
        // Current again as it was stored, without a new order to the mover.
        currentTask_ = &rotate_;
    } else if (item.IsKey("target_id")) {
        // A stale save goes on without its victim.
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
    } else if (item.IsKey("info")) {
        pathInfo_.Load(item.Reader());
    } else {
        return WalkingTaskOf::LoadKey(item);
    }
    return true;
}

void TheftTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    // At most one sub-task block is written, and its key tells LoadKey which stage to resume.
    if (Walking()) {
        const auto block = writer[kWalkKey];
        Walk().Store(writer);
    } else if (Turning()) {
        const auto block = writer["rotate_task"];
        rotate_.Store(writer);
    } else if (CurrentTask()) {
        xDebug::Warning(0, kStoreWhere, kUndefinedTask);
    }
    Utility::StoreEntity(writer, "target_id", target_.Get());
    // This block stays open until the function returns, so a key added below it would end up
    // inside "info".
    const auto block = writer["info"];
    pathInfo_.Store(writer);
}

}  // namespace Game::AI
