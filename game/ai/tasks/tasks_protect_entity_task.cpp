// The protection: circling a building, following a unit, the help it
// gives on the way, the enemies it answers and its stored form.
#include "game/ai/tasks/tasks_protect_entity_task.h"

#include <cmath>
#include <iterator>

#include "game/ai/ai_behaviour.h"
#include "game/ai/tasks/internal/tasks_answer_enemy.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/ai/tasks/tasks_ground_of.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {
namespace {

// Guards an entity by running one sub-task at a time and choosing the next when it ends. OnStart
// picks the first, Step updates the current one and may break it off for healing, buffing or a
// fight in the zone, and the helpers Begin, TryStart and TryPursue make the switch. Setup has to
// supply the target and radii first, and OnStop clears them again. Random choices go through Draw,
// so the number and order of its calls are part of the game's repeatable sequence.
constexpr float kDegree = 3.14159265f / 180.0f;

// The game's sequence even when the task is set up or started while a
// scene loads (a party's follow order), where the free generator is in
// force: the direction, angle and follow spot decide where the unit walks,
// which must be the same on every run of the same seed.
uint32_t Draw() { return xRnd::synced.Next(); }

}  // namespace

const char ProtectEntityTask::kId[] = "ProtectEntityTask";
const char ProtectEntityTask::kNameKey[] = "#ai_ProtectEntityTask";
float ProtectEntityTask::deltaDistance = 5.0f;
float ProtectEntityTask::updateTime = 0.6f;

void ProtectEntityTask::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    // The radii, direction and angle are not taken over here, so a copy still needs Setup before
    // its parameters can be valid.
    if (const auto* other = dynamic_cast<const ProtectEntityTask*>(&task))
        target_ = other->target_.Get();
}

bool ProtectEntityTask::Validate() { return target_.Get() && params_.IsValid(); }

void ProtectEntityTask::Setup(StaticParams* params, Success* success)
{
    if (const auto* own = dynamic_cast<const ProtectEntityStaticParams*>(params)) {
        params_.time = own->time;
        params_.internalRadius = own->internalRadius;
        params_.externalRadius = own->externalRadius;
    }
    // Drawn whether or not the arguments are of the right kind, so Setup moves the synced sequence
    // on by one in either case.
    dir_ = int32_t(Draw() & 1u);
    const auto* record = dynamic_cast<const ProtectEntitySuccess*>(success);
    // The task keeps its own copy of the record. Without a fitting record both the copy and the
    // target are cleared, and Validate then refuses the task.
    success_.reset(record ? new ProtectEntitySuccess(*record) : nullptr);
    target_ = record ? record->target.Get() : nullptr;
}

void ProtectEntityTask::OnInit()
{
    // A new sub-task member belongs in this list as well as in the tables of LoadKey and
    // StoreKeys.
    for (Task* sub : std::initializer_list<Task*>{&walk_, &waiting_, &pursue_, &theft_, &buff_, &heal_, &attack_, &zone_})
        sub->Init(owner_, purchaser_, targetManager_);
}

void ProtectEntityTask::Begin(Task& sub)
{
    ResetCurrentTask();
    SetCurrentTask(&sub);
}

void ProtectEntityTask::StartWaiting()
{
    WaitingStaticParams params(kStandTime);
    waiting_.Setup(&params, nullptr);
    Begin(waiting_);
}

Vec2 ProtectEntityTask::NextCirclePoint()
{
    const float degrees = float(Draw() % 12u + 24u);
    // The remainder is 0 to 11, so a step is 24 to 35 degrees: forward for a nonzero direction,
    // backward for 0. The angle is not wrapped, as sine and cosine take it at any size.
    angle_ += (dir_ ? 1.0f : -1.0f) * degrees * kDegree;
    // A radius that is not set gives no whole part to add.
    const int32_t n = int32_t(params_.internalRadius * 0.45f);
    // The test on n also keeps the remainder from dividing by zero, and no number is drawn in that
    // case. An inner radius of 30 gives n = 13, so the distance is 15 plus 0 to 12, at most 27.
    const uint32_t k = n > 0 ? Draw() % uint32_t(n) : 0u;
    const float distance = params_.internalRadius * 0.5f + float(k);
    const Vec2 centre = target_.Get() ? GroundOf(*target_.Get()) : Vec2(0.0f, 0.0f);
    return Vec2(centre.x + std::cos(angle_) * distance, centre.y + std::sin(angle_) * distance);
}

