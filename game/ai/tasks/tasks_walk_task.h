#pragma once
// Walks the unit to a point on the ground along a path its mover plans, and
// ends when the mover reports arrival (done) or gives up (failed). Most
// tasks embed one as their sub-task: they fill WalkStaticParams, Setup the
// walk with them (which makes sure a path handle exists) and make it their
// current task.
//
//     Game::AI::WalkStaticParams params;
//     params.target = goal;                  // distance -1: to the point itself
//     walk.Setup(&params, nullptr);
//     holder.SetCurrentTask(&walk);          // orders the mover
//     walk.Update();                         // working, done or failed
#include <cstdint>

#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "geometry/vec2.h"

namespace Game::AI {

class eIMover;

// Where to walk; built for one call, never stored.
class GAME_API WalkStaticParams : public TransientStaticParams {
public:
    Vec2 target{0.0f, 0.0f};
    // Above 0.1 the walk ends that close to the target; -1 for none.
    float distance = -1.0f;
    // Whether stopping the walk stops the movement and releases the path.
    bool isStopping = true;
};

class GAME_API WalkTask : public TaskOf<WalkTask, WalkStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];
    // Handle values that never name a live path: none made yet, released.
    static constexpr uint32_t kNoHandle = 0x10001000u;
    static constexpr uint32_t kReleased = 0x20002000u;

    // Only an idle walk may start.
    bool Validate() override;
    // Takes the parameters; makes a path handle when the mover knows none
    // of this walk.
    void Setup(StaticParams* params, Success* success) override;
    // Working; the mover plans to the target and moves.
    void OnStart() override;
    // The mover's path state: no way found is failed (whatever else the
    // mover says), arrived is done, given up is failed, anything else
    // working.
    TaskStatus Update() override;
    // With isStopping: the movement stops and the path is released.
    void OnStop() override;

    const Vec2& Target() const { return params_.target; }
    float Distance() const { return params_.distance; }
    uint32_t PathHandle() const { return pathHandle_; }

protected:
    // True: the unit decides again at once when it has got there.
    bool ForcesThinkAtEnd() const override { return true; }
    // "target", "distance", "is_stopping", "path_handle".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    bool LiveHandle(eIMover& mover) const;

    uint32_t pathHandle_ = kNoHandle;
};

class GAME_API WalkTask_Registrator : public TaskRegistratorOf<WalkTask> {};

}  // namespace Game::AI
