#pragma once
// The monster heroes' target manager: fights and buffs rated by distance
// (D), danger (R) and loot (L), with the global HeroMonsterAllureFactors;
// the loot grows for targets of the classes in its relation map.
//
//     Game::AI::HeroMonsterTargetManager manager;
//     manager.owner = monster;
//     const float allure = manager.GetAllure(attackId, hero);   // D + R + L
#include "game/ai/ai_target_manager.h"
#include "game/ai/internal/ai_allure_terms.h"

namespace Game::AI {

class GAME_API HeroMonsterTargetManager : public TargetManager {
public:
    float GetAllure(const char* taskType, xEntity::eEntity* target) override;
    // "allurefactors" with "cl_dist", "cl_danger" (older keys skipped);
    // "relations".
    void Load(xIo::xSdl::eReader& reader) override;
    // "Allure factors" with the two, "Relations".
    void RIX_Handle() override;

    float cl_dist = 1.0f;
    float cl_danger = 1.0f;
    Allure::Relations relations;
};

}  // namespace Game::AI
