#pragma once
// The tax collectors' target manager: buildings to pay the taxes into or
// to collect them from, rated by distance against the money there, and
// the safety buildings by distance alone. A building the collector is
// already inside rates 10000 in place of its money.
//
//     Game::AI::TaxerTargetManager manager;      // "dist" and "taxes" 1.0
//     manager.owner = collector;
//     const float allure = manager.GetAllure(payDutyId, building);
#include "game/ai/ai_target_manager.h"

namespace Game::AI {

class GAME_API TaxerTargetManager : public TargetManager {
public:
    static constexpr float kInsideTax = 10000.0f;

    float GetAllure(const char* taskType, xEntity::eEntity* target) override;
    // "allurefactors" with "dist" and "taxes".
    void Load(xIo::xSdl::eReader& reader) override;
    // "Allure factors": "dist", "taxer".
    void RIX_Handle() override;

    float distFactor = 1.0f;
    float taxesFactor = 1.0f;
};

}  // namespace Game::AI
