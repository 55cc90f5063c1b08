// Hit records: their effects and the application of their damage.
#include "game/inventoryitems/inventoryitems_hit_info.h"

#include <cmath>

#include "game/death/death_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_splash_hit_property.h"
#include "game/inventoryitems/internal/inventoryitems_hit_damage.h"
#include "game/sound/sound_hit_sound.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {

using UnitActions::ActionLogicEffect;
using UnitActions::LogicEffectKind;

// Looks up and removes the logic effects of a hit record and applies its damage to the target.
// ApplyHitToTarget decides whether the target can be hit at all, then ApplyHitToLiving pays
// experience, changes the health, notifies the target and plays the sound.
const ActionLogicEffect* HitInfo::Find(LogicEffectKind kind) const
{
    for (const ActionLogicEffect& effect : effects)
        if (effect.kind == kind)
            return &effect;
    return nullptr;
}

bool HitInfo::RemoveFirst(LogicEffectKind kind)
{
    for (size_t i = 0; i < effects.size(); ++i)
        if (effects[i].kind == kind) {
            // The last effect fills the gap, which spares shifting the rest but changes the order:
            // removing A from A, B, C leaves C, B.
            effects[i] = effects.back();
            effects.pop_back();
            return true;
        }
    return false;
}

namespace {

// The splash of a blow on a unit at its splash-hit bone. Nothing is made
// without the bone, so the skeleton is asked first.
void Splash(xEntity::eEntity* target)
{
    eSkeleton* skeleton = target->Skeleton();
    if (!skeleton)
        return;
    const SplashHitProperty& splash = SplashHitProperty::Of(target);
    if (!splash.name.empty() && !splash.place.empty() && skeleton->Find(splash.place))
        Utility::SpawnAttachedEntity(target, splash.place, xEntity::xRaw::eId(splash.name.str()), true, false);
}

}  // namespace

bool xInternal::ApplyHitToLiving(const HitInfo& hit, xEntity::eEntity* target, const Unit* unit)
{
    // Written as a negated comparison so that a NaN damage is refused too. The size counts, not
    // the sign, so negative damage passes.
    if (!(std::fabs(hit.targetDamage) >= HitInfo::kLeastDamage))
        return false;
    xEntity::eEntity* archer = hit.archer.Get();
    if (Level* level = Extender<Level>(archer))
        level->AddExperience(hit.attackerExperience);
    // Negative damage raises the health further down, so it makes no splash.
    if (hit.targetDamage > 0.0f && unit)
        Splash(target);
    if (Health* health = Health::Get(target)) {
        health->SetHealth(health->Current() - hit.targetDamage, false);
        // A health without a maximum has no share to tell: the blow as it is.
        const float told = health->Max() > 0.0f ? hit.targetDamage * (100.0f / health->Max()) : hit.targetDamage;
        // The health is read back after the change, and one message goes out, not both.
        if (health->Current() <= 0.0f)
            NC_HealthZero(archer, told).Send(target);
        else
            NC_Damaged(archer, told).Send(target);
    }
    Sound::PlayHitSound(target, archer);
    return true;
}

// The checks on the target itself are made here, because ApplyHitToLiving does not repeat them.
bool ApplyHitToTarget(const HitInfo& hit)
{
    xEntity::eEntity* target = hit.target.Get();
    if (!target || !(std::fabs(hit.targetDamage) >= HitInfo::kLeastDamage))
        return false;
    const Unit* unit = Extender<Unit>(target);
    // A unit inside a building takes no damage; a target that is no unit skips this check.
    if (unit && unit->inBuilding)
        return false;
    if (!IsAlive(target))
        return false;
    return xInternal::ApplyHitToLiving(hit, target, unit);
}

}  // namespace Game
