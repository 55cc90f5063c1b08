// The zone attack: its candidates, the choice of a new target, the
// reaction to enemies and the stored form.
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"

#include <algorithm>
#include <memory>

#include "game/ai/ai_paths_finder.h"
#include "game/ai/tasks/internal/tasks_answer_enemy.h"
#include "game/ai/tasks/internal/tasks_own_kingdom.h"
#include "game/ai/tasks/internal/tasks_patients.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/units/units_units_observer.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::AI {
namespace {

// The units observer's living units: alive, free to interact, no buildings.
constexpr bool kLiving = true;

float GroundDistance(const Vec2& centre, const Vec3& at) { return (Vec2(at.x, at.y) - centre).Norm(); }
float GroundDistance(const Vec2& centre, const xEntity::eEntity& entity) { return GroundDistance(centre, entity.Position()); }
// Nearer to the zone's centre (on the ground plane) in space than its radius.
bool Inside(const Vec3& at, const Vec3& centre, float radius) { return (at - centre).Norm() < radius; }

class AttackInZoneTestFunctor : public TestFunctor {
public:
    AttackInZoneTestFunctor(CandidateList& candidates, Task& task, const AttackEntityInZoneStaticParams& zone)
        : TestFunctor(candidates, task), center(zone.center), isAggressive(zone.isAggressive),
          radius(zone.externalRadius), kingdom(OwnKingdom(task.Owner()))
    {
    }
    void operator()(xEntity::eEntity* entity) const
    {
        if (Passes(entity) && PassesAt(entity->Position()))
            candidates->push_back(entity);
    }
    // The tests of the entity but for its place. With enemy, the entity is
    // known to be an enemy of the owner; with living, to live, be free to
    // interact and be no building.
    bool Passes(xEntity::eEntity* entity, bool enemy = false, bool living = false) const
    {
        if (!entity || entity == task->Owner() || (!living && !IsAlive(entity)) ||
            (!enemy && !Diplomacy::EntitiesHaveRelation(task->Owner(), entity, Diplomacy::enemy)) ||
            (!living && CannotInteract(entity)))
            return false;
        if (const Building* building = living ? nullptr : Extender<Building>(entity); building && !building->can_attack)
            return false;
        return isAggressive || HasHarmfulAction(entity);
    }
    // The tests of its place: within the radius on the ground, not fogged.
    bool PassesAt(const Vec3& at) const
    {
        return !(GroundDistance(center, at) > radius) && !FogOfWar::IsFogged(kingdom, at);
    }

    Vec2 center;
    bool isAggressive;
    float radius;
    const Kingdom* kingdom;
};

// A unit's place passes where the zone's tests of places pass it: inside
// the zone in space, then the test functor's.
class ZonePlace final : public UnitsObserver::PlaceTest {
public:
    ZonePlace(const AttackInZoneTestFunctor& test, const Vec3& centre, float radius)
        : test_(test), centre_(centre), radius_(radius)
    {
    }
    bool operator()(const Vec3& at) const override { return Inside(at, centre_, radius_) && test_.PassesAt(at); }

private:
    const AttackInZoneTestFunctor& test_;
    Vec3 centre_;
    float radius_;
};

}  // namespace

const char AttackEntityInZoneTask::kId[] = "AttackEntityInZoneTask";
const char AttackEntityInZoneTask::kNameKey[] = "#ai_AttackEntityInZoneTask";
const char AttackEntityInZoneTask::kIcon[] = "IMG_AttackEntityInZoneTask";

void AttackEntityInZoneTask::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    if (const auto* other = dynamic_cast<const AttackEntityInZoneTask*>(&task))
        attackTask_.CopyFrom(other->attackTask_);
}

bool AttackEntityInZoneTask::Validate() { return params_.IsValid() && attackTask_.Validate(); }

void AttackEntityInZoneTask::Setup(StaticParams* params, Success* success)
{
    if (const auto* zone = dynamic_cast<const AttackEntityInZoneStaticParams*>(params))
        params_ = *zone;
    const auto* record = dynamic_cast<const AttackEntitySuccess*>(success);
    success_.reset(record ? new AttackEntitySuccess(*record) : nullptr);
    attackTask_.Setup(nullptr, success);
}

void AttackEntityInZoneTask::OnInit() { attackTask_.Init(owner_, purchaser_, targetManager_); }

