#pragma once
// Turns the unit on the spot until it faces a point, with a path of its
// mover in the turning mode; the turning twin of the walk. Every start
// needs its own Setup, since every stop releases the path.
//
//     Game::AI::RotateStaticParams params;
//     params.target = enemyPosition;
//     turn.Setup(&params, nullptr);      // a path handle for the turn
//     holder.SetCurrentTask(&turn);      // working; done once it faces the point
#include <cstdint>

#include "game/ai/ai_static_params.h"
#include "game/ai/tasks/tasks_path_task_of.h"
#include "geometry/vec2.h"

namespace Game::AI {

// The point to face; built for one call, never stored.
class GAME_API RotateStaticParams : public TransientStaticParams {
public:
    Vec2 target{0.0f, 0.0f};
};

class GAME_API RotateTask : public PathTaskOf<RotateTask, RotateStaticParams> {
public:
    static const char kId[];
    static const char kNameKey[];

    // The base part and the point.
    void CopyFrom(const Task& task) override;
    // Working; the timer starts and the mover turns towards the point.
    void OnStart() override;
    // As a walk's path state; a released or unknown path is failed.
    TaskStatus Update() override;
    // The timer stops, the movement stops and the path is released.
    void OnAbort() override;
    // The point back to (0, 0).
    void OnStop() override;

    const Vec2& Target() const { return params_.target; }

protected:
    // "target", "path_handle".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;
};

class GAME_API RotateTask_Registrator : public TaskRegistratorOf<RotateTask> {};

}  // namespace Game::AI
