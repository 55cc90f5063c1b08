#pragma once
// The record of a task that chose a building to take its unit into: the
// rating, the task's name and the building. Each such task names its own
// kind of it.
//
//     class PayDutySuccess : public BuildingSuccess { using BuildingSuccess::BuildingSuccess; };
#include "game/ai/ai_success.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace Game::AI {

class GAME_API BuildingSuccess : public Success {
public:
    BuildingSuccess() = default;
    BuildingSuccess(float score, TaskName taskName, xEntity::eEntity* building)
        : Success(score, std::move(taskName)), building(building)
    {
    }
    ~BuildingSuccess() override;

    eSoftLink<xEntity::eEntity> building;
};

}  // namespace Game::AI
