// The worth of a hit.
#include "game/world/world_hits.h"

#include <algorithm>

#include "game/animation/animation_fsm.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_settings.h"
#include "game/world/internal/world_hit_attacker.h"

namespace Game {

float ResistanceFactor(float resistance)
{
    // -50 would divide by zero, and below it the factor turns negative.
    const float r = std::max(resistance, -49.0f);
    // Above 500 the factor would turn negative and the hit heal.
    return std::max(55.0f / (r + 50.0f) - 0.1f, 0.0f);
}

namespace {

// The figures of a computed hit, from the attacker's raw damage, levels and
// strike and the target's defence and level.
void Fill(xEntity::eEntity* attacker, xEntity::eEntity* target, int32_t kind, float raw, float strike,
          int ownLevel, const RPGModule& other, const Level& otherLevel, HitInfo& hit)
{
    hit.targetDamageWithoutDefence = raw;
    hit.targetDamage = ResistanceFactor(other.GetDefence(kind)) * raw;
    const float levels = std::max(float(otherLevel.CurrentLevel() - ownLevel) * 0.1f + 1.0f, 1.0f);
    hit.attackerExperience = (strike + 1.0f) * UnitSettings::levelUpSpeed * levels;
    hit.damageKind = kind;
    hit.archer = attacker;
    hit.target = target;
}

float StrikeOf(const xEntity::eEntity* attacker)
{
    const Animation::AnimationsFSM* fsm = Animation::AnimationsFSM::Get(attacker);
    return fsm ? fsm->GetWorkDuration() : 0.0f;
}

}  // namespace

HitAttacker::HitAttacker(xEntity::eEntity* attacker, int32_t kind, float multiplier, float interval)
    : attacker_(attacker), kind_(kind), interval_(interval)
{
    valid_ = attacker && kind >= kMeleeDamage && kind < kDamageKinds;
    if (!valid_)
        return;
    rpg_ = RPGModule::Get(attacker);
    level_ = Extender<Level>(attacker);
    if (!rpg_ || !level_ || !(interval > kLeastHitInterval))
        return;
    raw_ = rpg_->GetDps(kind) * rpg_->GetFrequencyFactor() * multiplier / interval;
    strike_ = StrikeOf(attacker);
}

void HitAttacker::Compute(xEntity::eEntity* target, HitInfo& hit) const
{
    if (!valid_ || !target)
        return;
    const RPGModule* other = RPGModule::Get(target);
    // Looked up again only to report it, as every hit of such an attacker is.
    if (!level_)
        CheckedExtender<Level>(attacker_);
    const Level* otherLevel = CheckedExtender<Level>(target);
    if (!rpg_ || !other || !level_ || !otherLevel || !(interval_ > kLeastHitInterval))
        return;
    Fill(attacker_, target, kind_, raw_, strike_, level_->CurrentLevel(), *other, *otherLevel, hit);
}

void ComputeHit(xEntity::eEntity* attacker, xEntity::eEntity* target, float interval, int32_t kind, float multiplier,
                HitInfo& hit)
{
    if (!attacker || !target || kind < kMeleeDamage || kind >= kDamageKinds)
        return;
    // Both sides looked up together: a single hit waits on their reads at once.
    const RPGModule* own = RPGModule::Get(attacker);
    const RPGModule* other = RPGModule::Get(target);
    const Level* ownLevel = CheckedExtender<Level>(attacker);
    const Level* otherLevel = CheckedExtender<Level>(target);
    if (!own || !other || !ownLevel || !otherLevel || !(interval > kLeastHitInterval))
        return;
    const float raw = own->GetDps(kind) * own->GetFrequencyFactor() * multiplier / interval;
    Fill(attacker, target, kind, raw, StrikeOf(attacker), ownLevel->CurrentLevel(), *other, *otherLevel, hit);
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