void ProtectEntityTask::StartWalk()
{
    ResetCurrentTask();
    WalkStaticParams params;
    params.target = NextCirclePoint();
    params.distance = -1.0f;
    params.isStopping = true;
    walk_.Setup(&params, nullptr);
    SetCurrentTask(&walk_);
}

bool ProtectEntityTask::TryPursue()
{
    const xEntity::eEntity* target = target_.Get();
    if (!target || !Owner())
        return false;
    const Vec2 at = GroundOf(*target);
    // Until an offset is chosen the spot is the target's own position. At the default of 5, a unit
    // 4.9 away gets false, which callers take as leave to wait, while one exactly 5 away sets off.
    if ((GroundOf(*Owner()) - (at + delta_)).Norm() < deltaDistance)
        return false;
    ResetCurrentTask();
    // Chosen once, kept until the task is reset.
    if (delta_.x == 0.0f && delta_.y == 0.0f)
        delta_ = NextCirclePoint() - at;
    PursueStaticParams params;
    params.delta = delta_;
    params.isInfinity = true;
    params.target = target_.Get();
    pursue_.Setup(&params, nullptr);
    SetCurrentTask(&pursue_);
    return true;
}

bool ProtectEntityTask::TryStart(Task& sub, StaticParams* params)
{
    // Tried before Begin, so that a refusal leaves the current sub-task running.
    if (!sub.TryApply(params))
        return false;
    Begin(sub);
    return true;
}

bool ProtectEntityTask::TryAttackInZone()
{
    const xEntity::eEntity* target = target_.Get();
    if (!target)
        return false;
    // The centre is where the target stands at the moment of this call.
    AttackEntityInZoneStaticParams zone(false, GroundOf(*target), params_.internalRadius, params_.externalRadius);
    return TryStart(zone_, &zone);
}

bool ProtectEntityTask::CanGoOn() const
{
    const xEntity::eEntity* home = Unit::GetOwnerBuilding(Owner());
    if (home && IsAlive(home))
        return true;
    // This test has an effect: a unit without a living home is given one here if that succeeds.
    // Only when it does not is the party looked at, and a unit without a behaviour or a valid
    // party id may go on homeless.
    if (Unit* unit = Extender<Unit>(Owner()); unit && Unit::AssignOwnerBuilding(unit))
        return true;
    const Behaviour* behaviour = Extender<Behaviour>(Owner());
    return !behaviour || !Behaviour::IsValidPartyId(behaviour->GetPartyId());
}

void ProtectEntityTask::OnStart()
{
    TaskOf::OnStart();
    if (Answers())
        return;
    angle_ = float(Draw() % 360u) * kDegree;
    // A time of 1 or less, such as the -1 that ProtectQuest passes, means no limit.
    if (params_.time > 1.0f)
        limit_.Start(params_.time);
    else
        limit_.Stop();
    // A fight in the zone comes before the normal routine. After that a building is circled, while
    // a unit is pursued or, if the follow spot is near enough, waited beside.
    if (TryAttackInZone())
        return;
    if (!EntityClasses::IsUnit(target_.Get()))
        StartWalk();
    else if (!TryPursue())
        StartWaiting();
}

void ProtectEntityTask::OnAbort()
{
    ResetCurrentTask();
    TaskOf::OnAbort();
}

void ProtectEntityTask::OnStop()
{
    dir_ = 1;
    angle_ = 0.0f;
    target_ = nullptr;
    success_.reset();
    // Back to the zero that TryPursue reads as not yet chosen, so the next protection draws a spot
    // of its own.
    delta_ = Vec2(0.0f, 0.0f);
    params_.Reset();
    limit_.Stop();
    TaskOf::OnStop();
}

bool ProtectEntityTask::CanInterrupt()
{
    if (Answers())
        return TaskOf::CanInterrupt();
    return !CurrentTask() || CurrentTask()->CanInterrupt();
}

void ProtectEntityTask::OnNotify(xEntity::eNotify& notification) { NotifyCurrentTask(notification); }

bool ProtectEntityTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    FightUnlessIgnored(*this, attack_, enemy);
    return true;
}

TaskStatus ProtectEntityTask::Update()
{
    if (!Answers())
        Status(Step());
    return TaskOf::Update();
}

