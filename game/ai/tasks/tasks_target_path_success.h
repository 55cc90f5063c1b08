#pragma once
// The record of a task that chose an entity to go to: the rating, the
// task's name, the path and the entity. Each such task names its own kind
// of it.
//
//     class TheftSuccess : public TargetPathSuccess { using TargetPathSuccess::TargetPathSuccess; };
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_success.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace Game::AI {

class GAME_API TargetPathSuccess : public Success {
public:
    TargetPathSuccess() = default;
    TargetPathSuccess(float score, string taskName, const PathInfo& path, xEntity::eEntity* target)
        : Success(score, std::move(taskName)), path(path), target(target)
    {
    }
    ~TargetPathSuccess() override;

    PathInfo path;
    eSoftLink<xEntity::eEntity> target;
};

}  // namespace Game::AI
