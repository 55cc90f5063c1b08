#pragma once
// Walks the unit to a point on the ground along a path its mover plans, and
// ends when the mover reports arrival (done) or gives up (failed). Most
// tasks embed one as their sub-task: they fill WalkStaticParams, Setup the
// walk with them (which makes sure a path handle exists) and make it their
// current task. While it runs, a timer of the scene's timer storage polls
// the path at every pass and asks the living unit's behaviour to think at
// once when the path has ended.
//
//     Game::AI::WalkStaticParams params;
//     params.target = goal;                  // distance -1: to the point itself
//     walk.Setup(&params, nullptr);
//     holder.SetCurrentTask(&walk);          // orders the mover
//     walk.Update();                         // working, done or failed
#include <cstdint>

#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_timer.h"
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

// The timer interval of the walking and turning tasks: below a
// millisecond, so the timer is called at every pass of the storage.
inline constexpr float kEveryPass = 1.1920929e-07f;

// Whether the path state says the path has ended: not found, reached or
// given up.
GAME_API bool PathEnded(uint32_t state);
// A living unit (one whose death says so) whose path has ended asks its
// behaviour to think at once.
GAME_API void ThinkWhenPathEnds(xEntity::eEntity* unit, uint32_t pathHandle);
// Whether the handle names a live path of the mover (no marker value does).
GAME_API bool IsLivePath(eIMover& mover, uint32_t pathHandle);
// The status of a path: no way found is failed (whatever else the mover
// says), arrived is done, given up is failed, anything else working; a
// handle that names no live path (or no mover) is failed.
GAME_API TaskStatus PathStatus(xEntity::eEntity* unit, uint32_t pathHandle);

class GAME_API WalkTask : public TaskOf<WalkTask, WalkStaticParams>, private Utility::OnTimerWork {
public:
    static const char kId[];
    static const char kNameKey[];
    // Handle values that never name a live path: none made yet, released
    // by a stop, released by the destructor.
    static constexpr uint32_t kNoHandle = 0x10001000u;
    static constexpr uint32_t kReleased = 0x20002000u;
    static constexpr uint32_t kDestroyed = 0x30003000u;

    WalkTask() = default;
    // A live path is released.
    ~WalkTask() override;

    // Only an idle walk may start.
    bool Validate() override;
    // Takes the parameters; makes a path handle when the mover knows none
    // of this walk.
    void Setup(StaticParams* params, Success* success) override;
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
    // As the base; a walk loaded active polls its path again.
    void Load(xIo::xSdl::eReader& reader) override;

    const Vec2& Target() const { return params_.target; }
    float Distance() const { return params_.distance; }
    bool IsStopping() const { return params_.isStopping; }
    // The enclosing task's say over the next stop.
    void SetStopping(bool stopping) { params_.isStopping = stopping; }
    uint32_t PathHandle() const { return pathHandle_; }
    bool Polling() const { return timer_.IsRunning(); }

protected:
    // "target", "distance", "is_stopping", "path_handle".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    void OnTimer(Utility::TimerSealed& timer) override;

    Utility::TimerSealed timer_;
    uint32_t pathHandle_ = kNoHandle;
};

class GAME_API WalkTask_Registrator : public TaskRegistratorOf<WalkTask> {};

}  // namespace Game::AI
