#pragma once
// A hit record: what one blow or shot of an attacker does to its target.
// It carries a copy of the action's logic effects (at most 8) with the
// figures of the blow for this pair: the damage after the target's defence
// (negative heals), the damage before it, the experience the attacker earns
// and the skill that produced it. A unit action applies its records at
// once or hands them to its missiles; a knockback keeps one and applies the
// rest of it when the flight ends. The logic effects' appliers apply them
// (ActionLogicEffectsApplier); ApplyHitToTarget applies the damage alone.
//
//     Game::HitInfo hit;
//     hit.archer = attacker;
//     hit.target = victim;
//     hit.targetDamage = 25.0f;
//     hit.effects.TryPushBack({eTag(), 0.0f, 0, false, LogicEffectKind::Damage});
//     ActionLogicEffectsApplier::ApplyHit(hit, summons);   // true: something took effect
#include <cstdint>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/utility/utility_entity_link.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

struct GAME_API HitInfo {
    static constexpr size_t kMaxEffects = 8;
    // A damage of less than this, either way, is no damage.
    static constexpr float kLeastDamage = 0.00001f;

    StackArray<UnitActions::ActionLogicEffect, kMaxEffects> effects;
    Utility::EntityLink archer;
    Utility::EntityLink target;
    float attackerExperience = 0.0f;
    float targetDamage = 0.0f;
    float targetDamageWithoutDefence = 0.0f;
    // The skill that produced the damage: 0 melee, 1 missile, 2 magic.
    int32_t damageKind = 0;

    // The members as given above, the rest of the record left unwritten: a
    // use makes up to 30 in a row.
    HitInfo() {}

    // The first effect of the kind, or null.
    const UnitActions::ActionLogicEffect* Find(UnitActions::LogicEffectKind kind) const;
    // Removes the first effect of the kind, moving the last one into its
    // place; false when there is none.
    bool RemoveFirst(UnitActions::LogicEffectKind kind);

    // "archer" and "target" (hexadecimal ids, each only when set),
    // "attacker_experience", "target_damage", "target_damage_without_defence"
    // and the block "logic_effects" with one block "effect" per effect: its
    // "type", "damage" (the value), "add" (the tag) and "cap" (the count).
    // The effect's flag and the skill are not kept.
    void Store(xIo::xSdl::eWriter& writer) const;
    // The keys above in any order, others skipped; an effect past 8 is
    // reported and dropped, a "type" of 10 or more reads as 0 (nothing).
    void Load(xIo::xSdl::eReader& reader);
};

// The records of one use of an action, or those a missile carries.
inline constexpr size_t kMaxHitRecords = 30;
using HitRecords = StackArray<HitInfo, kMaxHitRecords>;
// The units one application of hit records summoned, for its caller to adopt.
using SummonList = StackArray<xEntity::eEntity*, 3>;

// The record's damage to its target: false for no target, a damage below
// kLeastDamage either way, a unit inside a building or a target that is not
// alive. Otherwise the attacker gains the experience, a positive damage on
// a unit splashes at its splash-hit bone, the target's health falls by the
// damage (79 when none is left, else 71, with the share of the maximum and
// the attacker) and the hit sounds; true.
GAME_API bool ApplyHitToTarget(const HitInfo& hit);

}  // namespace Game
