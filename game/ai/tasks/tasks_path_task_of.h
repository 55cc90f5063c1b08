#pragma once
// What the walk and the turn share: one path handle of the unit's mover,
// made by Setup when the mover knows none of the task, and a timer of the
// scene's timer storage that polls the path at every pass and asks the
// living unit's behaviour to think at once when the path has ended. A
// task loaded active polls again; a destroyed one gives a live path back.
//
//     class WalkTask : public PathTaskOf<WalkTask, WalkStaticParams> { ... };
//     StartPolling();      // in OnStart, before the mover is ordered
//     ReleaseHandle();     // timer, movement and path stopped
#include <cstdint>

#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_timer.h"

namespace Game::AI {

class eIMover;

// The timer interval of the walking and turning tasks: below a
// millisecond, so the timer is called at every pass of the storage.
inline constexpr float kEveryPass = 1.1920929e-07f;
// Handle values that never name a live path: none made yet, released by a
// stop, released by the destructor.
inline constexpr uint32_t kNoPathHandle = 0x10001000u;
inline constexpr uint32_t kReleasedPathHandle = 0x20002000u;
inline constexpr uint32_t kDestroyedPathHandle = 0x30003000u;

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
// The unit's mover's new handle when the handle names none of its live
// paths; else the handle.
GAME_API uint32_t EnsurePath(xEntity::eEntity* unit, uint32_t pathHandle);
// Stops the movement and releases the path when it is live (the mover
// looked up unchecked); the released marker.
GAME_API uint32_t FreePath(xEntity::eEntity* unit, uint32_t pathHandle, bool stop, uint32_t marker);

template <class C, class Params>
class PathTaskOf : public TaskOf<C, Params>, private Utility::OnTimerWork {
public:
    PathTaskOf() = default;
    // A live path is given back.
    ~PathTaskOf() override
    {
        if (this->Owner())
            pathHandle_ = FreePath(this->Owner(), pathHandle_, false, kDestroyedPathHandle);
        timer_.Stop();
    }

    // Only an idle task may start.
    bool Validate() override { return this->Status() == TaskStatus::Idle; }
    // Takes the parameters; makes a path handle when the mover knows none
    // of this task.
    void Setup(StaticParams* params, Success* success) override
    {
        TaskOf<C, Params>::Setup(params, success);
        pathHandle_ = EnsurePath(this->Owner(), pathHandle_);
    }
    // As the base; a task loaded active polls its path again.
    void Load(xIo::xSdl::eReader& reader) override
    {
        TaskOf<C, Params>::Load(reader);
        if (this->IsActive())
            StartPolling();
    }

    uint32_t PathHandle() const { return pathHandle_; }
    bool Polling() const { return timer_.IsRegistered(); }

protected:
    void StartPolling() { StartTimer(kEveryPass, timer_); }
    // The timer stops, the movement stops and the path is released.
    void ReleaseHandle()
    {
        timer_.Stop();
        pathHandle_ = FreePath(this->Owner(), pathHandle_, true, kReleasedPathHandle);
    }

    uint32_t pathHandle_ = kNoPathHandle;

private:
    void OnTimer(void*) override { ThinkWhenPathEnds(this->Owner(), pathHandle_); }

    Utility::TimerSealed timer_;
};

}  // namespace Game::AI
