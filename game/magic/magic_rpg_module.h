#pragma once
// The RPG module of an entity: the parameters its level and perks give it.
// It holds the maxima of health and mana that the health and mana
// extenders read through EffectorParamsAccess, the perks applied (and
// whether entering a building ends each), the unit's reaches and limits of
// attack, its effector cash (dps and defence by combat kind, frequency and
// movement factors), its approach distance and turning tolerances, and
// the stun, kicked and fearless counters that effects raise and lower.
//
//     rpg->ApplyPerk(eTag("haste"), true);
//     rpg->EndInBuildingEffects();   // haste is gone, the other perks stay
//     rpg->cash.SetDps(Game::kMeleeDamage, 12.0f, nullptr, false);
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "game/magic/magic_effect_set.h"
#include "game/magic/magic_effector_params.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API RPGModule : public xEntity::eExtender, public EffectorParamsAccess {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "rpgmodule"; }
    eResource* NewObject(unsigned long) const override { return new RPGModule; }

    // The unit's totals. The maxima are the module's own for now; the other
    // values are the effector cash's.
    float GetStrength() const override { return cash.GetStrength(); }
    float GetAgility() const override { return cash.GetAgility(); }
    float GetIntellect() const override { return cash.GetIntellect(); }
    float GetStamina() const override { return cash.GetStamina(); }
    float GetMaxHealth() const override { return maxHealth; }
    float GetMaxMana() const override { return maxMana; }
    float GetMovement() const override { return cash.GetMovement(); }
    float GetDps(int32_t index) const override { return cash.GetDps(index); }
    float GetDefence(int32_t index) const override { return cash.GetDefence(index); }
    float GetFrequencyFactor() const override { return cash.GetFrequencyFactor(); }

    // A perk on the unit; isInBuildingTerminated ends it when the unit
    // enters a building.
    struct AppliedPerk {
        eTag name;
        bool isInBuildingTerminated = false;
        // What the perk does to the unit while it is on.
        EffectSet effects;
        bool operator==(const eTag& tag) const { return name == tag; }
    };

    // Applies the perk of the tag: records it in order and carries out its
    // effects on the unit.
    void ApplyPerk(const eTag& perk, bool isInBuildingTerminated = false)
    {
        ApplyPerk(perk, EffectSet(), isInBuildingTerminated);
    }
    void ApplyPerk(const eTag& perk, const EffectSet& effects, bool isInBuildingTerminated = false);
    // Takes the perk's first record away and undoes its effects; nothing
    // when it has none.
    void RemovePerk(const eTag& perk);
    // Ends and removes every perk that entering a building ends, keeping
    // the order of the others.
    void EndInBuildingEffects();

    // The entity's RPG module, or null.
    static RPGModule* Get(const xEntity::eEntity* entity);

    // Draws the hero's class bonuses from the generator in force, for
    // agility, strength, stamina and intellect in that order: each an
    // integer from -5 to 5, never below the integer part of 1 - the type's
    // value, so that a type attribute of at least 1 stays at least 1.
    void RandomizeClass();
    // The unit type's row of the RPG parameters table; a constructed row
    // until one is given.
    const EffectorValues& Row() const;

    // How close the unit fights: the reach it strikes from and the limit
    // it keeps, for blows and for shots, in world units.
    float meleeReach = 0.0f;
    float meleeLimit = 0.0f;
    float rangedReach = 0.0f;
    float rangedLimit = 0.0f;

    // How near a unit goes to what it acts on without attacking (a thief
    // to its victim), in world units.
    float approachDistance = 0.0f;
    // The angle in radians from the unit's facing within which it strikes
    // (melee) or shoots (ranged) without turning first.
    float meleeTurnTolerance = 0.5f;
    float rangedTurnTolerance = 0.5f;
    // The two distances a hero goes looking for adventure; the search
    // walks the larger.
    float adventureDistanceMin = 15.0f;
    float adventureDistanceMax = 15.0f;

    // The unit type's row, kept for the unit's life; null until loaded.
    const EffectorValues* row = nullptr;
    // The class bonuses: only the four attributes are used.
    EffectorValues classRandomization;
    // True until the class bonuses are drawn or loaded.
    bool randomizationPending = true;

    // What equipment and the perks' skill, resistance and speed effects add:
    // dps and defence by combat kind, the movement and frequency factors.
    EffectorParams cash;
    // Raised by each effect that stuns or petrifies, kicks, makes fearless;
    // lowered by its removal, never below 0.
    int32_t stunCount = 0;
    int32_t kickedCount = 0;
    int32_t fearlessCount = 0;

    float maxHealth = 100.0f;
    float maxMana = 100.0f;
    std::vector<AppliedPerk> appliedPerks;
    // Above 0 the unit never takes flight (safety mode).
    int32_t safetyExemptions = 0;
};

}  // namespace Game
