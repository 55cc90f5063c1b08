// The worth of a hit.
#include "game/world/world_hits.h"

#include <algorithm>

#include "game/animation/animation_fsm.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_settings.h"

namespace Game {

float ResistanceFactor(float resistance)
{
    // -50 would divide by zero, and below it the factor turns negative.
    const float r = std::max(resistance, -49.0f);
    // Above 500 the factor would turn negative and the hit heal.
    return std::max(55.0f / (r + 50.0f) - 0.1f, 0.0f);
}

void ComputeHit(xEntity::eEntity* attacker, xEntity::eEntity* target, float interval, int32_t kind, float multiplier,
                HitInfo& hit)
{
    if (!attacker || !target || kind < kMeleeDamage || kind >= kDamageKinds)
        return;
    const RPGModule* own = RPGModule::Get(attacker);
    const RPGModule* other = RPGModule::Get(target);
    const Level* ownLevel = CheckedExtender<Level>(attacker);
    const Level* otherLevel = CheckedExtender<Level>(target);
    if (!own || !other || !ownLevel || !otherLevel || !(interval > kLeastHitInterval))
        return;
    const float raw = own->GetDps(kind) * own->GetFrequencyFactor() * multiplier / interval;
    hit.targetDamageWithoutDefence = raw;
    hit.targetDamage = ResistanceFactor(other->GetDefence(kind)) * raw;
    const float levels = std::max(float(otherLevel->CurrentLevel() - ownLevel->CurrentLevel()) * 0.1f + 1.0f, 1.0f);
    const Animation::AnimationsFSM* fsm = Animation::AnimationsFSM::Get(attacker);
    const float strike = fsm ? fsm->GetWorkDuration() : 0.0f;
    hit.attackerExperience = (strike + 1.0f) * UnitSettings::levelUpSpeed * levels;
    hit.damageKind = kind;
    hit.archer = attacker;
    hit.target = target;
}

bool Strike(xEntity::eEntity* attacker, xEntity::eEntity* target, float interval, int32_t kind, float multiplier)
{
    HitInfo hit;
    ComputeHit(attacker, target, interval, kind, multiplier, hit);
    return ApplyHitToTarget(hit);
}

float AttackRate(const xEntity::eEntity* entity)
{
    const RPGModule* rpg = RPGModule::Get(entity);
    return rpg ? rpg->GetFrequencyFactor() : 1.0f;
}

}  // namespace Game
