#pragma once
// The RPG module of an entity: the parameters its level and perks give it.
// Its totals (EffectorParamsAccess) add the effector cash, the class
// bonuses and the unit type's row; it holds the perks applied (and
// whether entering a building ends each), its effector cash (dps and
// defence by combat kind, frequency and movement factors), and the stun, kicked and fearless counters that effects raise and lower.
//
//     rpg->ApplyPerk(eTag("haste"), true);
//     rpg->EndInBuildingEffects();   // haste is gone, the other perks stay
//     rpg->cash.SetDps(Game::kMeleeDamage, 12.0f, nullptr, false);
//     float reach = rpg->MeleeReach();   // the row's hand-to-hand distance
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "game/magic/magic_effect_set.h"
#include "game/magic/magic_effector_params.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class Level;

class GAME_API RPGModule : public xEntity::eExtender, public EffectorParamsAccess {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "rpgmodule"; }
    eResource* NewObject(unsigned long) const override { return new RPGModule; }

    // The unit's totals: the cash, the class bonuses and the type's row;
    // for a hero the row's health, mana and damage grow with the level.
    float GetStrength() const override;
    float GetAgility() const override;
    float GetIntellect() const override;
    float GetStamina() const override;
    float GetMaxHealth() const override;
    float GetMaxMana() const override;
    float GetMovement() const override;
    // Never below "vhMinDPS"; index 0 to 2.
    float GetDps(int32_t index) const override;
    // Never below 0; index 0 to 2.
    float GetDefence(int32_t index) const override;
    float GetFrequencyFactor() const override;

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

    // How close the unit fights, from its row: the reach it strikes from
    // and the limit it keeps, for blows and for shots, in world units.
    float MeleeReach() const { return Row().Distance.h2hDa; }
    float MeleeLimit() const { return Row().Distance.h2hDe; }
    float RangedReach() const { return Row().Distance.dstDa; }
    float RangedLimit() const { return Row().Distance.dstDe; }
    // How near a unit goes to what it acts on without attacking (a thief
    // to its victim): its melee reach.
    float ApproachDistance() const { return Row().Distance.h2hDa; }
    // The angle in radians from the unit's facing within which it strikes
    // (melee) or shoots (ranged) without turning first.
    float MeleeTurnTolerance() const { return Row().Angle.h2hDa; }
    float RangedTurnTolerance() const { return Row().Angle.dstDa; }
    // The two distances a hero goes looking for adventure; the search
    // walks the larger.
    float AdventureDistanceMin() const { return Row().minDistance; }
    float AdventureDistanceMax() const { return Row().maxDistance; }

    // Gives the module its type's row from the application's table at the
    // start of its stored block; a type without a row is reported and the
    // module answers from a constructed row.
    void Load(xIo::xSdl::eReader& reader) override;
    // After the base copy: the prototype's cash (both blocks), its row and
    // its three counts; the class bonuses are the new unit's own.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // Writes "effectorcash", "unitclassrandomization" (the bonuses against
    // a constructed row) and the three counts, each count only without a
    // prototype or when it differs from the prototype's.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // Reads one item of the stored form; "unitclass", "alleffects" and
    // unknown keys are skipped with their blocks.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The unit type's row, kept for the unit's life; null until loaded.
    const EffectorValues* row = nullptr;
    // The owner's Level extender, found on first need.
    mutable const Level* level = nullptr;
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

    std::vector<AppliedPerk> appliedPerks;
    // Above 0 the unit never takes flight (safety mode).
    int32_t safetyExemptions = 0;

private:
    struct Factors {
        float health;
        float damage;
    };
    // A hero's level factors of the row's health and mana and of its
    // damage; 1 and 1 for every other owner.
    Factors LevelFactors() const;
};

}  // namespace Game
