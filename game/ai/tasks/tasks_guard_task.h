#pragma once
// A guard walks the circuit of its guard point: it signs in with the guard
// point of its owner building, takes the circuit the point hands out (one
// draw may reverse it), walks from point to point, waits 2 seconds at
// each and starts again after the last. Stopping signs it out.
//
//     holder.SetCurrentTask(&guard);   // signed in, walking to the first point
//     guard.Update();                  // working; failed without a guard point
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "game/utility/utility_describe.h"
#include "geometry/vec2.h"
#include "loombase/soft_link.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GAME_API GuardTask : public WalkingTaskOf<GuardTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr const char* kWalkKey = "walktask";
    static constexpr xDebug::eWhere kStoreWhere{"AI/Tasks/GuardTask/GuardTask", 0};
    static constexpr xDebug::eWhere kLoadWhere{"AI/Tasks/GuardTask/GuardTask", 0};
    static constexpr const char* kGuardPointNotFound = "GuardPoint entity not found!";
    static constexpr const char* kNegativeIndex = "Uses: (index >= 0).";
    // The wait at each point, in seconds.
    static constexpr float kWaitTime = 2.0f;

    // The base part, the index, the circuit, the guard point, the walk and
    // the wait.
    void CopyFrom(const Task& task) override;
    // Signs in with the guard point and walks to the first point.
    void OnStart() override;
    // Failed without a guard point or a circuit; the walk, then the wait,
    // then the next point.
    TaskStatus Update() override;
    // Signs out.
    void OnStop() override;
    // Reads the keys, then holds the index within the circuit.
    void Load(xIo::xSdl::eReader& reader) override;

    // What the patrol reads: the guard point's position and radii (0
    // without a guard point).
    Vec2 GetGuardPointPosition() const;
    float GetZoneRadius() const;
    float GetGuardRadius() const;

    xEntity::eEntity* GuardPointEntity() const { return guardPoint_.Get(); }
    int32_t IndexPoint() const { return indexPoint_; }
    const std::vector<Vec2>& Points() const { return points_; }
    const Utility::QuantTimer& WaitTimer() const { return waitTimer_; }

protected:
    // "guardpointid", "timerwaiting", "indexpoint", "points"; the walk's
    // block through the base. "guardid", "timerredistribution" and
    // "isguardredistribution" are skipped.
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override;
    // The walk's end is read by Update.
    void OnWalkEnd(TaskStatus) override {}

private:
    void AttachToGuardPoint();
    void DetachFromGuardPoint();
    // Walks to the point at the index and moves the index on; false for an
    // empty circuit.
    bool GoToNextPoint();
    TaskStatus Step();

    int32_t indexPoint_ = -1;
    std::vector<Vec2> points_;
    Utility::EntityLink guardPoint_;
    Utility::QuantTimer waitTimer_;
};

class GAME_API GuardTask_Registrator : public TaskRegistratorOf<GuardTask> {};

}  // namespace Game::AI
