// The perk effects carried out and undone, kind by kind.
#include "game/world/world_effect_appliers.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_placement.h"
#include "game/ai/ai_speed_property.h"
#include "game/ai/ai_unit_orders.h"
#include "game/death/death_death.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/magic/magic_effector_params.h"
#include "game/magic/magic_perk_instance.h"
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

// The magnitude is tested, so a negative factor passes too.
bool Usable(float factor) { return std::fabs(factor) > kLeastFactor; }

void Lower(int32_t& count)
{
    // A removal without a matching application leaves the count at 0 instead of making it
    // negative.
    if (count > 0)
        --count;
}

// Adds the change to the cash's defence (the resistances) or dps (the
// skills) of the tag's combat kind; false for another tag.
bool AddToCash(const EffectTags& tags, const eTag& tag, float change, EffectorParams& cash)
{
    // Both arrays are indexed by the combat kind, melee, missile, magic, so their order must agree
    // with the kinds of the cash and their length with kDamageKinds.
    const eTag* resistances[] = {&tags.meleeResistance, &tags.missileResistance, &tags.magicResistance};
    const eTag* skills[] = {&tags.meleeSkill, &tags.missileSkill, &tags.magicSkill};
    for (int32_t kind = 0; kind < kDamageKinds; ++kind) {
        if (tag == *resistances[kind]) {
            // Changes are added, so the same value negated takes one back whatever the order of
            // removal: +5 and +3, then -5, leaves +3.
            cash.SetDefence(kind, cash.GetDefence(kind) + change, nullptr, false);
            return true;
        }
        if (tag == *skills[kind]) {
            cash.SetDps(kind, cash.GetDps(kind) + change, nullptr, false);
            return true;
        }
    }
    return false;
}

void ChangeHealth(const PerkEffect& effect, const PerkEffectContext& context)
{
    Health* health = context.health;
    if (!health || !UnitDeath::IsActive(context.entity))
        return;
    const float current = health->Current();
    // The clamp comes before the comparison, so healing a unit already at its maximum counts as no
    // change and ends below.
    const float next = health->Value().Clamp(current + effect.value);
    // Written as a negated "greater than" so that a NaN difference also returns.
    if (!(std::fabs(next - current) > kLeastChange))
        return;
    // Only a loss is announced, with the taunter as its source, and before the new health is set,
    // so a receiver that reads the health still finds the old one. From 30 with a value of -10 the
    // damage sent is 10; a loss that reaches 0 sends NC_HealthZero instead.
    if (next < current && context.entity) {
        if (next <= 0.0f)
            NC_HealthZero(context.taunter, 0.0f).Send(context.entity);
        else
            NC_Damaged(context.taunter, current - next).Send(context.entity);
    }
    health->SetHealth(next, false);
}

void ChangeMana(const PerkEffect& effect, const PerkEffectContext& context)
{
    if (!context.mana)
        return;
    const float current = context.mana->Current();
    const float next = context.mana->Value().Clamp(current + effect.value);
    if (std::fabs(next - current) > kLeastChange)
        context.mana->SetMana(next);
}

void Resurrect(const PerkEffectContext& context)
{
    UnitDeath* death = context.unitDeath;
    // Without a grave name, or outside the three grave phases below, the effect does nothing.
    if (!death || death->GraveName().empty())
        return;
    const int phase = death->Phase();
    if (phase == DP_GraveAlive || phase == DP_GravePutrefaction || phase == DP_GraveResurrection)
        death->SetPhase(DP_UnitResurrection);
}

void Stun(const PerkEffectContext& context)
{
    if (!context.entity || !context.behaviour || !UnitDeath::IsActive(context.entity))
        return;
    // Locks are counted and only the first one suspends. With two stuns the count goes 1, 2;
    // removing one leaves 1 and the unit stays suspended, and removing the other resumes it.
    if (++context.aiLocks != 1)
        return;
    context.behaviour->Suspend();
    // The stun tag is sent only when the behaviour holds no stored order after being suspended.
    if (!context.behaviour->StoredOrder())
        TagNotify(EffectTags::Get().stun).Send(context.entity);
}

