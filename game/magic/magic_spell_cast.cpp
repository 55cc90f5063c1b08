// A spell's test and cast over a context, and the HUD's candidates.
#include "game/magic/magic_spell_cast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ai/ai_placement.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_spell_cast_context.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"

namespace Game::Magic {
namespace {

// Decides whether a spell can be cast over a context and carries the cast out. Cast asks CanCast,
// gathers the valid targets once, then applies the effects the spell defines: first those on money
// and map, then those on each target. CanCast and CollectTargets share IsValidTarget, so they
// agree on what a target is. FilterCandidates reuses CanCast by testing each candidate as the only
// target of a temporary context.
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

Kingdom* FindKingdom(const KingdomDescriptor& kingdom)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    return kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
}

// The target lives and stands outside any building.
bool Heals(xEntity::eEntity* entity)
{
    // Gates damage as well as healing. An entity without a Death extender is left out, while one
    // that is no Unit passes, since it has no inBuilding flag to fail on.
    const Death* death = Extender<Death>(entity);
    if (!death || !death->IsAlive())
        return false;
    const Unit* unit = Extender<Unit>(entity);
    return !unit || !unit->inBuilding;
}

void AttachEffect(xEntity::eEntity* entity, const xEntity::xRaw::eId& effect)
{
    // The effect hangs on the bone named by the skeleton itself; an entity without a skeleton gets
    // none.
    if (const auto* skeleton = entity->Skeleton())
        Utility::SpawnAttachedEntity(entity, skeleton->Name(), effect, false, false);
}

}  // namespace

bool Spell::CanCast(const SpellCastContext& context) const
{
    // The order matters: a unit spawn is settled by its point alone, even if its kind is also Any.
    if (effects.unitSpawn.Valid())
        return AI::IsPositionFreeForReferenceProfile(Vec2(context.point.x, context.point.y));
    // Such a spell may be cast with no targets at all; Cast then runs its target loop over an
    // empty list.
    if (target == eTargetKind::Any)
        return true;
    if (context.targets.empty())
        return false;
    const Kingdom* kingdom = FindKingdom(context.caster);
    // Only a cost above the kingdom's amount refuses: a cost of 100 passes with exactly 100.
    if (!kingdom || float(costMoney) > kingdom->Get(0))
        return false;
    // One valid target is enough; CollectTargets leaves out the others later.
    return std::any_of(context.targets.begin(), context.targets.end(), [&](const xEntity::eEntity* entity) {
        return IsValidTarget(entity, context.caster, target, filter);
    });
}

std::vector<xEntity::eEntity*> Spell::CollectTargets(const SpellCastContext& context) const
{
    std::vector<xEntity::eEntity*> targets;
    for (xEntity::eEntity* entity : context.targets)
        if (IsValidTarget(entity, context.caster, target, filter))
            targets.push_back(entity);
    return targets;
}

bool Spell::Cast(const SpellCastContext& context, CollectPreview* preview) const
{
    if (!CanCast(context))
        return false;
    // The list is fixed before any effect runs, so what happens to one target cannot change who
    // else is on it.
    const std::vector<xEntity::eEntity*> targets = CollectTargets(context);
    const bool effect = targetGfx.Valid();
    // The absolute value is tested because damage is stored as a negative strength.
    const bool health = std::fabs(effects.strength) > kEpsilon;
    const bool perk = !effects.perk.empty();
    const bool collect = effects.collectPercent > kEpsilon;
    const bool spawn = effects.unitSpawn.Valid();
    const bool multiplier = effects.goldMultiplier > kEpsilon && culldownTime > kEpsilon;
    // Comes before the dry-run exit because it fills the preview, and it respects dryRun itself.
    // The factor turns a percentage into a fraction: 25 becomes 0.25.
    if (collect)
        CollectMoneyOffPercent(preview, effects.collectPercent * 0.01f, targets, context.caster);
    if (preview && preview->dryRun)
        return true;
    if (spawn)
        SpawnSpellUnit(context.point, context.caster, effects.liveTime, effects.unitSpawn);
    if (multiplier && !context.caster.tag.empty())
        if (Kingdom* kingdom = FindKingdom(context.caster))
            kingdom->SetGoldMultiplier(effects.goldMultiplier, culldownTime);
    for (xEntity::eEntity* entity : targets) {
        // The perk is applied before the health change, which reads the target's defence from the
        // same RPGModule.
        if (perk)
            if (RPGModule* rpg = RPGModule::Get(entity))
                rpg->ApplyPerk(effects.perk, nullptr);
        if (health && Heals(entity))
            ApplyHealthChange(effects.damageKind, effects.strength, entity);
        if (effect)
            AttachEffect(entity, targetGfx);
    }
    return true;
}

void Spell::FilterCandidates(const SpellCastContext& context, std::vector<SpellCandidate>& candidates) const
{
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const SpellCandidate& candidate) {
                                        return candidate.kind == SpellCandidate::kSkipped;
                                    }),
                     candidates.end());
    // One context serves every candidate; only its single target is replaced on each turn.
    SpellCastContext alone(context.caster, context.remoteCaster, context.point);
    for (size_t i = 0; i < candidates.size();) {
        xEntity::eEntity* entity = candidates[i].entity.Get();
        if (!entity)
            return;
        alone.targets.assign(1, entity);
        // The index advances only when the candidate stays, because erasing moves the next one
        // into slot i.
        if (CanCast(alone))
            ++i;
        else
            candidates.erase(candidates.begin() + std::ptrdiff_t(i));
    }
}

}  // namespace Game::Magic