void AttackEntityInZoneTask::OnStart()
{
    TaskOf::OnStart();
    if (!Answers())
        SetCurrentTask(&attackTask_);
}

void AttackEntityInZoneTask::OnAbort()
{
    ResetCurrentTask();
    TaskOf::OnAbort();
}

void AttackEntityInZoneTask::OnStop()
{
    params_.Reset();
    TaskOf::OnStop();
}

void AttackEntityInZoneTask::OnNotify(xEntity::eNotify& notification) { attackTask_.OnNotify(notification); }

void AttackEntityInZoneTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    const auto* zone = dynamic_cast<const AttackEntityInZoneStaticParams*>(params);
    if (!zone || !Owner())
        return;
    const AttackInZoneTestFunctor test(candidates, *this, *zone);
    const Vec3 centre(zone->center.x, zone->center.y, 0.0f);
    const auto inside = [&](const xEntity::eEntity* entity) {
        return entity && Inside(entity->Position(), centre, zone->externalRadius);
    };
    // The units' places are tested by the look-up, at the places it filed.
    const ZonePlace place(test, centre, zone->externalRadius);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const UnitsObserver* units = UnitsObserver::SE_Find();
    if (kingdoms && units) {
        // Each kingdom's units near the centre, in its list's order, are
        // appended and then kept where they pass as in a walk of the list.
        for (const auto& kingdom : kingdoms->List()) {
            if (!kingdom)
                continue;
            // A list whose units all have its kingdom for fatherland is
            // judged as a whole: all enemies or none.
            const KingdomDescriptor& land = kingdom->Descriptor();
            const bool ofLand = units->AllOfLand(land);
            const bool enemies = ofLand && Diplomacy::EntityHasRelationWithLand(Owner(), land, Diplomacy::enemy);
            if (ofLand && !enemies)
                continue;
            const size_t first = candidates.size();
            units->FindLiving(land, zone->center, zone->externalRadius, candidates, &place);
            const auto kept =
                std::remove_if(candidates.begin() + std::ptrdiff_t(first), candidates.end(),
                               [&](xEntity::eEntity* unit) { return !test.Passes(unit, enemies, kLiving); });
            candidates.erase(kept, candidates.end());
        }
    }
    if (BuildingObserver* buildings = BuildingObserver::SE_Find())
        for (xEntity::eEntity* building : buildings->Buildings())
            if (inside(building))
                test(building);
}

Success* AttackEntityInZoneTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    PathInfo path;
    if (!finder.FindAttackPath(int32_t(UnitActions::ActionAlignment::Harm), candidate, path))
        return nullptr;
    return new AttackEntitySuccess(allure, TaskName::Id(kId), path, candidate);
}

bool AttackEntityInZoneTask::ChooseNewTarget()
{
    std::unique_ptr<Success> success(FindSuccess(&params_));
    if (!success)
        return false;
    ResetCurrentTask();
    attackTask_.Setup(nullptr, success.get());
    SetCurrentTask(&attackTask_);
    return true;
}

TaskStatus AttackEntityInZoneTask::Update()
{
    if (Answers())
        return TaskOf::Update();
    const TaskStatus attacked = attackTask_.Update();
    Status(attacked);
    if (attacked == TaskStatus::Working) {
        const xEntity::eEntity* target = attackTask_.Target();
        if (target && GroundDistance(params_.center, *target) > params_.externalRadius && !ChooseNewTarget())
            Status(TaskStatus::Done);
    } else if (ChooseNewTarget()) {
        Status(TaskStatus::Working);
    }
    return TaskOf::Update();
}

bool AttackEntityInZoneTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    if (!enemy || GroundDistance(params_.center, *enemy) > params_.internalRadius)
        return true;
    if (attackTask_.IsActive() && attackTask_.IgnoresAttacker(enemy))
        return true;
    AttackIfReachable(*this, attackTask_, enemy);
    return true;
}

bool AttackEntityInZoneTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"attack_entity_task", &attackTask_}};
    if (Task* loaded = LoadSubTask(*this, item, subs))
        currentTask_ = loaded;
    else if (item.IsKey("params"))
        params_.Load(item.Reader());
    else
        return false;
    return true;
}

void AttackEntityInZoneTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"attack_entity_task", &attackTask_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    const auto block = writer["params"];
    params_.Store(writer);
}

}  // namespace Game::AI