void Unstun(const PerkEffectContext& context)
{
    // There is no activity test as in Stun: a unit that stopped being active while stunned still
    // has its lock taken back. The count test keeps an unmatched removal from resuming anything.
    if (!context.entity || !context.behaviour || context.aiLocks <= 0)
        return;
    if (--context.aiLocks == 0)
        context.behaviour->Resume();
}

// The effect entities named by the slot, at the head and at the root.
void AttachMarkers(const PerkEffect& effect, const PerkEffectContext& context)
{
    if (!context.entity)
        return;
    const EffectTags& tags = EffectTags::Get();
    const std::pair<const char*, const eTag*> markers[] = {{effect.text, &tags.headBone},
                                                           {effect.rootFx, &tags.rootBone}};
    for (const auto& [name, bone] : markers) {
        if (!name)
            continue;
        const xEntity::xRaw::eId raw(name);
        // A marker already linked is not spawned again, so two perks with the same effect name
        // show it once.
        if (!Utility::HasLinkedEntity(context.entity, kAttached, raw))
            Utility::SpawnAttachedEntity(context.entity, *bone, raw, true, false);
    }
}

void DetachMarkers(const PerkEffect& effect, const PerkEffectContext& context)
{
    if (!context.entity)
        return;
    // Markers are found by uplink type and raw id, so both must be the ones AttachMarkers used.
    for (const char* name : {effect.text, effect.rootFx})
        if (name)
            Utility::UnlinkChildrenByRawId(context.entity, kAttached, xEntity::xRaw::eId(name), true, false);
}

// One effect carried out, or undone.
void Carry(const PerkEffect& effect, const PerkEffectContext& context, bool apply)
{
    // Kinds without a branch below, such as the immunities and the tag name, change nothing here;
    // ApplyImmunities reads those from the instance.
    const EffectTags& tags = EffectTags::Get();
    const eTag& kind = effect.kind;
    // The call does the work as well as the test, so the empty branch just ends the chain.
    if (AddToCash(tags, kind, apply ? effect.value : -effect.value, context.cash)) {
    } else if (kind == tags.healthChange) {
        // Health, mana and resurrection are one-time changes: they happen on application, and
        // removal leaves their result in place.
        if (apply)
            ChangeHealth(effect, context);
    } else if (kind == tags.manaChange) {
        if (apply)
            ChangeMana(effect, context);
    } else if (kind == tags.resurrect) {
        if (apply)
            Resurrect(context);
    } else if (kind == tags.speed) {
        // The test stands before both directions, so a factor that was never applied is never
        // divided out either.
        if (!Usable(effect.value))
            return;
        if (apply)
            SpeedProperty::ApplyFactor(effect.value, context.entity);
        else
            SpeedProperty::RemoveFactor(effect.value, context.entity);
        // The cash's movement is kept in step with the unit's speed factor: 4 with a factor of 0.5
        // becomes 2, and removal divides it back to 4.
        const float movement = context.cash.GetMovement();
        context.cash.SetMovement(apply ? movement * effect.value : movement / effect.value, nullptr, false);
    } else if (kind == tags.roots) {
        // Unlike "speed", rooting leaves the cash's movement alone. Removal must use the same
        // constant, or the unit would not get its former speed back.
        if (apply)
            SpeedProperty::ApplyFactor(kRooted, context.entity);
        else
            SpeedProperty::RemoveFactor(kRooted, context.entity);
    } else if (kind == tags.kicked) {
        apply ? void(++context.magicBlockers) : Lower(context.magicBlockers);
    } else if (kind == tags.fearless) {
        apply ? void(++context.fearlessCount) : Lower(context.fearlessCount);
    } else if (kind == tags.taunted) {
        if (!UnitDeath::IsActive(context.entity))
            return;
        // Release does not depend on the taunter, so it works when the context for the removal has
        // none.
        if (!apply)
            AI::ReleaseOrders(context.entity);
        else if (context.taunter)
            AI::OrderAttack(context.entity, context.taunter);
    } else if (kind == tags.petrify || kind == tags.stun) {
        // Both kinds share one lock count, so a unit petrified and stunned acts again only after
        // both are removed.
        apply ? Stun(context) : Unstun(context);
    } else if (kind == tags.visor) {
        // Removal multiplies by the reciprocal: a value of 2 doubles the radius and 0.5 then
        // restores it.
        if (context.fogVisor && Usable(effect.value))
            context.fogVisor->MultiplyRadius(apply ? effect.value : 1.0f / effect.value);
    } else if (kind == tags.fx) {
        apply ? AttachMarkers(effect, context) : DetachMarkers(effect, context);
    }
}

