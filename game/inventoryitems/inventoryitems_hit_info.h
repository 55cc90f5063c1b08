#pragma once
// A hit record: what one blow or shot of an archer does to its target, as
// up to 8 effect entries with the blow's figures (its damage, the damage
// before the target's resistance, the experience it earns, its damage
// kind), and the application of a list of them. A record with entries (a
// unit action's) applies them: those of kind 0 take health, of kind 1 give
// it; the knockback entry (kind 5) is tried first and, when it throws the
// target, leaves the rest to the landing; other kinds go to the applier
// set for them. A record without entries (a computed hit) applies its
// damage.
//
//     Game::HitInfo hit;
//     hit.archer = attacker;
//     hit.target = victim;
//     hit.effects.TryPushBack({eTag("sword"), 25.0f, 0, 0, Game::HitEffect::kDamage});
//     Game::ApplyHits({hit});                  // true: something took effect
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "game/utility/utility_entity_link.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

struct GAME_API HitEffect {
    enum Kind : int32_t { kDamage = 0, kHeal = 1, kKnockback = 5 };
    static constexpr int kKinds = 16;

    eTag tag;
    float value = 0.0f;
    int32_t count = 0;
    uint8_t flags = 0;
    int32_t kind = kDamage;
};

struct GAME_API HitInfo {
    static constexpr size_t kMaxEffects = 8;
    // A damage of less than this, either way, is no damage.
    static constexpr float kLeastDamage = 0.00001f;

    StackArray<HitEffect, kMaxEffects> effects;
    float attackerExperience = 0.0f;
    float targetDamage = 0.0f;
    float targetDamageWithoutDefence = 0.0f;
    // 0 melee, 1 missile, 2 magic.
    int32_t damageKind = 0;
    Utility::EntityLink archer;
    Utility::EntityLink target;

    // The first entry of the kind, or null.
    const HitEffect* Find(int32_t kind) const;
    // Removes the first entry of the kind, moving the last one into its
    // place; false when there is none.
    bool RemoveFirst(int32_t kind);

    // "archer", "target", "attacker_experience", "target_damage",
    // "target_damage_without_defence" and the block "logic_effects" with
    // one block "effect" per entry: its "type", "damage", "add" and "cap"
    // (its flag and the damage kind are not kept).
    void Store(xIo::xSdl::eWriter& writer) const;
    // The keys above in any order, others skipped; entries past 8 are
    // reported and dropped.
    void Load(xIo::xSdl::eReader& reader);
};

using HitList = std::vector<HitInfo>;
// The units one application of hit records summoned, for its caller to adopt.
using SummonList = StackArray<xEntity::eEntity*, 3>;

// Applies one entry of a kind to the target, adding what it summons to the
// list; true when it took effect.
using HitApplier = bool (*)(const HitInfo& hit, const HitEffect& effect, xEntity::eEntity* target,
                            SummonList& summons);

// The applier of a kind other than damage, heal and knockback (null
// clears it); gives the previous one.
GAME_API HitApplier SetHitApplier(int32_t kind, HitApplier applier);

// One record: nothing for a missing target. A unit in a building gets
// "Unit <name> in building" on the console and nothing. With entries:
// nothing for a dead target; a knockback entry that throws the target
// (one with a knockback not under way, which its RPG module does not keep
// from knockbacks: away from the archer over the ground and as much up,
// straight up without one, at a strength of 300 to 800 from one draw of
// the generator in force) leaves the others to it; otherwise every other
// entry by its kind.
// Without entries: nothing for a target that is not alive or a damage
// below kLeastDamage either way; else the archer gains the experience, a
// hurt unit splashes at its splash-hit bone, the target's health falls by
// the damage (79 when none is left, else 71, with the damage and the
// archer) and the hit sounds. True when something took effect.
GAME_API bool ApplyHit(const HitInfo& hit, SummonList& summons);
// The same, dropping the list of what it summoned.
GAME_API bool ApplyHit(const HitInfo& hit);
// Every record, in order, into one summon list; true when at least one
// took effect.
GAME_API bool ApplyHits(const HitList& hits, SummonList& summons);
// The same, dropping the list of what they summoned.
GAME_API bool ApplyHits(const HitList& hits);

}  // namespace Game
