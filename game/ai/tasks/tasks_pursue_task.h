#pragma once
// Moves the unit to a target that may itself move: it walks to the
// target's ground position plus an offset (a building's fixed approach
// point instead), walks anew whenever the goal has drifted further than a
// fifth of the way still to go (plus half a unit), and gives up, idle,
// when its time limit ("vhPursueTask_LimitTime" seconds from Setup) has
// passed. Enclosing tasks hand it PursueStaticParams.
//
//     Game::AI::PursueStaticParams params;
//     params.target = enemy;
//     params.pathInfo.distance = reach;
//     pursuit.Setup(&params, nullptr);
//     holder.SetCurrentTask(&pursuit);   // walks; done when the walk arrives
#include <cstdint>

#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/tasks/tasks_walking_task_of.h"
#include "game/utility/utility_describe.h"
#include "geometry/vec2.h"
#include "loombase/soft_link.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

// Whom to pursue and how; built for one call, never stored.
class GAME_API PursueStaticParams : public TransientStaticParams {
public:
    // Added to a moving target's ground position.
    Vec2 delta{0.0f, 0.0f};
    // Without a time limit.
    bool isInfinity = false;
    // A building target's approach point and the stop distance.
    PathInfo pathInfo;
    xEntity::eEntity* target = nullptr;
};

class GAME_API PursueTask : public WalkingTaskOf<PursueTask> {
public:
    static const char kId[];
    static const char kNameKey[];
    static constexpr const char* kWalkKey = "walktask";
    static constexpr xDebug::eWhere kStoreWhere{".\\AI\\Task\\PursueTask", 0};
    static constexpr xDebug::eWhere kActivateWhere{".\\AI\\Task\\PursueTask", 271};
    static constexpr xDebug::eWhere kLoadWhere{".\\AI\\Task\\PursueTask", 0};
    static constexpr const char* kActivateFailed = "Activate \"WalkTask\" failed.";
    static constexpr const char* kTargetNotFound = "PursueTask::Load: Target entity not found!\n";

    // "vhPursueTask_LimitTime": seconds a pursuit may last, 20.
    static float limitTime;

    class GAME_API PursueSuccess : public Success {
    public:
        PursueSuccess() = default;
        PursueSuccess(float score, TaskName taskName, const PathInfo& pathInfo, xEntity::eEntity* target)
            : Success(score, std::move(taskName)), pathInfo(pathInfo), target(target)
        {
        }
        ~PursueSuccess() override;

        PathInfo pathInfo;
        eSoftLink<xEntity::eEntity> target;
        uint32_t reserved = 0;
    };

    // The base part, the approach, the target, the limit, the goal given
    // to the walk and the walk; not the offset.
    void CopyFrom(const Task& task) override;
    // A target is set.
    bool Validate() override;
    // Takes offset, approach and target from PursueStaticParams (none for
    // another kind); the limit starts unless the pursuit has none, which
    // also clears one left from before.
    void Setup(StaticParams* params, Success* success) override;
    // Walks to the goal; a unit that cannot is reported.
    void OnStart() override;
    // Failed without target, idle once the limit has passed, else the
    // walk's status after a walk anew when the goal has drifted.
    TaskStatus Update() override;
    // The walk is stopped with its movement.
    void OnAbort() override;
    // Offset, approach and target unset; the limit stays.
    void OnStop() override;

    // The point the pursuit is heading for now.
    Vec2 Goal() const;
    const Vec2& Position() const { return position_; }
    const Vec2& Delta() const { return delta_; }
    xEntity::eEntity* Target() const { return target_.Get(); }
    const Utility::QuantTimer& Limit() const { return limit_; }

protected:
    // "target", "delta", "point", "distance", "position", "limit_timer".
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // Walks to the goal afresh; false without a target.
    bool Replan();

    Vec2 delta_{0.0f, 0.0f};
    PathInfo pathInfo_;
    Utility::EntityLink target_;
    Vec2 position_{0.0f, 0.0f};
    Utility::QuantTimer limit_;
};

class GAME_API PursueTask_Registrator : public TaskRegistratorOf<PursueTask> {};

}  // namespace Game::AI
