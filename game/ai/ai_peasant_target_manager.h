#pragma once
// The peasants' target manager: buildings to repair, rated by how much of
// their brownie is missing (1000 for one the peasant is already inside),
// and the safety buildings by distance.
//
//     Game::AI::PeasantTargetManager manager;   // "building" 1.0
//     manager.owner = peasant;
//     const float allure = manager.GetAllure(repairId, building);
#include "game/ai/ai_target_manager.h"

namespace Game::AI {

class GAME_API PeasantTargetManager : public TargetManager {
public:
    static constexpr float kInsideRepair = 1000.0f;

    float GetAllure(const char* taskType, xEntity::eEntity* target) override;
    // "allurefactors" with "building" ("dist" skipped).
    void Load(xIo::xSdl::eReader& reader) override;
    // "Allure factors": "building".
    void RIX_Handle() override;

    float buildingFactor = 1.0f;
};

}  // namespace Game::AI
