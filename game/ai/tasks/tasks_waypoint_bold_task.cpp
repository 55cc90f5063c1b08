// The bold walk along the waypoints: the walks, the zone fights around the
// waypoint ahead, the offered enemies and the stored form.
#include "game/ai/tasks/tasks_waypoint_bold_task.h"

#include <cmath>

#include "game/ai/ai_settings.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/internal/tasks_answer_enemy.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_waypoint_group.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/helper/helper_waypoints.h"

namespace Game::AI {
namespace {

float Distance3D(const Vec3& a, const Vec3& b) { return std::sqrt((a - b).Norm2()); }

}  // namespace

const char WaypointBoldTask::kId[] = "WaypointBoldTask";
const char WaypointBoldTask::kNameKey[] = "#ai_WaypointBoldTask";

float WaypointBoldTask::externalRadius = 20.0f;
float WaypointBoldTask::internalRadius = 15.0f;

void WaypointBoldTask::CopyFrom(const Task& task)
{
    WalkingTaskOf::CopyFrom(task);
    if (const auto* other = dynamic_cast<const WaypointBoldTask*>(&task))
        waypoint_ = other->waypoint_;
}

void WaypointBoldTask::Setup(StaticParams* params, Success* success)
{
    WalkingTaskOf::Setup(params, success);
    aggressive_ = params_.aggressive;
    SelectWaypointGroup(params_.group, kGroupNotFound, waypoint_);
}

void WaypointBoldTask::OnInit()
{
    attack_.Init(Owner(), GetPurchaser(), GetTargetManager());
    attackInZone_.Init(Owner(), GetPurchaser(), GetTargetManager());
    WalkingTaskOf::OnInit();
}

void WaypointBoldTask::OnStart()
{
    WalkingTaskOf::OnStart();
    Utility::QuantTimer::Start(timer_, Settings::waypointBoldUpdateTime);
    StartWalk();
}

void WaypointBoldTask::StartWalk()
{
    Vec2 at;
    if (!WaypointGround(waypoint_, at)) {
        // An unknown group on a fresh task, or a waypoint removed since:
        // nothing to walk to.
        ResetCurrentTask();
        Status(TaskStatus::Done);
        return;
    }
    WalkTo(at, -1.0f, true);
    Status(TaskStatus::Working);
}

bool WaypointBoldTask::TryAttackInZone()
{
    Vec2 at;
    if (!WaypointGround(waypoint_, at))
        return false;
    AttackEntityInZoneStaticParams zone(false, at, internalRadius, externalRadius);
    if (!attackInZone_.TryApply(&zone))
        return false;
    ResetCurrentTask();
    SetCurrentTask(&attackInZone_);
    return true;
}

bool WaypointBoldTask::NextWaypoint(bool returningFromZoneAttack)
{
    const xHelper::xWaypoint::eWaypoint* waypoint = xHelper::xWaypoint::Find(waypoint_);
    if (!waypoint || waypoint->Transitions().empty())
        return false;
    xHelper::eRemapableId candidate = waypoint->Transitions().front().To();
    if (returningFromZoneAttack) {
        if (const xHelper::xWaypoint::eWaypoint* next = xHelper::xWaypoint::Find(candidate)) {
            const Vec3& unit = Owner()->Position();
            if (Distance3D(unit, next->ExtractPosition()) >= Distance3D(unit, waypoint->ExtractPosition()))
                candidate = waypoint_;
        }
    }
    waypoint_ = candidate;
    return true;
}

TaskStatus WaypointBoldTask::Update()
{
    if (!(Answers() && Answers()->update) && Status() == TaskStatus::Working)
        Status(Step());
    return TaskOf::Update();
}

TaskStatus WaypointBoldTask::Step()
{
    if (timer_.Expired()) {
        Utility::QuantTimer::Start(timer_, Settings::waypointBoldUpdateTime);
        if (Walking() && TryAttackInZone())
            return TaskStatus::Working;
    }
    Task* current = CurrentTask();
    const TaskStatus step = current && current->IsActive() ? current->Update() : TaskStatus::Done;
    if (step == TaskStatus::Working)
        return TaskStatus::Working;
    if (!NextWaypoint(current == &attackInZone_))
        return TaskStatus::Done;
    StartWalk();
    return Status();
}

bool WaypointBoldTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    if (!enemy || (CurrentTask() && CurrentTask()->IgnoresAttacker(enemy)))
        return true;
    if (!aggressive_) {
        Vec2 at;
        if (!WaypointGround(waypoint_, at))
            return true;
        const float d = std::hypot(enemy->Position().x - at.x, enemy->Position().y - at.y);
        if (!(d <= externalRadius))
            return true;
    }
    AttackIfReachable(*this, attack_, enemy);
    return true;
}

void WaypointBoldTask::OnAbort()
{
    ResetCurrentTask();
    WalkingTaskOf::OnAbort();
}

bool WaypointBoldTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {{"attack_entity_task", &attack_}, {"attack_entity_in_zone_task", &attackInZone_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        currentTask_ = loaded;
    } else if (item.IsKey("waypoint_id")) {
        xHelper::Load(item.Reader(), &waypoint_);
    } else if (item.IsKey("timer")) {
        timer_.FromLeft(item.Reader().GetFloat());
    } else if (item.IsKey("is_agressive")) {
        item >> aggressive_;
    } else {
        return WalkingTaskOf::LoadKey(item);
    }
    return true;
}

void WaypointBoldTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["waypoint_id"] << waypoint_;
    writer["timer"] << timer_.Left();
    writer["is_agressive"] << aggressive_;
    if (Walking()) {
        const auto block = writer[kWalkKey];
        Walk().Store(writer);
    } else {
        const StoredSubTask subs[] = {{"attack_entity_task", &attack_},
                                      {"attack_entity_in_zone_task", &attackInZone_}};
        StoreSubTask(*this, writer, subs, kStoreWhere);
    }
}

}  // namespace Game::AI