void CarryAll(const PerkInstance& instance, const PerkEffectContext& context, bool apply)
{
    // Removal goes by the slots active at that moment, so a slot cleared between application and
    // removal would leave its effect on the unit.
    for (size_t slot = 0; slot < PerkDescription::kEffects; ++slot)
        if (instance.IsEffectActive(slot))
            Carry(instance.Effect(slot), context, apply);
}

// Every active slot of the instance's kind off.
void ClearKind(PerkInstance& instance, const eTag& kind)
{
    for (size_t slot = 0; slot < PerkDescription::kEffects; ++slot)
        if (instance.IsEffectActive(slot) && instance.Effect(slot).kind == kind)
            instance.ClearEffect(slot);
}

bool CarriesTagName(const PerkInstance& instance, const char* text)
{
    const eTag& tagName = EffectTags::Get().tagName;
    for (size_t slot = 0; slot < PerkDescription::kEffects; ++slot) {
        if (!instance.IsEffectActive(slot))
            continue;
        const PerkEffect& effect = instance.Effect(slot);
        // The text is compared by content, and a slot without text never matches.
        if (effect.kind == tagName && effect.text && std::strcmp(effect.text, text) == 0)
            return true;
    }
    return false;
}

}  // namespace

PerkEffectContext MakePerkEffectContext(xEntity::eEntity* entity, EffectorParams& cash, int32_t& magicBlockers,
                                        int32_t& aiLocks, int32_t& fearlessCount, xEntity::eEntity* taunter)
{
    // The values are matched to the fields by position, so they must follow the declaration order
    // of PerkEffectContext. The cash and the counts are held by reference: changes reach the
    // caller's own variables, which must outlive the context.
    return PerkEffectContext{cash,
                             magicBlockers,
                             aiLocks,
                             fearlessCount,
                             IsAlive(entity) ? Extender<Health>(entity) : nullptr,
                             Extender<Mana>(entity),
                             Extender<UnitDeath>(entity),
                             entity,
                             taunter,
                             Extender<AI::Behaviour>(entity),
                             Extender<FogVisor>(entity)};
}

void ApplyPerkEffects(const PerkInstance& instance, const PerkEffectContext& context)
{
    CarryAll(instance, context, true);
}

void RemovePerkEffects(const PerkInstance& instance, const PerkEffectContext& context)
{
    CarryAll(instance, context, false);
}

// Only the new instance changes, and it must happen before ApplyPerkEffects, since a slot cleared
// here is skipped there. If the existing perk is immune to specials and the new one has a taunt
// and a speed effect, the taunt is cleared and the speed still applies.
void ApplyImmunities(PerkInstance& fresh, const PerkInstance& existing)
{
    const EffectTags& tags = EffectTags::Get();
    for (size_t slot = 0; slot < PerkDescription::kEffects; ++slot) {
        if (!existing.IsEffectActive(slot))
            continue;
        const PerkEffect& effect = existing.Effect(slot);
        if (effect.kind == tags.immunityToPerks) {
            if (effect.blockedKind)
                ClearKind(fresh, *effect.blockedKind);
            else
                fresh.ClearMask();
        } else if (effect.kind == tags.immunityToSpecials) {
            ClearKind(fresh, tags.taunted);
        } else if (effect.kind == tags.immunityToKnockback) {
            ClearKind(fresh, tags.knockback);
        } else if (effect.kind == tags.immunityToTags && effect.text && CarriesTagName(fresh, effect.text)) {
            // One matching tag name is enough to drop the whole instance, not just the slot that
            // carries it.
            fresh.ClearMask();
        }
    }
}

}  // namespace Game