TaskStatus ProtectEntityTask::Step()
{
    xEntity::eEntity* target = target_.Get();
    if (!target || IsDead(target))
        return TaskStatus::Done;
    // Remembered because the current sub-task is reset below, while the choice of the next one
    // depends on which has just ended.
    Task* noted = CurrentTask();
    // The limit is looked at only during a walk or a wait. If it runs out in a fight or a pursuit,
    // the protection goes on until a later step finds one of these two current.
    if ((noted == &walk_ || noted == &waiting_) && limit_.Reached()) {
        limit_.Stop();
        ResetCurrentTask();
        return TaskStatus::Done;
    }
    // Having no sub-task counts as one that is done, so the step goes straight on to choosing.
    const TaskStatus step = noted ? noted->Update() : TaskStatus::Done;
    const bool isUnit = EntityClasses::IsUnit(target);
    if (step == TaskStatus::Working) {
        // Healing and buffing are left to finish, otherwise they could break each other off. The
        // zone attack may give way to them but is not restarted over itself. Theft is not tried
        // here, only once a sub-task has ended.
        if (noted != &heal_ && noted != &buff_) {
            BuffEntityStaticParams once(false);
            if (TryStart(heal_, nullptr) || TryStart(buff_, &once) || (noted != &zone_ && TryAttackInZone()))
                return TaskStatus::Working;
        }
        // Asks for the current task anew, since the attempts above may have changed it. A false
        // answer can be ignored because the wait then simply runs on.
        if (isUnit && CurrentTask() == &waiting_)
            TryPursue();
        return TaskStatus::Working;
    }
    // Reached by a sub-task that failed as well as by one that is done; its failure does not fail
    // the protection.
    ResetCurrentTask();
    if (!CanGoOn())
        return TaskStatus::Failed;
    BuffEntityStaticParams once(false);
    // The order is the priority: the first that applies is started and the rest are not asked.
    if (TryStart(theft_, nullptr) || TryStart(heal_, nullptr) || TryStart(buff_, &once) || TryAttackInZone())
        return TaskStatus::Working;
    if (isUnit) {
        if (!TryPursue())
            StartWaiting();
    } else if (noted == &walk_) {
        // Around a building a walk is followed by a wait, and what ends otherwise, the wait
        // included, by a walk to the next circle point.
        StartWaiting();
    } else {
        StartWalk();
    }
    return TaskStatus::Working;
}

bool ProtectEntityTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    // These names must match the table in StoreKeys, or a stored sub-task is not found again.
    const SubTaskKey subs[] = {{"walk_task", &walk_},          {"waiting_task", &waiting_},
                               {"theft_task", &theft_},        {"buff_entity_task", &buff_},
                               {"heal_entity_task", &heal_},   {"pursue_task", &pursue_},
                               {"attack_entity_task", &attack_}, {"attack_entity_in_zone_task", &zone_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        currentTask_ = loaded;
    } else if (item.IsKey("target")) {
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
        // StoreKeys writes no record of its own, so one is rebuilt from the target with a rating
        // of 0.
        success_ = std::make_unique<ProtectEntitySuccess>(0.0f, TaskName::Id(kId), target_.Get());
    } else if (item.IsKey("limit_timer")) {
        // Stored as the seconds left, so the deadline is set anew from the moment of loading.
        limit_.FromSecondsLeft(reader.GetFloat());
    } else if (item.IsKey("dir")) {
        item >> dir_;
    } else if (item.IsKey("angle")) {
        item >> angle_;
    } else if (item.IsKey("params")) {
        params_.Load(reader);
    } else if (item.IsKey("delta")) {
        delta_.x = reader.GetFloat();
        delta_.y = reader.GetFloat();
    } else {
        return false;
    }
    return true;
}

void ProtectEntityTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {{"walk_task", &walk_},          {"waiting_task", &waiting_},
                                  {"theft_task", &theft_},        {"buff_entity_task", &buff_},
                                  {"heal_entity_task", &heal_},   {"pursue_task", &pursue_},
                                  {"attack_entity_task", &attack_}, {"attack_entity_in_zone_task", &zone_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    Utility::StoreEntity(writer, "target", target_.Get());
    writer["limit_timer"] << limit_.SecondsLeft();
    writer["dir"] << dir_;
    writer["angle"] << angle_;
    {
        const auto block = writer["params"];
        params_.Store(writer);
    }
    // Left out while no follow spot is chosen; a newly made task then keeps its zero offset on
    // loading and draws one when it first pursues.
    if (delta_.x != 0.0f || delta_.y != 0.0f)
        writer["delta"] << delta_.x << delta_.y;
}

}  // namespace Game::AI
