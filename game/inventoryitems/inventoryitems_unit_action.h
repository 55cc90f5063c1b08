#pragma once
// One action of one unit: bound to its database record, with the unit's own
// state of it (the cool-down and the pets it summoned). The tests by target
// group are installed by every constructor; the groups are
//   0 the owner itself, 1 a fellow unit of its kingdom, 2 an allied unit,
//   3 an enemy unit, 4 a neutral unit, 5 a building of its kingdom,
//   6 an allied building, 7 an enemy building, 8 a neutral building,
// and a record's "targets" bits choose among them.
//
//     Game::UnitActions::UnitAction action(record);
//     float weight;
//     if (action.CanStart(owner, target, weight)) {
//         Game::HitRecords hits;
//         if (action.Apply(owner, target, hits))                    // cool-down from now
//             action.RunEvent(ActionRecord::OnApply, owner, target, *action.Record(), hits);
//     }
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_record.h"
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
    static constexpr int kGroups = 9;
    static constexpr uint32_t kMaxPets = 10;
    using GroupTest = bool (*)(const xEntity::eEntity* owner, const xEntity::eEntity* target);

    // No record: waits to be loaded.
    UnitAction();
    // No cool-down, no pets.
    explicit UnitAction(const ActionRecord* record);
    // Record, cool-down and pets.
    UnitAction(const UnitAction& other);
    UnitAction& operator=(const UnitAction& other);
    virtual ~UnitAction();

    // The record; null only before a load bound one.
    const ActionRecord* Record() const { return record_; }
    // The record's name; reported "Static data not set" and empty without one.
    const eTag& Name() const;

    // The weight is set to -1 first. False while cooling down (a cool-down
    // that ran out is cleared), when the owner lacks mana or level, all pet
    // slots are taken, or the target fails the groups or the range;
    // otherwise true with the weight of this use.
    bool CanStart(const xEntity::eEntity* owner, const xEntity::eEntity* target, float& weight);
    // The target-group tests and the weight alone.
    bool CanTarget(const xEntity::eEntity* owner, const xEntity::eEntity* target, float& weight) const;
    // The hit record of one use is appended, the mana spent and the
    // cool-down started; false (nothing spent) when the owner lacks the
    // mana, the target does not fit, or the use would deliver nothing.
    bool Apply(xEntity::eEntity* owner, xEntity::eEntity* target, HitRecords& effects);
    // Runs the record's event 1, 2 or 3: its entities are spawned (the
    // missiles among them set up towards the target) and, for an event
    // that applies, the effect list is applied.
    void RunEvent(int event, xEntity::eEntity* owner, xEntity::eEntity* target, const ActionRecord& record,
                  const HitRecords& effects);
    // The same, collecting the entities it spawned.
    void SpawnEventEntities(int event, xEntity::eEntity* owner, xEntity::eEntity* target,
                            const ActionRecord& record, const HitRecords& effects,
                            std::vector<xEntity::eEntity*>& spawned);
    // Spawns guns missiles of the model at the actor's missile bones, the
    // fittest first and round again when the guns outnumber them; each
    // loses the flags "select", "zclip_visibility" and "crew" and, when it
    // has a missile extender, is set up towards the target with the hits
    // and the record's speed and appended to missiles. Nothing without
    // actor, target, guns or bones.
    void SpawnMissiles(xEntity::eEntity* actor, xEntity::eEntity* target, uint32_t guns, const HitRecords& hits,
                       const xEntity::xRaw::eId& model, std::vector<xEntity::eEntity*>& missiles) const;
    // For a record that dismisses its pets: notification 78 to each.
    void OnRemove();

    // The block "action": "name", "cool_down" (seconds left, when above
    // 1e-6) and "pets" (count, then each pet's id).
    void Store(xIo::xSdl::eWriter& writer) const;
    // One "action" block, bound to the record named by "name" (none when
    // the database lacks it); gives the name read.
    eTag Load(xIo::xSdl::eReader& reader, const ActionsDB& db);

    // The record's cool-down from now, its seconds as milliseconds truncated;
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

    const ActionRecord& CheckedRecord() const;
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

    const ActionRecord* record_ = nullptr;
    uint32_t coolDownEnd_ = 0;
    uint32_t petCount_ = 0;
    // The pets' links: only the first petCount_ are made, so that an action
    // with few pets writes a line or two of its room, not all of it (a unit's
    // actions are made or copied on every load).
    alignas(PetLink) std::byte petRoom_[kMaxPets * sizeof(PetLink)];
};

}  // namespace Game::UnitActions
