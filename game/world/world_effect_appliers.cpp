// The effects carried out and undone, tag by tag.
#include "game/world/world_effect_appliers.h"

#include <cmath>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_placement.h"
#include "game/ai/ai_speed_property.h"
#include "game/ai/ai_unit_orders.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/magic/magic_effect_set.h"
#include "game/magic/magic_rpg_module.h"
#include "game/utility/utility_entity.h"
#include "game/world/world_effect_tags.h"

namespace Game {
namespace {

// The uplink type of the marker effects.
constexpr int kAttached = 4;
// A change of health or mana smaller than this is none.
constexpr float kLeastChange = 0.00001f;
// A factor this near 0 is never applied: its removal would divide by it.
constexpr float kLeastFactor = 1e-6f;
// The factor of a rooted unit's speed.
constexpr float kRooted = 0.001f;

bool Usable(float factor) { return std::fabs(factor) > kLeastFactor; }

void Lower(int32_t* count)
{
    if (count && *count > 0)
        --*count;
}

void Raise(int32_t* count)
{
    if (count)
        ++*count;
}

// Adds the change to the cash's defence (the resistances) or dps (the
// skills) of the tag's combat kind; false for another tag.
bool AddToCash(const EffectTags& tags, const eTag& tag, float change, EffectorParams* cash)
{
    if (!cash)
        return false;
    const eTag* resistances[] = {&tags.meleeResistance, &tags.missileResistance, &tags.magicResistance};
    const eTag* skills[] = {&tags.meleeSkill, &tags.missileSkill, &tags.magicSkill};
    for (int32_t kind = 0; kind < kDamageKinds; ++kind) {
        if (tag == *resistances[kind]) {
            cash->SetDefence(kind, cash->GetDefence(kind) + change, nullptr, false);
            return true;
        }
        if (tag == *skills[kind]) {
            cash->SetDps(kind, cash->GetDps(kind) + change, nullptr, false);
            return true;
        }
    }
    return false;
}

void ChangeHealth(const Effect& effect, const EffectTarget& target)
{
    Health* health = target.health;
    if (!health || !UnitDeath::IsActive(target.entity))
        return;
    const float current = health->Current();
    const float next = effect.bounds.Clamp(current + effect.bounds.current);
    if (!(std::fabs(next - current) > kLeastChange))
        return;
    if (next < current && target.entity) {
        if (next <= 0.0f)
            NC_HealthZero(target.source, 0.0f).Send(target.entity);
        else
            NC_Damaged(target.source, current - next).Send(target.entity);
    }
    health->SetHealth(next, false);
}

void ChangeMana(const Effect& effect, const EffectTarget& target)
{
    if (!target.mana)
        return;
    const float current = target.mana->Current();
    const float next = effect.bounds.Clamp(current + effect.bounds.current);
    if (std::fabs(next - current) > kLeastChange)
        target.mana->SetMana(next);
}

void Resurrect(const EffectTarget& target)
{
    UnitDeath* death = target.unitDeath;
    if (!death || death->GraveName().empty())
        return;
    const int phase = death->Phase();
    if (phase == DP_GraveAlive || phase == DP_GravePutrefaction || phase == DP_GraveResurrection)
        death->SetPhase(DP_UnitResurrection);
}

void Stun(const EffectTarget& target)
{
    if (!target.entity || !target.behaviour || !target.stunCount || !UnitDeath::IsActive(target.entity))
        return;
    if (++*target.stunCount != 1)
        return;
    target.behaviour->Suspend();
    if (!target.behaviour->StoredOrder())
        TagNotify(EffectTags::Get().stun).Send(target.entity);
}

void Unstun(const EffectTarget& target)
{
    if (!target.entity || !target.behaviour || !target.stunCount || *target.stunCount <= 0)
        return;
    if (--*target.stunCount == 0)
        target.behaviour->Resume();
}

void AttachMarkers(const Effect& effect, const EffectTarget& target)
{
    const EffectTags& tags = EffectTags::Get();
    const std::pair<const xEntity::xRaw::eId*, const eTag*> markers[] = {{&effect.headFx, &tags.headBone},
                                                                         {&effect.rootFx, &tags.rootBone}};
    for (const auto& [raw, bone] : markers)
        if (raw->Valid() && !Utility::HasLinkedEntity(target.entity, kAttached, *raw))
            Utility::SpawnAttachedEntity(target.entity, *bone, *raw, true, false);
}

void DetachMarkers(const Effect& effect, const EffectTarget& target)
{
    for (const xEntity::xRaw::eId* raw : {&effect.headFx, &effect.rootFx})
        if (raw->Valid())
            Utility::UnlinkChildrenByRawId(target.entity, kAttached, *raw, true, false);
}

// One effect carried out, or undone.
void Carry(const Effect& effect, const EffectTarget& target, bool apply)
{
    const EffectTags& tags = EffectTags::Get();
    const eTag& tag = effect.tag;
    if (AddToCash(tags, tag, apply ? effect.value : -effect.value, target.params)) {
    } else if (tag == tags.healthChange) {
        if (apply)
            ChangeHealth(effect, target);
    } else if (tag == tags.manaChange) {
        if (apply)
            ChangeMana(effect, target);
    } else if (tag == tags.resurrect) {
        if (apply)
            Resurrect(target);
    } else if (tag == tags.speed) {
        if (!Usable(effect.value))
            return;
        if (apply)
            SpeedProperty::ApplyFactor(effect.value, target.entity);
        else
            SpeedProperty::RemoveFactor(effect.value, target.entity);
        if (target.params) {
            const float movement = target.params->GetMovement();
            target.params->SetMovement(apply ? movement * effect.value : movement / effect.value, nullptr, false);
        }
    } else if (tag == tags.roots) {
        if (apply)
            SpeedProperty::ApplyFactor(kRooted, target.entity);
        else
            SpeedProperty::RemoveFactor(kRooted, target.entity);
    } else if (tag == tags.kicked) {
        apply ? Raise(target.kickedCount) : Lower(target.kickedCount);
    } else if (tag == tags.fearless) {
        apply ? Raise(target.fearlessCount) : Lower(target.fearlessCount);
    } else if (tag == tags.taunted) {
        if (!UnitDeath::IsActive(target.entity))
            return;
        if (!apply)
            AI::ReleaseOrders(target.entity);
        else if (target.source)
            AI::OrderAttack(target.entity, target.source);
    } else if (tag == tags.petrify || tag == tags.stun) {
        apply ? Stun(target) : Unstun(target);
    } else if (tag == tags.visor) {
        if (target.fogVisor && Usable(effect.value))
            target.fogVisor->MultiplyRadius(apply ? effect.value : 1.0f / effect.value);
    } else if (tag == tags.fx) {
        apply ? AttachMarkers(effect, target) : DetachMarkers(effect, target);
    }
}

void CarryAll(const EffectSet& effects, const EffectTarget& target, bool apply)
{
    for (size_t place = 0; place < EffectSet::kPlaces; ++place)
        if (const std::optional<Effect>& effect = effects[place])
            Carry(*effect, target, apply);
}

}  // namespace

EffectTarget EffectTarget::Of(xEntity::eEntity* unit, xEntity::eEntity* source)
{
    EffectTarget target;
    if (RPGModule* rpg = RPGModule::Get(unit)) {
        target.params = &rpg->cash;
        target.kickedCount = &rpg->kickedCount;
        target.stunCount = &rpg->stunCount;
        target.fearlessCount = &rpg->fearlessCount;
    }
    if (IsAlive(unit))
        target.health = Extender<Health>(unit);
    target.mana = Extender<Mana>(unit);
    target.unitDeath = Extender<UnitDeath>(unit);
    target.entity = unit;
    target.source = source;
    target.behaviour = Extender<AI::Behaviour>(unit);
    target.fogVisor = Extender<FogVisor>(unit);
    return target;
}

void ApplyEffects(const EffectSet& effects, const EffectTarget& target) { CarryAll(effects, target, true); }

void RemoveEffects(const EffectSet& effects, const EffectTarget& target) { CarryAll(effects, target, false); }

void ApplyImmunities(const EffectSet& effects, EffectSet& owner)
{
    const EffectTags& tags = EffectTags::Get();
    for (size_t place = 0; place < EffectSet::kPlaces; ++place) {
        const std::optional<Effect>& effect = effects[place];
        if (!effect)
            continue;
        if (effect->tag == tags.immunityToPerks) {
            if (effect->text.empty())
                owner.Clear();
            else
                owner.RemoveTagged(eTag(effect->text.c_str()));
        } else if (effect->tag == tags.immunityToSpecials) {
            owner.RemoveTagged(tags.taunted);
        } else if (effect->tag == tags.immunityToKnockback) {
            owner.RemoveTagged(tags.knockback);
        } else if (effect->tag == tags.immunityToTags && !effect->text.empty()) {
            for (size_t other = 0; other < EffectSet::kPlaces; ++other)
                if (owner[other] && owner[other]->tag == tags.tagName && owner[other]->text == effect->text) {
                    owner.Clear();
                    break;
                }
        }
    }
}

}  // namespace Game
