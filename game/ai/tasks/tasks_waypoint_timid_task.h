#pragma once
// Leads the unit along a chain of waypoints without fighting: it walks
// from waypoint to waypoint (a failed walk moves on as an arrived one) and
// counts every enemy offered on the way as dealt with. It ends done at a
// waypoint without transitions, or at one that does not exist.
//
//     Game::AI::WaypointTimidStaticParams params;
//     params.group = "Caravan_Road";           // its first waypoint in id order
//     task.Setup(&params, nullptr);
//     holder.SetCurrentTask(&task);
#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "scene/helper/helper_remapable_id.h"

namespace Game::AI {

class GAME_API WaypointTimidTask : public WalkingTaskOf<WaypointTimidTask, WaypointTimidStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr const char* kWalkKey = "walktask";
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/WaypointTimidTask/WaypointTimidTask", 124};
    static constexpr const char* kGroupNotFound = "WaypointTimidTask: waypoint group \"%1%\" not found.";

    // The base part, the waypoint and the walk.
    void CopyFrom(const Task& task) override;
    // The group's first waypoint; an unknown group is said on the console
    // and the waypoint stays.
    void Setup(StaticParams* params, Success* success) override;
    // Walks to the waypoint.
    void OnStart() override;
    // Working while walking; then on to the next waypoint, or done.
    TaskStatus Update() override;
    // True: no enemy stops it.
    bool HandlesAttacker(xEntity::eEntity* attacker) override;

    const xHelper::eRemapableId& Waypoint() const { return waypoint_; }

protected:
    // "waypoint_id" before the walk's block.
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // Walks to the waypoint; done, without a walk, when it does not exist.
    void StartWalk();
    // The first transition's target; false at a waypoint without any.
    bool NextWaypoint();

    xHelper::eRemapableId waypoint_;
};

class GAME_API WaypointTimidTask_Registrator : public TaskRegistratorOf<WaypointTimidTask> {};

}  // namespace Game::AI
