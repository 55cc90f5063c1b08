// The repair: its candidates, the work point, the walk, turn and repair,
// the brownie's mood, the fight of a smart peasant and the stored form.
#include "game/ai/tasks/tasks_repair_building_task.h"

#include <algorithm>

#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_placement.h"
#include "game/ai/ai_settings.h"
#include "game/ai/behaviours/behaviours_peasant_behaviour.h"
#include "game/ai/tasks/internal/tasks_answer_enemy.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_door_point.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/sound/sound_ask_manager.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/bone/bone.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {
namespace {

// The repair is a chain of sub-tasks: Setup claims a force point, OnStart walks to it, and Step
// goes from the walk to the turn to the repair_ state, where no sub-task is active and health is
// added directly. A fight taken up in HandlesAttacker replaces the current sub-task, and its end
// leads back to the walk, so the unit turns again before it repairs on. building_ is a link read
// afresh at each use, because the building can go away meanwhile. OnStop gives back what Setup and
// OnStart took: factor, force point and visit. Answers, when set, take over collecting and rating,
// and an update answer keeps Step from running.
const eTag& PeasantClass()
{
    static const eTag peasant("peasant");
    return peasant;
}

const eTag& DwarfClass()
{
    static const eTag dwarf("dwarf");
    return dwarf;
}

// Whether the entity's health stands at its maximum; an entity without
// health counts as whole.
bool IsWhole(const xEntity::eEntity* entity)
{
    const Health* health = Extender<Health>(entity);
    // Since no health counts as whole, Finished ends a repair of such a building, and Step relies
    // on that when it reads Health unchecked.
    return !health || health->Current() >= health->Max();
}

// The buildings a unit may repair.
class RepairBuildingTestFunctor : public TestFunctor {
public:
    RepairBuildingTestFunctor(CandidateList& candidates, Task& task, bool acceptVisited)
        : TestFunctor(candidates, task), acceptVisited(acceptVisited)
    {
    }
    void operator()(xEntity::eEntity* building) const
    {
        if (Accepts(building))
            candidates->push_back(building);
    }

private:
    bool Accepts(xEntity::eEntity* building) const
    {
        xEntity::eEntity* unit = task->Owner();
        if (!building || !Diplomacy::EntitiesHaveRelation(unit, building, Diplomacy::same) || IsDead(building))
            return false;
        const Home* home = Extender<Home>(building);
        // A building the unit already visits passes before the magic and mood tests, so it stays a
        // candidate even with its mood at the maximum.
        if (acceptVisited && home && home->IsVisitor(unit))
            return true;
        if (EntityClasses::Has(building, Game::Building::MagicConstructionTag()))
            return false;
        const Game::Building* extender = Extender<Game::Building>(building);
        // The mood decides here, not the health: 80 of 100 is accepted, 100 of 100 is refused. A
        // building without the Game::Building extender is refused too.
        return extender && extender->brownie.mood.current < extender->brownie.mood.max;
    }

    bool acceptVisited;
};

}  // namespace

const char RepairBuildingTask::kId[] = "RepairBuildingTask";
const char RepairBuildingTask::kNameKey[] = "#ai_RepairBuildingTask";
const char RepairBuildingTask::kIcon[] = "IMG_RepairBuildingTask";

// A task of another class gives its base part only. level_ and index_ are not copied, so the copy
// does not claim the other task's force point.
void RepairBuildingTask::CopyFrom(const Task& task)
{
    WalkingTaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const RepairBuildingTask*>(&task)) {
        building_ = other->building_.Get();
        rotate_.CopyFrom(other->rotate_);
    }
}

void RepairBuildingTask::Setup(StaticParams* params, Success* success)
{
    WalkingTaskOf::Setup(params, success);
    const RepairBuildingSuccess* record = GetSuccess();
    // Without a record the building stays as it was and no force point is claimed.
    if (!record)
        return;
    building_ = record->building.Get();
    // level_ and index_ name the claimed point; OnStop must hand the same pair to
    // ReleaseForcePoint, and WalkToPoint finds the place by index_.
    if (Game::Building* building = Extender<Game::Building>(building_.Get()))
        building->AcquireForcePoint(Owner(), level_, index_);
}

void RepairBuildingTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        WalkingTaskOf::CollectCandidates(candidates, params);
        return;
    }
    xEntity::eEntity* unit = Owner();
    if (!EntityClasses::Has(unit, PeasantClass()) && !EntityClasses::Has(unit, DwarfClass()))
        return;
    // Null parameters or another kind give null here, and visited buildings are then accepted.
    const auto* own = dynamic_cast<const RepairBuildingStaticParams*>(params);
    BuildingObserver* buildings = BuildingObserver::SE_Find();
    if (!buildings)
        return;
    const RepairBuildingTestFunctor test(candidates, *this, own ? own->acceptVisited : true);
    for (xEntity::eEntity* building : buildings->Buildings())
        test(building);
}

Success* RepairBuildingTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return WalkingTaskOf::MakeSuccess(finder, allure, candidate);
    // No work point, nowhere to stand: a walk to "point -1" would repair
    // from the building's middle.
    const Game::Building* building = Extender<Game::Building>(candidate);
    if (!building || building->GetForcePoints().Count() == 0)
        return nullptr;
    // The path aims at the building's own position first; the bone found by GetDoorPoint replaces
    // it below.
    PathInfo path(candidate->Position(), -1, 0.0f);
    if (const xBone::eBone* door = GetDoorPoint(candidate))
        path.point = door->Position();
    else
        // The building's own position stands in for the door.
        ReportError(kNoDoorWhere,
                    "Door point \"door_p\" for building [" + Utility::DescribeEntity(candidate) + "] not found!");
    // With the setting off, a building out of reach still gets a record; the failing walk is then
    // passed on by Step.
    if (Settings::checkExactPath && !finder.FindPath(candidate, path))
        return nullptr;
    return new RepairBuildingSuccess(allure, TaskName::Id(kId), candidate);
}

void RepairBuildingTask::OnInit()
{
    // rotate_ and attack_ are tasks of their own and need the owner before Step or HandlesAttacker
    // starts them.
    rotate_.Init(Owner(), GetPurchaser(), GetTargetManager());
    attack_.Init(Owner(), GetPurchaser(), GetTargetManager());
    WalkingTaskOf::OnInit();
}

void RepairBuildingTask::OnStart()
{
    WalkingTaskOf::OnStart();
    xEntity::eEntity* building = building_.Get();
    // The 0.5 given here is balanced by the 2.0 in OnStop, 0.5 * 2 = 1, so the two constants must
    // change together.
    Game::Building::OnRepaired(building, kStartFactor);
    // This visit makes IsVisitor true for the unit in the candidate test, until OnStop removes it.
    if (Home* home = Extender<Home>(building))
        home->AddVisitor(Owner());
    WalkToPoint();
    Sound::AskManager::PlayAsk(Owner(), eTag("repair"));
}

void RepairBuildingTask::WalkToPoint()
{
    const Game::Building* building = Extender<Game::Building>(building_.Get());
    // With the building gone the target is (0, 0), but Step asks Finished before it updates the
    // walk and ends the task first.
    const Vec3 at = building ? building->GetForcePointPosition(index_) : Vec3(0.0f, 0.0f, 0.0f);
    WalkTo(Vec2(at.x, at.y), -1.0f, true);
}

bool RepairBuildingTask::Finished() const
{
    const xEntity::eEntity* building = building_.Get();
    // The null test stands first, so IsDead and IsWhole get an existing entity.
    return !building || IsDead(building) || IsWhole(building);
}

TaskStatus RepairBuildingTask::Update()
{
    using Own = TaskOf<RepairBuildingTask, RepairBuildingStaticParams, RepairBuildingSuccess>;
    if (!(Answers() && Answers()->update))
        Status(Step());
    // Step already drives the walk, so the call goes to the TaskOf level and passes over the one
    // of WalkingTaskOf.
    return Own::Update();
}

