// The application of hit records: the table of the logic effects' appliers
// and the appliers that need no orders.
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"

#include <cmath>

#include "base/console.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/internal/inventoryitems_action_effect_orders.h"
#include "game/inventoryitems/internal/inventoryitems_hit_damage.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "game/world/world_theft.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game::UnitActions {
namespace {

constexpr int kKinds = int(LogicEffectKind::HealSelf) + 1;

// Entry 0 stays empty.
EffectApplier appliers[kKinds] = {};
bool initialized = false;

bool ApplyDamage(const ActionLogicEffect&, const HitInfo& hit, SummonList&) { return ApplyHitToTarget(hit); }

// The attacker takes the money the target carries.
bool ApplyTheft(const ActionLogicEffect&, const HitInfo& hit, SummonList&)
{
    xEntity::eEntity* attacker = hit.archer.Get();
    return attacker && Theft(attacker, hit.target.Get());
}

bool GivePerk(xEntity::eEntity* entity, const ActionLogicEffect& effect)
{
    RPGModule* rpg = RPGModule::Get(entity);
    if (!rpg)
        return false;
    rpg->ApplyPerk(effect.name, nullptr);
    return true;
}

bool ApplyAddPerk(const ActionLogicEffect& effect, const HitInfo& hit, SummonList&)
{
    return GivePerk(hit.target.Get(), effect);
}

bool ApplyRemovePerk(const ActionLogicEffect& effect, const HitInfo& hit, SummonList&)
{
    RPGModule* rpg = RPGModule::Get(hit.target.Get());
    if (!rpg)
        return false;
    rpg->RemovePerk(effect.name);
    return true;
}

bool ApplyAddPerkSelf(const ActionLogicEffect& effect, const HitInfo& hit, SummonList&)
{
    xEntity::eEntity* attacker = hit.archer.Get();
    return attacker && GivePerk(attacker, effect);
}

// The attacker heals by the effect's share of the blow before the target's
// defence. The copy earns no experience: the blow itself already gave it.
bool ApplyHealSelf(const ActionLogicEffect& effect, const HitInfo& hit, SummonList&)
{
    xEntity::eEntity* attacker = hit.archer.Get();
    if (!attacker)
        return false;
    HitInfo heal;
    heal.archer = attacker;
    heal.target = attacker;
    heal.damageKind = hit.damageKind;
    heal.targetDamage = -std::fabs(effect.value * hit.targetDamageWithoutDefence);
    return ApplyHitToTarget(heal);
}

// Throws the target when it has a knockback not under way and no RPG
// module that keeps it from knockbacks: away from the attacker over the
// ground and as much up (straight up without an attacker or one on the
// same spot), with a strength of 300 to 800 from the game's generator.
bool ApplyKnockback(const ActionLogicEffect&, const HitInfo& hit, SummonList&)
{
    xEntity::eEntity* target = hit.target.Get();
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

bool InBuilding(xEntity::eEntity* target, const Unit* unit)
{
    if (!unit || !unit->inBuilding)
        return false;
    xConsole::eWriter(3) << "Unit " << xEntity::Name(target) << " in building";
    return true;
}

bool ApplyEffect(const ActionLogicEffect& effect, const HitInfo& hit, SummonList& summons)
{
    const int kind = int(effect.kind);
    if (kind <= 0 || kind >= kKinds || !appliers[kind])
        return false;
    return appliers[kind](effect, hit, summons);
}

}  // namespace

void ActionLogicEffectsApplier::Init()
{
    if (initialized)
        return;
    initialized = true;
    appliers[int(LogicEffectKind::Damage)] = &ApplyDamage;
    appliers[int(LogicEffectKind::Summon)] = &ApplySummon;
    appliers[int(LogicEffectKind::Theft)] = &ApplyTheft;
    appliers[int(LogicEffectKind::Taunt)] = &ApplyTaunt;
    appliers[int(LogicEffectKind::Knockback)] = &ApplyKnockback;
    appliers[int(LogicEffectKind::AddPerk)] = &ApplyAddPerk;
    appliers[int(LogicEffectKind::RemovePerk)] = &ApplyRemovePerk;
    appliers[int(LogicEffectKind::AddPerkSelf)] = &ApplyAddPerkSelf;
    appliers[int(LogicEffectKind::HealSelf)] = &ApplyHealSelf;
}

bool ActionLogicEffectsApplier::Initialized() { return initialized; }

bool ActionLogicEffectsApplier::ApplyHit(const HitInfo& hit, SummonList& summons)
{
    xEntity::eEntity* target = hit.target.Get();
    if (!target)
        return false;
    // Each of the target's extenders looked up once for the tests here and
    // the damage's own.
    const Death* death = Extender<Death>(target);
    if (death && !death->IsAlive())
        return false;
    const Unit* unit = Extender<Unit>(target);
    if (InBuilding(target, unit))
        return false;
    const ActionLogicEffect* knock = hit.Find(LogicEffectKind::Knockback);
    if (knock && ApplyEffect(*knock, hit, summons))
        return true;
    bool applied = false;
    bool first = !knock;
    for (const ActionLogicEffect& effect : hit.effects) {
        if (effect.kind == LogicEffectKind::Knockback)
            continue;
        // Nothing has happened since the tests: the damage needs no more of
        // its own (a target without death extender is never hurt).
        if (first && effect.kind == LogicEffectKind::Damage && appliers[int(effect.kind)] == &ApplyDamage)
            applied |= death && xInternal::ApplyHitToLiving(hit, target, unit);
        else
            applied |= ApplyEffect(effect, hit, summons);
        first = false;
    }
    return applied;
}

bool ActionLogicEffectsApplier::ApplyHits(const HitRecords& hits, SummonList& summons)
{
    bool applied = false;
    for (const HitInfo& hit : hits)
        applied |= ApplyHit(hit, summons);
    return applied;
}

}  // namespace Game::UnitActions
