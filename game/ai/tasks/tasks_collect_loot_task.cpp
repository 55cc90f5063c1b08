// The loot: its candidates and lock, the approach, the turn, the opening
// and the taking a second later, and the stored form.
#include "game/ai/tasks/tasks_collect_loot_task.h"

#include <algorithm>
#include <cmath>

#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/internal/ai_attacker_reach.h"
#include "game/ai/tasks/internal/tasks_own_kingdom.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_loot_observer.h"
#include "game/units/units_loot_pickup.h"
#include "game/units/units_treasure_keeper_extender.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {
namespace {

// Takes a hero to a piece of loot, opens it and empties it into his inventory. The scan and the
// path check yield a record, whose path and target Setup copies into the task; OnStart locks the
// target so that other scans pass it over, and OnStop unlocks it. Each Update runs one Step, which
// pursues the loot, lets Arrive turn the unit or open the loot, and calls Take once collectTimer_
// has expired. Distances here count x and y only, so height does not matter.
float Distance2D(const xEntity::eEntity* a, const xEntity::eEntity* b)
{
    const float dx = b->Position().x - a->Position().x;
    const float dy = b->Position().y - a->Position().y;
    return std::sqrt(dx * dx + dy * dy);
}

// The angle between the unit's facing and its direction to the point.
float AngleTo(const xEntity::eEntity* unit, const Vec3& point)
{
    Vec2 dir(point.x - unit->Position().x, point.y - unit->Position().y);
    // A point almost on top of the unit gives no usable direction, and dividing by a length near
    // zero would spoil the result, so a fixed direction stands in.
    dir = dir.Norm2() > 1e-5f ? Vec2(dir.x / dir.Norm(), dir.y / dir.Norm()) : Vec2::I;
    const Vec2 facing(unit->Forward().x, unit->Forward().y);
    // Rounding may take the product past either end, where acos is NaN.
    return std::acos(std::clamp(facing.x * dir.x + facing.y * dir.y, -1.0f, 1.0f));
}

// The loot a hero may go for.
class CollectLootTestFunctor : public TestFunctor {
public:
    CollectLootTestFunctor(CandidateList& candidates, Task& task, float radius)
        : TestFunctor(candidates, task), radius(radius), kingdom(OwnKingdom(task.Owner()))
    {
    }
    void operator()(xEntity::eEntity* loot) const
    {
        // The radius is inclusive: loot exactly at the sensor's view radius still qualifies. Loot
        // that a running task has locked is left out, so two heroes do not choose the same piece.
        if (loot && !EntityClasses::Has(loot, EntityClasses::Tags().lootLocked) &&
            Distance2D(task->Owner(), loot) <= radius && !FogOfWar::IsFogged(kingdom, loot->Position()))
            candidates->push_back(loot);
    }

private:
    float radius;
    const Kingdom* kingdom;
};

}  // namespace

const char CollectLootTask::kId[] = "CollectLootTask";
const char CollectLootTask::kNameKey[] = "#ai_CollectLootTask";
const char CollectLootTask::kIcon[] = "IMG_CollectLootTask";

void CollectLootTask::CopyFrom(const Task& task)
{
    TaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const CollectLootTask*>(&task)) {
        pathInfo_ = other->pathInfo_;
        target_ = other->target_.Get();
        // A copy taken during the opening keeps the timer too, so it goes on waiting and does not
        // approach again.
        collectTimer_ = other->collectTimer_;
        resetPursueTask_ = other->resetPursueTask_;
        pursueTask_.CopyFrom(other->pursueTask_);
        rotateTask_.CopyFrom(other->rotateTask_);
    }
}

bool CollectLootTask::Validate()
{
    // Outside tests the target must still carry the loot tag.
    return Answers() ? TaskOf::Validate() : EntityClasses::Has(target_.Get(), EntityClasses::Tags().loot);
}

void CollectLootTask::Setup(StaticParams* params, Success* success)
{
    TaskOf::Setup(params, success);
    if (const CollectLootSuccess* record = GetSuccess()) {
        pathInfo_ = record->path;
        target_ = record->target.Get();
        // Makes Step set up a fresh approach with the path just copied.
        resetPursueTask_ = true;
    }
}

void CollectLootTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    // Quietly, as the attack's: a unit without a sensor sees no loot.
    const Vision::Sensor* sensor = Extender<Vision::Sensor>(Owner());
    LootObserver* observer = LootObserver::SE_Find();
    if (!sensor || !observer)
        return;
    const CollectLootTestFunctor test(candidates, *this, sensor->viewRadius);
    for (xEntity::eEntity* loot : observer->Loot())
        test(loot);
}

Success* CollectLootTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    PathInfo path;
    if (!finder.FindPathToEntity(candidate, path))
        return nullptr;
    // The path is kept in the record because the pursuit follows it and Step later compares the
    // distance to the loot with its reach.
    return new CollectLootSuccess(allure, TaskName::Id(kId), path, candidate);
}

bool CollectLootTask::CanInterrupt()
{
    if (Answers())
        return TaskOf::CanInterrupt();
    const Task* current = CurrentTask();
    // Refuses while the task works without an active sub-task, as during the opening, when Arrive
    // has reset the sub-task and only the timer runs. Walking and turning can be interrupted.
    return !(Status() == TaskStatus::Working && !(current && current->IsActive()));
}

void CollectLootTask::OnInit()
{
    pursueTask_.Init(Owner(), GetPurchaser(), GetTargetManager());
    rotateTask_.Init(Owner(), GetPurchaser(), GetTargetManager());
    TaskOf::OnInit();
}

void CollectLootTask::OnStart()
{
    TaskOf::OnStart();
    if (Answers())
        return;
    // OnStop takes the lock off whatever target_ then holds, so the target must not change while
    // the task runs.
    if (EntityClasses* classes = CheckedExtender<EntityClasses>(target_.Get()))
        classes->Add(EntityClasses::Tags().lootLocked);
    static const eTag collect("collect");
    EmotionsManager::SetEmotion(Owner(), collect);
}

TaskStatus CollectLootTask::Update()
{
    if (!(Answers() && Answers()->update))
        Status(Step());
    return TaskOf::Update();
}

TaskStatus CollectLootTask::Step()
{
    xEntity::eEntity* loot = target_.Get();
    if (!loot)
        return TaskStatus::Failed;
    // This has to come before the Opened() test below: once Arrive has opened the loot, that test
    // would take the task's own opening for someone else's and fail.
    if (collectTimer_.IsSet()) {
        if (!collectTimer_.Expired())
            return TaskStatus::Working;
        Take(loot);
        return TaskStatus::Done;
    }
    const LootPickup* pickup = Extender<LootPickup>(loot);
    // No timer is running here, so the loot was opened by something other than this run, and the
    // hero gives up.
    if (pickup && pickup->Opened()) {
        ResetCurrentTask();
        return TaskStatus::Failed;
    }
    if (Task* current = CurrentTask(); current && current->IsActive()) {
        const TaskStatus step = current->Update();
        if (step == TaskStatus::Failed)
            return TaskStatus::Failed;
        const float distance = Distance2D(Owner(), loot);
        // Either condition is enough. With a path reach of 2, a hero still walking at 1.8 has
        // arrived, while one at 2.5 goes on until the sub-task reports Done. A finished turn comes
        // through here as well.
        if (step == TaskStatus::Done || distance <= pathInfo_.distance)
            return Arrive(loot, distance);
    }
    // The flag is false once the approach has been set up, so a sub-task still under way is left
    // to continue.
    if (!resetPursueTask_)
        return TaskStatus::Working;
    PursueStaticParams approach;
    approach.target = loot;
    approach.pathInfo = pathInfo_;
    approach.isInfinity = true;
    // The pursuit may itself be the current sub-task, so it is reset before it is given new
    // parameters.
    ResetCurrentTask();
    pursueTask_.Setup(&approach, nullptr);
    SetCurrentTask(&pursueTask_);
    resetPursueTask_ = false;
    return TaskStatus::Working;
}

