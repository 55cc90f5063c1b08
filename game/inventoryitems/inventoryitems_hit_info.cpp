// Hit records: their entries, their stored form and their application.
#include "game/inventoryitems/inventoryitems_hit_info.h"

#include <cmath>

#include "game/death/death_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_splash_hit_property.h"
#include "game/sound/sound_hit_sound.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_knockback.h"
#include "loombase/randomizer.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "game/utility/utility_entity_id.h"
#include "scene/entity/entity.h"
#include "base/console.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// The appliers by kind, set by the subsystems that own the kinds.
HitApplier appliers[HitEffect::kKinds] = {};

bool KnownKind(int32_t kind) { return kind >= 0 && kind < HitEffect::kKinds; }


// Takes health from (sign -1) or gives it to (sign 1) the target; a
// target left without health is told so, with the archer.
bool ChangeHealth(const HitInfo& hit, const HitEffect& effect, xEntity::eEntity* target, float sign)
{
    // A target without health takes none.
    Health* health = Extender<Health>(target);
    if (!health || std::isnan(effect.value))
        return false;
    const float before = health->Current();
    health->SetHealth(before + sign * effect.value, false);
    if (health->Current() == before)
        return false;
    if (sign < 0.0f) {
        NC_Damaged(hit.archer.Get(), health->Current()).Send(target);
        if (health->Current() <= 0.0f)
            NC_HealthZero(hit.archer.Get(), health->Current()).Send(target);
    }
    return true;
}

bool InBuilding(xEntity::eEntity* target)
{
    const Unit* unit = Extender<Unit>(target);
    if (!unit || !unit->inBuilding)
        return false;
    xConsole::eWriter(3) << "Unit " << xEntity::Name(target) << " in building";
    return true;
}

// The record's damage off the target's health, the archer gaining the
// experience: a splash on a hurt unit, the notification of the blow (79
// when no health is left) telling it relative to the maximum, in percent,
// and its sound.
void Damage(const HitInfo& hit, xEntity::eEntity* target)
{
    xEntity::eEntity* archer = hit.archer.Get();
    if (Level* level = Extender<Level>(archer))
        level->AddExperience(hit.attackerExperience);
    if (hit.targetDamage > 0.0f && Extender<Unit>(target)) {
        const SplashHitProperty& splash = SplashHitProperty::Of(target);
        if (!splash.name.empty() && !splash.place.empty())
            Utility::SpawnAttachedEntity(target, splash.place, xEntity::xRaw::eId(splash.name.str()), true, false);
    }
    if (Health* health = Health::Get(target)) {
        health->SetHealth(health->Current() - hit.targetDamage, false);
        // A health without a maximum has no share to tell: the blow as it is.
        const float told = health->Max() > 0.0f ? hit.targetDamage * (100.0f / health->Max()) : hit.targetDamage;
        if (health->Current() <= 0.0f)
            NC_HealthZero(archer, told).Send(target);
        else
            NC_Damaged(archer, told).Send(target);
    }
    Sound::PlayHitSound(target, archer);
}

// Throws the target when it has a knockback not under way and no RPG
// module that keeps it from knockbacks: away from the archer over the
// ground and as much up (straight up without an archer or one on the same
// spot), with a strength of 300 to 800 from the game's generator.
bool TryKnockback(const HitInfo& hit, xEntity::eEntity* target)
{
    Knockback* knockback = Extender<Knockback>(target);
    if (!knockback || knockback->active)
        return false;
    if (const RPGModule* rpg = RPGModule::Get(target); rpg && !rpg->CanBeKnockedBack())
        return false;
    Vec3 push(0.0f, 0.0f, 1.0f);
    if (const xEntity::eEntity* archer = hit.archer.Get()) {
        const Vec3 along = target->Position() - archer->Position();
        const float squared = along.x * along.x + along.y * along.y;
        if (squared > 1e-10f) {
            const float length = std::sqrt(squared);
            push = Vec3(along.x / length, along.y / length, 1.0f);
        }
    }
    push /= std::sqrt(push.x * push.x + push.y * push.y + push.z * push.z);
    const float u = float(xRnd::randomizer->Next()) / 16777216.0f;
    push *= 300.0f + 500.0f * u;
    return knockback->Start(push, hit);
}

}  // namespace

const HitEffect* HitInfo::Find(int32_t kind) const
{
    for (const HitEffect& effect : effects)
        if (effect.kind == kind)
            return &effect;
    return nullptr;
}

bool HitInfo::RemoveFirst(int32_t kind)
{
    StackArray<HitEffect, kMaxEffects> kept;
    bool removed = false;
    size_t at = 0;
    for (size_t i = 0; i < effects.size(); ++i)
        if (!removed && effects[i].kind == kind) {
            removed = true;
            at = i;
        }
    if (!removed)
        return false;
    for (size_t i = 0; i + 1 < effects.size(); ++i)
        kept.TryPushBack(i == at ? effects[effects.size() - 1] : effects[i]);
    effects = kept;
    return true;
}

HitApplier SetHitApplier(int32_t kind, HitApplier applier)
{
    if (!KnownKind(kind))
        return nullptr;
    const HitApplier previous = appliers[kind];
    appliers[kind] = applier;
    return previous;
}

bool ApplyHit(const HitInfo& hit)
{
    SummonList summons;
    return ApplyHit(hit, summons);
}

bool ApplyHit(const HitInfo& hit, SummonList& summons)
{
    xEntity::eEntity* target = hit.target.Get();
    if (!target)
        return false;
    if (hit.effects.empty()) {
        // A computed hit: its damage, on a living target outside.
        if (!(std::fabs(hit.targetDamage) >= HitInfo::kLeastDamage) || InBuilding(target) || !IsAlive(target))
            return false;
        Damage(hit, target);
        return true;
    }
    if (IsDead(target) || InBuilding(target))
        return false;
    if (const HitEffect* knock = hit.Find(HitEffect::kKnockback); knock && TryKnockback(hit, target))
        return true;
    bool applied = false;
    for (const HitEffect& effect : hit.effects) {
        switch (effect.kind) {
        case HitEffect::kKnockback:
            break;
        case HitEffect::kDamage:
            applied |= ChangeHealth(hit, effect, target, -1.0f);
            break;
        case HitEffect::kHeal:
            applied |= ChangeHealth(hit, effect, target, 1.0f);
            break;
        default:
            if (KnownKind(effect.kind) && appliers[effect.kind])
                applied |= appliers[effect.kind](hit, effect, target, summons);
            break;
        }
    }
    return applied;
}

bool ApplyHits(const HitList& hits, SummonList& summons)
{
    bool applied = false;
    for (const HitInfo& hit : hits)
        applied |= ApplyHit(hit, summons);
    return applied;
}

bool ApplyHits(const HitList& hits)
{
    SummonList summons;
    return ApplyHits(hits, summons);
}

}  // namespace Game