TaskStatus RepairBuildingTask::Step()
{
    Task* current = CurrentTask();
    if (!current || !current->IsActive()) {
        // No active sub-task means either that the repair is on or, with repair_ false, that the
        // task just waits.
        if (!repair_)
            return TaskStatus::Working;
        if (Finished())
            return TaskStatus::Done;
        // Finished was false just above, so the building exists and has a Health extender.
        Health* health = Extender<Health>(building_.Get());
        // The gain is capped at the maximum: 95 of 100 with a gain of 10 gives 100, not 105. Done
        // follows on the next step, when Finished sees the full health.
        health->SetHealth(std::min(health->Current() + eQuantImpl::delta * Settings::repairSpeed, health->Max()), false);
        return TaskStatus::Working;
    }
    // The fight comes before the Finished test, so it runs to its end even when the building is
    // whole or gone meanwhile. Any status but Working, a failure included, ends it.
    if (current == &attack_) {
        if (attack_.Update() == TaskStatus::Working)
            return TaskStatus::Working;
        if (Finished() || !Extender<Game::Building>(building_.Get()))
            return TaskStatus::Done;
        // The force point was kept during the fight, so index_ still leads to the same place.
        WalkToPoint();
        return TaskStatus::Working;
    }
    if (Finished())
        return TaskStatus::Done;
    const TaskStatus step = current->Update();
    if (step != TaskStatus::Done)
        return step;
    // The local pointer current still tells below which sub-task has ended, after the task's own
    // one is reset.
    ResetCurrentTask();
    if (current == &WalkSubTask()) {
        RotateStaticParams turn;
        const Vec3 at = building_.Get()->Position();
        turn.target = Vec2(at.x, at.y);
        // Setup must come before the start: each stop of the turn releases its path handle.
        rotate_.Setup(&turn, nullptr);
        SetCurrentTask(&rotate_);
    } else {
        // Only the turn gets here, as the fight was handled above. With no sub-task current and
        // repair_ set, the next step adds health.
        repair_ = true;
        TagNotify(eTag("build")).Send(Owner());
    }
    return TaskStatus::Working;
}

// The answer is true on every path, whether or not a fight begins.
bool RepairBuildingTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    if (!enemy)
        return true;
    // A unit whose behaviour is not a PeasantBehaviour gives null and goes on working, as a timid
    // peasant does.
    const auto* peasant = dynamic_cast<const PeasantBehaviour*>(Extender<Behaviour>(Owner()));
    if (!peasant || peasant->IsTimid())
        return true;
    if (CurrentTask() && CurrentTask()->IgnoresAttacker(enemy))
        return true;
    // repair_ is cleared only when the fight is taken up; left set, Step would add health whenever
    // no sub-task is active, wherever the unit stands.
    if (AttackIfReachable(*this, attack_, enemy))
        repair_ = false;
    return true;
}

void RepairBuildingTask::OnAbort()
{
    ResetCurrentTask();
    WalkingTaskOf::OnAbort();
}

void RepairBuildingTask::OnStop()
{
    xEntity::eEntity* entity = building_.Get();
    if (Game::Building* building = Extender<Game::Building>(entity)) {
        building->brownie.MultiplyFactor(kStopFactor);
        building->ReleaseForcePoint(Owner(), level_, index_);
        Home* home = Extender<Home>(entity);
        if (home)
            home->RemoveVisitor(Owner());
        // Asked after RemoveVisitor, or a leaving peasant would find itself among the visitors and
        // the mood would never be reset.
        if (!IsWhole(entity) && !(home && home->HasVisitorOfClass(PeasantClass())))
            building->brownie.ResetHighMood();
    }
    // Cleared only now, since ReleaseForcePoint above needs the pair.
    level_ = -1;
    index_ = -1;
    repair_ = false;
    building_ = nullptr;
    WalkingTaskOf::OnStop();
}

bool RepairBuildingTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"rotatetask", &rotate_}, {"attack_entity_task", &attack_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        // Put in place directly: SetCurrentTask would start the sub-task anew and lose its loaded
        // state.
        currentTask_ = loaded;
    } else if (item.IsKey("level")) {
        item >> level_;
    } else if (item.IsKey("index")) {
        item >> index_;
    } else if (item.IsKey("repair")) {
        // The key's presence alone means true, as StoreKeys writes it only while repairing; its
        // block is skipped.
        repair_ = true;
        item.Reader().SkipBlock(true);
    } else if (item.IsKey("buildingid")) {
        // A stale save goes on without its building, and ends at its next
        // step.
        Utility::LoadEntityLink(item, building_, kLoadWhere, kBuildingNotFound);
    } else {
        return WalkingTaskOf::LoadKey(item);
    }
    return true;
}

void RepairBuildingTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    // One sub-task at most is stored, under its own key, which tells LoadKey which one was
    // current.
    if (Walking()) {
        const auto block = writer[kWalkKey];
        Walk().Store(writer);
    } else {
        const StoredSubTask subs[] = {{"rotatetask", &rotate_}, {"attack_entity_task", &attack_}};
        StoreSubTask(*this, writer, subs, kStoreWhere);
    }
    writer["level"] << level_;
    writer["index"] << index_;
    if (repair_)
        writer["repair"];
    Utility::StoreEntity(writer, "buildingid", building_.Get());
}

}  // namespace Game::AI
