#pragma once
// A success record: the target a task chose for itself, or the one an
// order names, with its score. Concrete tasks derive their own records
// (the target and the path to it); a task's Setup takes one.
//
//     Game::AI::Success* best = manager.ChooseBestTask(choices, index);   // the caller owns it
//     if (best && best->score > 50.0f) ...
//     Game::AI::AttackEntitySuccess attack(100.0f, "AttackEntityTask", path, enemy);
#include <cstddef>

#include "base/string.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_task_name.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GAME_API Success {
public:
    Success() = default;
    Success(float score, TaskName taskName) : score(score), taskName(std::move(taskName)) {}
    virtual ~Success();
    // Records are made and dropped at every target choice: their blocks
    // are kept for the next ones (ai_success_blocks.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    float score = 0.0f;
    TaskName taskName;
};

// The record of a task that chose an entity to go to: the entity and the
// path to it. Each such task names its own kind of it.
class GAME_API TargetPathSuccess : public Success {
public:
    TargetPathSuccess() = default;
    TargetPathSuccess(float score, TaskName taskName, const PathInfo& path, xEntity::eEntity* target)
        : Success(score, std::move(taskName)), path(path), target(target)
    {
    }
    ~TargetPathSuccess() override;

    PathInfo path;
    Utility::EntityLink target;
};

// The attack task's target and the path to it.
class GAME_API AttackEntitySuccess : public TargetPathSuccess {
public:
    using TargetPathSuccess::TargetPathSuccess;
};

// The entity to protect.
class GAME_API ProtectEntitySuccess : public Success {
public:
    ProtectEntitySuccess() = default;
    ProtectEntitySuccess(float score, TaskName taskName, xEntity::eEntity* target)
        : Success(score, std::move(taskName)), target(target)
    {
    }
    ~ProtectEntitySuccess() override;

    Utility::EntityLink target;
};

// The building to shelter in.
class GAME_API GoSafetyBuildingSuccess : public Success {
public:
    GoSafetyBuildingSuccess() = default;
    GoSafetyBuildingSuccess(float score, TaskName taskName, xEntity::eEntity* building)
        : Success(score, std::move(taskName)), building(building)
    {
    }
    ~GoSafetyBuildingSuccess() override;

    eSoftLink<xEntity::eEntity> building;
};

// The building to repair.
class GAME_API RepairBuildingSuccess : public Success {
public:
    RepairBuildingSuccess() = default;
    RepairBuildingSuccess(float score, TaskName taskName, xEntity::eEntity* building)
        : Success(score, std::move(taskName)), building(building)
    {
    }
    ~RepairBuildingSuccess() override;

    eSoftLink<xEntity::eEntity> building;
};

}  // namespace Game::AI
