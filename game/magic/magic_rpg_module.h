#pragma once
// The RPG module of an entity: the parameters its level and perks give it.
// This first slice holds the maxima of health and mana that the health and
// mana extenders read through EffectorParamsAccess, the perks applied (and
// whether entering a building ends each), and the unit's reaches and
// limits of attack.
//
//     rpg->ApplyPerk(eTag("haste"), true);
//     rpg->EndInBuildingEffects();   // haste is gone, the other perks stay
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API EffectorParamsAccess {
public:
    virtual ~EffectorParamsAccess();
    virtual float MaxHealth() const = 0;
    virtual float MaxMana() const = 0;
};

class GAME_API RPGModule : public xEntity::eExtender, public EffectorParamsAccess {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "rpg_module"; }
    eResource* NewObject(unsigned long) const override { return new RPGModule; }

    float MaxHealth() const override { return maxHealth; }
    float MaxMana() const override { return maxMana; }

    // A perk on the unit; isInBuildingTerminated ends it when the unit
    // enters a building.
    struct AppliedPerk {
        eTag name;
        bool isInBuildingTerminated = false;
        bool operator==(const eTag& tag) const { return name == tag; }
    };

    // Applies the perk of the tag; this slice records it in order.
    void ApplyPerk(const eTag& perk, bool isInBuildingTerminated = false)
    {
        appliedPerks.push_back({perk, isInBuildingTerminated});
    }
    // Takes the perk's first record away; nothing when it has none.
    void RemovePerk(const eTag& perk)
    {
        for (auto it = appliedPerks.begin(); it != appliedPerks.end(); ++it)
            if (it->name == perk) {
                appliedPerks.erase(it);
                return;
            }
    }
    // Ends and removes every perk that entering a building ends, keeping
    // the order of the others.
    void EndInBuildingEffects();

    // The entity's RPG module, or null.
    static RPGModule* Get(const xEntity::eEntity* entity);

    // How close the unit fights: the reach it strikes from and the limit
    // it keeps, for blows and for shots, in world units.
    float meleeReach = 0.0f;
    float meleeLimit = 0.0f;
    float rangedReach = 0.0f;
    float rangedLimit = 0.0f;

    float maxHealth = 100.0f;
    float maxMana = 100.0f;
    std::vector<AppliedPerk> appliedPerks;
    // Above 0 the unit never takes flight (safety mode).
    int32_t safetyExemptions = 0;
    // The angle off its facing (radians) within which the unit acts.
    float meleeTurnTolerance = 0.3f, rangedTurnTolerance = 0.3f;
};

}  // namespace Game
