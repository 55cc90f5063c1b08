#pragma once
// Walks the unit to a point on the ground along a path its mover plans, and
// ends when the mover reports arrival (done) or gives up (failed). Most
// tasks embed one as their sub-task: they fill WalkStaticParams, Setup the
// walk with them (which makes sure a path handle exists) and make it their
// current task. While it runs, its timer polls the path (tasks_path_task_of).
//
//     Game::AI::WalkStaticParams params;
//     params.target = goal;                  // distance -1: to the point itself
//     walk.Setup(&params, nullptr);
//     holder.SetCurrentTask(&walk);          // orders the mover
//     walk.Update();                         // working, done or failed
#include <cstdint>

#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_path_task_of.h"
#include "geometry/vec2.h"

namespace Game::AI {

// Where to walk; built for one call, never stored.
class GAME_API WalkStaticParams : public TransientStaticParams {
public:
    Vec2 target{0.0f, 0.0f};
    // Above 0.1 the walk ends that close to the target; -1 for none.
    float distance = -1.0f;
    // Whether stopping the walk stops the movement and releases the path.
    bool isStopping = true;
};

class GAME_API WalkTask : public PathTaskOf<WalkTask, WalkStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
    // Handle values that never name a live path: none made yet, released
    // by a stop, released by the destructor.
    static constexpr uint32_t kNoHandle = kNoPathHandle;
    static constexpr uint32_t kReleased = kReleasedPathHandle;
    static constexpr uint32_t kDestroyed = kDestroyedPathHandle;

    // Working; the timer starts, the mover plans to the target and moves.
    void OnStart() override;
    // The mover's path state: no way found is failed (whatever else the
    // mover says), arrived is done, given up is failed, anything else
    // working.
    TaskStatus Update() override;
    // With isStopping: the timer stops, the movement stops and the path is
    // released. Without, the unit walks on along its path.
    void OnAbort() override;
    // Back to the unset parameters; the path handle is kept.
    void OnStop() override;

    const Vec2& Target() const { return params_.target; }
    float Distance() const { return params_.distance; }
    bool IsStopping() const { return params_.isStopping; }
    // The enclosing task's say over the next stop.
    void SetStopping(bool stopping) { params_.isStopping = stopping; }

protected:
    // "target", "distance", "is_stopping", "path_handle".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
};

class GAME_API WalkTask_Registrator : public TaskRegistratorOf<WalkTask> {};

}  // namespace Game::AI
