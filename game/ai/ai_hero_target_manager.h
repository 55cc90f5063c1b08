#pragma once
// The heroes' target manager: quests, fights, loot, theft, shops and
// healing rated by terms of distance (D), danger (R), loot (L), theft (T),
// the flags' rewards (A, P, E) and the health missing (H), each weighed by
// the global HeroAllureFactors and this class's own factors; loot and
// theft grow further for targets of the classes in their relation maps.
//
//     Game::AI::HeroTargetManager manager;
//     manager.owner = hero;
//     const float allure = manager.GetAllure(attackId, monster);   // D + R + L
#include <array>

#include "game/ai/ai_target_manager.h"
#include "game/ai/internal/ai_allure_terms.h"

namespace Game::Flags {
struct Reward;
}

namespace Game::AI {

class GAME_API HeroTargetManager : public TargetManager {
public:
    static constexpr int kMaxTakersDivisor = 20;

    float GetAllure(const char* taskType, xEntity::eEntity* target) override;
    // "allurefactors" with the nine class factors (older keys skipped),
    // "loot_relations" and "theft_relations"; "relations" skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    // "Allure factors" with the nine, "Loot relations", "Theft relations".
    void RIX_Handle() override;

    // A reward's worth to the owner: the reward truncated, divided by
    // (capped level + 5) × min(takers + 1, 20).
    float FlagValue(float reward, size_t takers) const;

    float cl_dist = 1.0f;
    float cl_danger = 1.0f;
    float cl_flag_attack = 1.0f;
    float cl_flag_protect = 1.0f;
    float cl_flag_explore = 1.0f;
    float cl_loot = 1.0f;
    float cl_theft = 1.0f;
    float cl_building = 1.0f;
    float cl_research = 1.0f;
    Allure::Relations lootRelations;
    Allure::Relations theftRelations;

private:
    using Factors = std::array<Allure::Factor, 9>;
    // The nine class factors under their keys, in their order.
    Factors ClassFactors();
    float Distance(const xEntity::eEntity* target) const;
    float Danger(const xEntity::eEntity* target, int level) const;
    float Loot(const xEntity::eEntity* target, int level) const;
    float Theft(const xEntity::eEntity* target, float loot) const;
    // A (attack) or P (protect): the order flag's record for the owner's
    // kingdom; E: the explore flag's reward.
    float OrderFlag(const xEntity::eEntity* target, bool attack) const;
    float ExploreFlag(const xEntity::eEntity* target) const;
    float Heal(const xEntity::eEntity* target) const;
};

}  // namespace Game::AI
