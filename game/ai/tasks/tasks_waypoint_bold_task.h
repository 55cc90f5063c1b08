#pragma once
// Leads the unit along a chain of waypoints, fighting on the way: every
// "vhWaypointBoldTask_UpdateTime" seconds of walking it clears the enemies
// around the waypoint ahead with a zone fight, and it attacks the enemies
// offered to it (a unit that is not aggressive only those within the
// zone's external radius of the waypoint). After a zone fight it walks back
// to the waypoint it was heading for, unless it stands nearer to the next.
// It ends done at a waypoint without transitions, or at one that does not
// exist; it never fails.
//
//     Game::AI::WaypointBoldStaticParams params;
//     params.group = "North_Road";
//     task.Setup(&params, nullptr);
//     holder.SetCurrentTask(&task);
#include "base/debug.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "game/utility/utility_describe.h"
#include "scene/helper/helper_remapable_id.h"

namespace Game::AI {

class GAME_API WaypointBoldTask : public WalkingTaskOf<WaypointBoldTask, WaypointBoldStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/WaypointBoldTask/WaypointBoldTask", 187};
    static constexpr const char* kGroupNotFound = "WaypointBoldTask: waypoint group \"%1%\" not found.";
    // "vhWaypointBoldTask_ExternalRadius" and "_InternalRadius": the zone
    // fight's radii around the waypoint; the external one is also the
    // reach of a unit that is not aggressive.
    static float externalRadius;
    static float internalRadius;

    // The base part, the waypoint and the walk.
    void CopyFrom(const Task& task) override;
    // Aggressive as the parameters say; the group's first waypoint (an
    // unknown group is said on the console and the waypoint stays).
    void Setup(StaticParams* params, Success* success) override;
    void OnInit() override;
    // The check timer, the walk to the waypoint.
    void OnStart() override;
    // The zone checks while walking, the sub-task, then the next waypoint.
    TaskStatus Update() override;
    // Takes up the fight against a reachable enemy (within reach of the
    // waypoint unless aggressive); true.
    bool HandlesAttacker(xEntity::eEntity* enemy) override;
    void OnAbort() override;

    const xHelper::eRemapableId& Waypoint() const { return waypoint_; }
    bool Aggressive() const { return aggressive_; }
    bool Fighting() const { return CurrentTask() == &attack_ && attack_.IsActive(); }
    bool FightingInZone() const { return CurrentTask() == &attackInZone_ && attackInZone_.IsActive(); }
    const AttackEntityTask& Attack() const { return attack_; }
    const AttackEntityInZoneTask& AttackInZone() const { return attackInZone_; }

protected:
    // "waypoint_id", "timer", "is_agressive", and the sub-task blocks.
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
    // The walk's end is read by Update.
    void OnWalkEnd(TaskStatus) override {}

private:
    // Walks to the waypoint; done, without a walk, when it does not exist.
    void StartWalk();
    bool TryAttackInZone();
    // The next waypoint; false at the end of the chain or a missing one.
    bool NextWaypoint(bool returningFromZoneAttack);
    TaskStatus Step();

    Utility::QuantTimer timer_;
    AttackEntityTask attack_;
    AttackEntityInZoneTask attackInZone_;
    xHelper::eRemapableId waypoint_;
    bool aggressive_ = false;
};

class GAME_API WaypointBoldTask_Registrator : public TaskRegistratorOf<WaypointBoldTask> {};

}  // namespace Game::AI
