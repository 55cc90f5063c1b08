#pragma once
// The kingdoms' flags. A fear flag marks danger for its own kingdom: at
// each update of the safety field (its 7000206), while its kingdom exists,
// it writes its (negative) power into that kingdom's grid around itself,
// in its turn among the field's writers. Order and
// explore flags hold rewards and the heroes that took them.
//
//     Game::Flags::FearFlag fear(north, Vec3(10, 20, 0), 15.0f, -4.0f);
#include <memory>
#include <vector>

#include "game/ai/ai_safety_source.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_flag_order.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "scene/scene/scene_extender.h"

namespace Game::Flags {

class GAME_API FearFlag : public xScene::eEventable {
public:
    // Joins the current scene's safety field; a positive power is taken
    // as its danger, negated.
    FearFlag(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float power);
    // 7000206: writes.
    void HandleEvent(eEvent& event) override;

    KingdomDescriptor kingdom;
    Vec3 position;
    float radius;
    float power;

private:
    SafetySourceLink link_;
};

// A reward offered by a flag, and the heroes that took it.
struct GAME_API Reward {
    // Appends the hero once; false when it took the reward already.
    bool Take(xEntity::eEntity* hero);

    KingdomDescriptor kingdom;
    float reward = 0.0f;
    Utility::EntitySmartVector heroes;
};

class GAME_API OrderFlag {
public:
    // The reward of the kingdom; made on first use.
    Reward& AttackReward(const KingdomDescriptor& kingdom) { return Find(attack_, kingdom); }
    Reward& ProtectReward(const KingdomDescriptor& kingdom) { return Find(protect_, kingdom); }
    // The kingdom's record, or null; none is made.
    const Reward* FindAttackReward(const KingdomDescriptor& kingdom) const { return Lookup(attack_, kingdom); }
    const Reward* FindProtectReward(const KingdomDescriptor& kingdom) const { return Lookup(protect_, kingdom); }
    // A flagged caravan paid in: the protect rewards are handed out (the
    // records, in kingdom order) and emptied.
    std::vector<Reward> SettleProtectRewards();

    // The orders kingdoms placed on the flag, each with its performers.
    std::vector<std::unique_ptr<Order>> orders;
    // The same orders by their kind for the kingdom that placed them, in
    // the order placed (not owned: each lives in orders).
    std::vector<Order*> attackOrders;
    std::vector<Order*> protectOrders;

private:
    static Reward& Find(std::vector<Reward>& rewards, const KingdomDescriptor& kingdom);
    static const Reward* Lookup(const std::vector<Reward>& rewards, const KingdomDescriptor& kingdom);

    std::vector<Reward> attack_;
    std::vector<Reward> protect_;
};

struct GAME_API ExploreFlag {
    float reward = 0.0f;
    Utility::EntitySmartVector heroes;
};

}  // namespace Game::Flags
