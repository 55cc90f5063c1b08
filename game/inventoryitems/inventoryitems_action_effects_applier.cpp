// The unit actions' effect appliers: the kinds of effect the hit records
// leave to them, entered once into the records' applier table.
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"

#include <cmath>

#include "game/inventoryitems/internal/inventoryitems_action_effect_orders.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/magic/magic_rpg_module.h"
#include "game/world/world_theft.h"
#include "scene/entity/entity.h"

namespace Game::UnitActions {
namespace {

bool initialized = false;

// The attacker takes the money the target carries.
bool ApplyTheft(const HitInfo& hit, const HitEffect&, xEntity::eEntity* target, SummonList&)
{
    xEntity::eEntity* attacker = hit.archer.Get();
    return attacker && Theft(attacker, target);
}

bool GivePerk(xEntity::eEntity* entity, const HitEffect& effect)
{
    RPGModule* rpg = RPGModule::Get(entity);
    if (!rpg)
        return false;
    rpg->ApplyPerk(effect.tag, nullptr);
    return true;
}

bool ApplyAddPerk(const HitInfo&, const HitEffect& effect, xEntity::eEntity* target, SummonList&)
{
    return GivePerk(target, effect);
}

bool ApplyRemovePerk(const HitInfo&, const HitEffect& effect, xEntity::eEntity* target, SummonList&)
{
    RPGModule* rpg = RPGModule::Get(target);
    if (!rpg)
        return false;
    rpg->RemovePerk(effect.tag);
    return true;
}

bool ApplyAddPerkSelf(const HitInfo& hit, const HitEffect& effect, xEntity::eEntity*, SummonList&)
{
    xEntity::eEntity* attacker = hit.archer.Get();
    return attacker && GivePerk(attacker, effect);
}

// The attacker heals by the effect's share of the blow before the target's
// defence. The copy earns no experience: the blow itself already gave it.
bool ApplyHealSelf(const HitInfo& hit, const HitEffect& effect, xEntity::eEntity*, SummonList&)
{
    xEntity::eEntity* attacker = hit.archer.Get();
    if (!attacker)
        return false;
    HitInfo heal;
    heal.archer = attacker;
    heal.target = attacker;
    heal.damageKind = hit.damageKind;
    heal.targetDamage = -std::fabs(effect.value * hit.targetDamageWithoutDefence);
    return ApplyHit(heal);
}

}  // namespace

void ActionLogicEffectsApplier::Init()
{
    if (initialized)
        return;
    initialized = true;
    SetHitApplier(int32_t(LogicEffectKind::Summon), &ApplySummon);
    SetHitApplier(int32_t(LogicEffectKind::Theft), &ApplyTheft);
    SetHitApplier(int32_t(LogicEffectKind::Taunt), &ApplyTaunt);
    SetHitApplier(int32_t(LogicEffectKind::AddPerk), &ApplyAddPerk);
    SetHitApplier(int32_t(LogicEffectKind::RemovePerk), &ApplyRemovePerk);
    SetHitApplier(int32_t(LogicEffectKind::AddPerkSelf), &ApplyAddPerkSelf);
    SetHitApplier(int32_t(LogicEffectKind::HealSelf), &ApplyHealSelf);
}

bool ActionLogicEffectsApplier::Initialized() { return initialized; }

}  // namespace Game::UnitActions