TaskStatus CollectLootTask::Arrive(xEntity::eEntity* loot, float distance)
{
    ResetCurrentTask();
    // A turn is made only when the unit stands beyond the path's reach and faces too far away.
    // With a reach of 2, a pursuit that ended at 2.5 may turn first, while at 1.8 the loot is
    // opened whatever the facing.
    if (RPGModule::Get(Owner()) && AngleTo(Owner(), loot->Position()) > TurnTolerance(Owner(), false) &&
        distance > pathInfo_.distance) {
        RotateStaticParams turn;
        turn.target = Vec2(loot->Position().x, loot->Position().y);
        rotateTask_.Setup(&turn, nullptr);
        SetCurrentTask(&rotateTask_);
        return TaskStatus::Working;
    }
    // Started before the pickup is looked at, so loot without one gets the same wait before it is
    // taken.
    Utility::QuantTimer::Start(collectTimer_, kOpeningTime);
    LootPickup* pickup = Extender<LootPickup>(loot);
    if (!pickup)
        return TaskStatus::Working;
    if (pickup->Opened())
        return TaskStatus::Failed;
    pickup->Open();
    static const eTag ask("collect_loot");
    Sound::AskManager::PlayAsk(Owner(), ask);
    return TaskStatus::Working;
}

void CollectLootTask::Take(xEntity::eEntity* loot)
{
    xEntity::eEntity* hero = Owner();
    if (const auto* treasure = Extender<TreasureKeeperExtender>(loot)) {
        Unit* unit = Extender<Unit>(hero);
        // The gold goes through the unit, apart from the items, and the notification is sent only
        // if the unit accepted it.
        if (unit && unit->OnLootGold(treasure->Get(0)))
            NC_TreasureTaken(treasure, 2).Send(hero);
    }
    VhInventory* from = Extender<VhInventory>(loot);
    VhInventory* into = Extender<VhInventory>(hero);
    if (from && into)
        into->MoveAllItemsFrom(*from, nullptr);
    // Everything read from the loot must come before this point, since loot without a pickup is
    // deleted here.
    if (LootPickup* pickup = Extender<LootPickup>(loot))
        pickup->SpawnOpeningFx();
    else
        xEntity::Delete(loot, xEntity::DM_PLAIN);
}

void CollectLootTask::OnAbort()
{
    ResetCurrentTask();
    TaskOf::OnAbort();
}

void CollectLootTask::OnStop()
{
    if (!Answers()) {
        // Done while target_ still names the loot. Take may have deleted it by now, so a missing
        // extender is passed over.
        if (EntityClasses* classes = Extender<EntityClasses>(target_.Get()))
            classes->Remove(EntityClasses::Tags().lootLocked);
        EmotionsManager::SetEmotion(Owner(), eTag::ZERO);
    }
    ResetCurrentTask();
    pathInfo_ = PathInfo();
    target_ = nullptr;
    // The next run then begins with a new approach.
    resetPursueTask_ = true;
    TaskOf::OnStop();
}

bool CollectLootTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"pursuetask", &pursueTask_}, {"rotatetask", &rotateTask_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        currentTask_ = loaded;
    } else if (item.IsKey("resetpursuetask")) {
        item >> resetPursueTask_;
    } else if (item.IsKey("collecttimer")) {
        // Stored as the time left, so the opening resumes with the remainder and not the full
        // wait.
        collectTimer_.FromLeft(item.Reader().GetFloat());
    } else if (item.IsKey("targetentity")) {
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
    } else {
        return false;
    }
    return true;
}

void CollectLootTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"pursuetask", &pursueTask_}, {"rotatetask", &rotateTask_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    writer["resetpursuetask"] << resetPursueTask_;
    // Written only while the timer runs; a stored zero could otherwise be read back as an opening
    // that is already over.
    if (collectTimer_.IsSet())
        writer["collecttimer"] << collectTimer_.Left();
    Utility::StoreEntity(writer, "targetentity", target_.Get());
}

}  // namespace Game::AI
