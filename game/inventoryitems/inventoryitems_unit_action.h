#pragma once
// One action of one unit: bound to its description in the actions database,
// with the unit's own state of it (the cool-down and the pets it summoned).
// Every constructor installs the tests by target group
//   0 never, 1 the actor itself, 2 an allied unit, 3 an allied building,
//   4 an enemy unit, 5 an enemy building
// ("same" and "ally" count as allied), and the hooks by action type that
// decide over each new hit record (a heal's hit heals by the full amount
// before defence).
//
//     Game::UnitActions::UnitAction action(db.Find(eTag("cleave")));
//     float score;
//     std::vector<xEntity::eEntity*> missiles;
//     if (action.CanUse(actor, target, score))
//         action.Execute(actor, target, missiles);   // hits applied or flying, mana spent, cool-down on
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/utility/utility_entity_link.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::UnitActions {

class ActionsDB;

class GAME_API UnitAction {
public:
    static constexpr uint32_t kMaxPets = 10;
    static constexpr int kTypes = 3;
    // A description's cost, cool-down or radius of at most this is none.
    static constexpr float kLeast = 0.000001f;
    using GroupTest = bool (*)(const UnitAction& action, const xEntity::eEntity* actor,
                               const xEntity::eEntity* target);
    // Whether to keep the new hit record, which the hook may change.
    using TypeHook = bool (*)(const UnitAction& action, HitInfo& hit);

    // No description: waits to be loaded.
    UnitAction();
    // Ready, no pets.
    explicit UnitAction(const ActionStaticData* description);
    // Description, cool-down and pets.
    UnitAction(const UnitAction& other);
    UnitAction& operator=(const UnitAction& other);
    virtual ~UnitAction();

    // The description; null for none (a stored action the database lacks).
    const ActionStaticData* Description() const { return data_; }
    // The description's name; without one reported "Static data not set"
    // and empty.
    const eTag& Name() const;
    // The description's values; without one "Static data not set" is
    // reported and the defaults answer.
    ActionSkill UsedSkill() const { return CheckedData().usedSkill; }
    ActionType Type() const { return CheckedData().type; }
    ActionAlignment Alignment() const { return CheckedData().alignment; }

    // Whether the action may be used on the target now, in this order: a
    // description (the score is -1 from here on), no cool-down, the mana,
    // the level, room for another pet, a heal's target hurt, no magic
    // blocker, a buff's target lacking one of its perks, a melee action
    // trimmed to reach within it (buildings exempt); then Score.
    bool CanUse(const xEntity::eEntity* actor, const xEntity::eEntity* target, float& score);
    // The filter and the target groups; with an RPG module on the actor the
    // score is its damage of the used skill times the skill factor and the
    // number of logic effects, half again for an area action.
    bool Score(const xEntity::eEntity* actor, const xEntity::eEntity* target, float& score) const;
    // One use: the hit records of the single target or of the area, the
    // weapon's enchants on a harmful use, applied at once (the summoned
    // units adopted as pets) or handed to missiles appended to the list;
    // the mana spent, the cool-down started. False only without actor,
    // target, inventory or description.
    bool Execute(xEntity::eEntity* actor, xEntity::eEntity* target, std::vector<xEntity::eEntity*>& missiles);
    // The records for the entities in order, at most 30: living ones that
    // pass the filter, each computed with the power and kept by the type's
    // hook. None when the action has no logic effects.
    void BuildHits(xEntity::eEntity* actor, const std::vector<xEntity::eEntity*>& entities, float power,
                   HitRecords& hits) const;
    // The entities an area use reaches, each once: the actor, the allied
    // units (its own kingdom first), the allied buildings, the enemy units,
    // the enemy buildings, as the groups are set, nearer to the centre than
    // the radius (units and buildings on the ground plane). The centre is the
    // target or the actor by location; nothing for an actor without kingdom.
    void CollectAreaTargets(xEntity::eEntity* actor, xEntity::eEntity* target, std::vector<xEntity::eEntity*>& out,
                            xEntity::eEntity*& centre) const;
    // Fewer live pets than the cap of every capped Summon effect.
    bool CanSummonMore() const;
    // For a description that takes its pets with it: notification 78 to each
    // live pet.
    void ReleasePets();
    // Whether the entity passes the description's class filter.
    bool PassesFilter(const xEntity::eEntity* entity) const;

    // Spawns guns missiles of the model at the actor's missile bones, the
    // fittest first and round again when the guns outnumber them; each
    // loses the flags "select", "zclip_visibility" and "crew" and, when it
    // has a missile extender, is set up towards the target with the hits
    // and the description's speed and appended to missiles. Nothing without
    // actor, target, guns or bones.
    void SpawnMissiles(xEntity::eEntity* actor, xEntity::eEntity* target, uint32_t guns, const HitRecords& hits,
                       const xEntity::xRaw::eId& model, std::vector<xEntity::eEntity*>& missiles) const;

    // The block "action": "name", "cool_down" (seconds left, when above
    // 1e-6) and, with live pets, "pets" (their count, then each one's id).
    void Store(xIo::xSdl::eWriter& writer) const;
    // One "action" block, ready and without pets first, bound to the
    // description named by "name" (none when the database lacks it); a
    // count of pets above 10 is reported and the first ten read. Gives the
    // name read.
    eTag Load(xIo::xSdl::eReader& reader, const ActionsDB& db);

    // The description's cool-down from now, its seconds as milliseconds truncated;
    // none for a cool-down of 0.
    void StartCooldown();
    // Whether the cool-down has not reached its end; one that has is cleared.
    bool IsCoolingDown();
    // Seconds to the end (negative once passed and not cleared); 0 for none.
    float CooldownLeft() const;
    // Game time in milliseconds before which it may not start; 0 for none.
    uint32_t CoolDownEnd() const { return coolDownEnd_; }
    void SetCoolDownEnd(uint32_t end) { coolDownEnd_ = end; }
    uint32_t PetCount() const { return petCount_; }
    // Null past the count.
    xEntity::eEntity* Pet(uint32_t index) const { return index < petCount_ ? PetAt(index).Get() : nullptr; }
    // Appends a pet; false when all slots are taken.
    bool AddPet(xEntity::eEntity* pet);

private:
    using PetLink = Utility::EntityLink;

    void InitTables();
    static bool NeverMatches(const UnitAction&, const xEntity::eEntity*, const xEntity::eEntity*);
    static bool IsSelf(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target);
    static bool IsAllyUnit(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target);
    static bool IsAllyBuilding(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target);
    static bool IsEnemyUnit(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target);
    static bool IsEnemyBuilding(const UnitAction&, const xEntity::eEntity* actor, const xEntity::eEntity* target);
    static bool KeepHit(const UnitAction&, HitInfo&);
    static bool MakeHeal(const UnitAction&, HitInfo& hit);
    bool HasMana(const xEntity::eEntity* actor) const;
    static bool TargetIsHurt(const xEntity::eEntity* target);
    // A buff's target lacks one of the perks its effects name.
    bool TargetLacksPerk(const xEntity::eEntity* target) const;
    bool WithinReach(const xEntity::eEntity* actor, const xEntity::eEntity* target) const;
    void AddWeaponEnchants(const StackArray<eTag, 5>& enchants, HitRecords& hits) const;
    // Drops the links of pets that are gone, keeping the order of the rest.
    void CompactPets();
    uint32_t LivePets() const;
    float CoolDownSeconds() const;

    const ActionStaticData& CheckedData() const;
    // The end that many seconds from now.
    void CoolDownFor(float seconds);
    PetLink& PetAt(uint32_t index) { return *std::launder(reinterpret_cast<PetLink*>(petRoom_) + index); }
    const PetLink& PetAt(uint32_t index) const
    {
        return *std::launder(reinterpret_cast<const PetLink*>(petRoom_) + index);
    }
    // Appends a slot linked to the pet; the count must be below kMaxPets.
    void PushPet(xEntity::eEntity* pet);
    // Takes the other's pets in place of its own.
    void CopyPets(const UnitAction& other);
    void ClearPets();

    GroupTest groupTests_[kActionTargetGroups];
    TypeHook typeHooks_[kTypes];
    const ActionStaticData* data_ = nullptr;
    uint32_t coolDownEnd_ = 0;
    uint32_t petCount_ = 0;
    // The pets' links: only the first petCount_ are made, so that an action
    // with few pets writes a line or two of its room, not all of it (a unit's
    // actions are made or copied on every load).
    alignas(PetLink) std::byte petRoom_[kMaxPets * sizeof(PetLink)];
};

}  // namespace Game::UnitActions
