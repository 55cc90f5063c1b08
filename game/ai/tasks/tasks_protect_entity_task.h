#pragma once
// Keeps near an entity: the unit stands at a follow spot beside it and
// walks there again whenever the spot is kDeltaDistance or more away (a
// walk under way is turned to the new spot when the entity has moved that
// far). The task is done when the entity is gone or dead. The entity, the
// radii and the spot's offset are stored, so that a reload follows on.
//
//     Game::AI::ProtectEntitySuccess follow(0.0f, "ProtectEntityTask", leader);
//     Game::AI::ProtectEntityStaticParams radii(r, 1.2f * r, -1.0f);
//     task->Setup(&radii, &follow);
//     behaviour.StartTask(task);       // {base ...}{walk_task {...}}{target 1a}{params {...}}{delta 1 0}
#include "game/ai/ai_success.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_walking_task_of.h"

namespace Game::AI {

class GAME_API ProtectEntityTask
    : public WalkingTaskOf<ProtectEntityTask, ProtectEntityStaticParams, ProtectEntitySuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    // How far the follow spot may be before the unit walks to it again.
    static constexpr float kDeltaDistance = 5.0f;

    // A new spot, then the first walk when the unit is far from it.
    void OnStart() override;
    // Done without the entity; otherwise the walk, then the follow.
    TaskStatus Update() override;

    // The entity kept near, or null.
    xEntity::eEntity* Target() const;
    // The follow spot's offset from the entity; zero until the first walk.
    const Vec2& Delta() const { return delta_; }

protected:
    // At the spot or no way there: the unit waits for the next update.
    void OnWalkEnd(TaskStatus walked) override;
    // "target", "params" and "delta".
    bool LoadOwnKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreOwnKeys(xIo::xSdl::eWriter& writer) const override;

private:
    void Follow(const xEntity::eEntity& target);

    Vec2 delta_{0.0f, 0.0f};
};

class GAME_API ProtectEntityTask_Registrator : public TaskRegistratorOf<ProtectEntityTask> {};

}  // namespace Game::AI
