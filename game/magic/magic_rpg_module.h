#pragma once
// The RPG module of a unit (entity extender "rpgmodule"): how strong the
// unit is now. Its totals (EffectorParamsAccess) add the effector cash
// (equipment and the perks' skills, resistances and speed), the class
// bonuses and the unit type's row, a hero's row growing with its level.
// It owns the unit's perk instances, applies and removes their effects,
// keeps the counts they raise, and tells the owner's extenders the new
// totals when an item changes the cash.
//
//     rpg->ApplyPerk(eTag("haste"), nullptr);   // effects on, timers running
//     rpg->DropBuildingTerminatedPerks();        // the unit entered a building: haste is gone
//     rpg->CanBeKnockedBack();                   // false under "imunity2knockback"
//     float reach = rpg->MeleeReach();           // the row's hand-to-hand distance
#include <cstddef>
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "game/magic/magic_effector_change_event.h"
#include "game/magic/magic_effector_params.h"
#include "game/magic/magic_perk_instance_list.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class Level;
struct PerkEffectContext;
namespace UnitActions {
struct ActionStaticData;
}

class GAME_API RPGModule : public xEntity::eExtender,
                           public EffectorParamsAccess,
                           public eEventable,
                           public PerkInstanceCallback {
public:
    RPGModule();
    // Both perk lists deleted, then the cash.
    ~RPGModule() override;
    RPGModule(const RPGModule&) = delete;
    RPGModule& operator=(const RPGModule&) = delete;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "rpgmodule"; }
    const char* FullName() const override { return "rpgmodule"; }
    eResource* NewObject(unsigned long) const override { return new RPGModule; }
    // Registers NC_Rix, NC_Quant (off), 79, 76 and NC_Spawn in that order.
    // Spawn: a hero draws its class bonuses (then 53 with its level) and
    // the base speed is read; quant: the pending effects, the death wipe,
    // the deferred deletes; 79 and 76: quant updates on.
    void OnNotify(xEntity::eNotify& notify) override;
    // The item events: AddChange of each one's payload.
    void HandleEvent(eEvent& event) override;
    // A change of the effector values (an EffectorChangeEvent's id,
    // payload and combat kind) taken into the cash; for a value the cash
    // has, the owner's extenders that hear them are told the new totals.
    void AddChange(uint32_t event, float value, int32_t index);
    // AddChange of each change in order (an item's values, which come
    // together). While none of the owner's extenders hears a notice of the
    // totals, no total is worked out for one.
    void AddChanges(const EffectorChange* changes, size_t count);
    // "Perks", "unitClass", "cash", and the functions "apply perk",
    // "remove perk", "has effect".
    void RIX_Handle() override;

    // The unit's totals: the cash, the class bonuses and the type's row;
    // for a hero the row's health, mana and damage grow with the level
    // (defined inline, internal/magic_rpg_module_totals.h).
    float GetStrength() const final;
    float GetAgility() const final;
    float GetIntellect() const final;
    float GetStamina() const final;
    float GetMaxHealth() const final;
    float GetMaxMana() const final;
    float GetMovement() const final;
    // Never below "vhMinDPS"; index 0 to 2.
    float GetDps(int32_t index) const final;
    // Never below 0; index 0 to 2.
    float GetDefence(int32_t index) const final;
    float GetFrequencyFactor() const final;

    // A perk on the unit: one already on only has its remove timer
    // restarted; a new one is stripped by the immunities of those on, then
    // dropped when inert, applied and dropped again when instant (live time
    // 0), applied and kept otherwise. The taunter is whom a "taunted"
    // effect turns the unit on.
    void ApplyPerk(const eTag& perk, xEntity::eEntity* taunter = nullptr);
    // The perk's instance taken off; nothing when it has none.
    void RemovePerk(const eTag& perk);
    // The instance at the place stopped, parked for deletion at the next
    // quant, and its effects removed; nothing for a place past the list.
    void RemoveInstanceAt(size_t place);
    bool HasPerk(const eTag& perk) const;
    // A fresh instance of the perk, after the immunities of every perk on
    // the unit, would keep an effect other than "fx" and "tagname"; false
    // without the scene's shared perk instance.
    bool CanBeAffectedBy(const eTag& perk) const;
    // Of the perks "test_knockback" and "test_taunt".
    bool CanBeKnockedBack() const;
    bool CanBeTaunted() const;
    // A magic blocker is on and the action costs mana.
    bool IsMagicBlocked(const UnitActions::ActionStaticData& action) const;
    bool IsMagicBlocked(float manaCost) const;
    bool IsFearless() const { return fearlessCount > 0; }
    // The unit entered a building: every perk that ends there is removed
    // and deleted at once, the others keep their order.
    void DropBuildingTerminatedPerks();
    // The owner's Health extender takes GetMaxHealth; nothing for a
    // building or an owner without one.
    void UpdateMaxHealth();
    // The params reset, then the perk's effects applied to them alone
    // (nothing more without the scene's shared perk instance).
    static void PreviewPerk(EffectorParams& params, const eTag& perk);

    // The perk's timers: expiry removes the instance, a period applies its
    // effects again.
    void OnPerkExpired(PerkInstance& instance) override;
    void OnPerkReactivate(PerkInstance& instance) override;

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
    // After the base copy: the prototype's cash (both blocks), its row, its
    // pending flag and three counts, and its perks anew (default states
    // from a raw prototype); the class bonuses are the new unit's own.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // Writes "effectorcash", "unitclassrandomization" (the bonuses against
    // a constructed row), "perks" when the list differs from the
    // prototype's, and the three counts, each only without a prototype or
    // when it differs from the prototype's.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // Reads one item of the stored form; "unitclass", "alleffects" and
    // unknown keys are skipped with their blocks. A raw owner's timers stop
    // at the block's end.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // What equipment and the perks' skill, resistance and speed effects add:
    // dps and defence by combat kind, the movement and frequency factors.
    EffectorParams cash;
    // The unit type's row, kept for the unit's life; null until loaded.
    const EffectorValues* row = nullptr;
    // The class bonuses: only the four attributes are used.
    EffectorValues classRandomization;
    // The owner's Level extender, found on first need.
    mutable const Level* level = nullptr;
    // The owner's walking speed, read at spawn.
    float baseSpeed = 1.0f;
    // The perks on the unit, and those removed and waiting for the next
    // quant (one may be inside its own timer call).
    PerkList perks;
    PerkList pendingDeletion;
    // Until the cash is loaded or the perks' effects applied once.
    bool effectsPending = true;
    // Active "kicked"; active "petrify" and "stun"; active "fearless".
    int32_t magicBlockers = 0;
    int32_t aiLocks = 0;
    int32_t fearlessCount = 0;
    // True until the class bonuses are drawn or loaded.
    bool randomizationPending = true;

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
    // LevelFactors of a module with an owner; out of line and marked cold,
    // so that the totals' callers keep their values in registers.
    [[gnu::cold]] Factors OwnerLevelFactors() const;
    // The row of a module that has none of its type.
    static const EffectorValues constructedRow_;
    PerkEffectContext Context(xEntity::eEntity* taunter);
    // Quant updates on or off, touched only on a change.
    void SetQuantUse(bool on);
    void OnSpawn();
    void OnQuant();
    // The effects of the perks held while they were pending (copied from a
    // prototype), applied once.
    void ApplyPendingEffects();
    // Every instance of both lists deleted, the timers stopped first.
    void DeleteAll();
    // The notifications of the changed totals of an item event.
    void TellChange(uint32_t event, int32_t index);

    bool quantOn_ = false;
};

}  // namespace Game

#include "game/magic/internal/magic_rpg_module_totals.h"
