// The stopping distances of melee and ranged attacks.
#include "game/ai/ai_mover.h"
#include "game/ai/ai_paths_finder.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_entity_classes.h"

namespace Game::AI {
namespace {

const eTag buildingClass("building");

float RadiusOf(const xEntity::eEntity* entity)
{
    const eIMover* mover = eIMover::Get(entity);
    return mover ? mover->GetRadius() : 0.0f;
}

// The unit's own share, or the mean with the target's when the target has
// an RPG module and is no building: two fighters meet halfway.
float Shared(const xEntity::eEntity* unit, const xEntity::eEntity* target, float (RPGModule::*field)() const)
{
    const RPGModule* own = RPGModule::Get(unit);
    const float mine = own ? (own->*field)() : 0.0f;
    const RPGModule* other = RPGModule::Get(target);
    if (!other || EntityClasses::Has(target, buildingClass))
        return mine;
    return (mine + (other->*field)()) * 0.5f;
}

}  // namespace

float GetRadii(const xEntity::eEntity* unit, const xEntity::eEntity* target)
{
    return RadiusOf(unit) + RadiusOf(target);
}

float GetMeleeDistance(const xEntity::eEntity* unit, const xEntity::eEntity* target)
{
    return GetRadii(unit, target) + Shared(unit, target, &RPGModule::MeleeReach);
}

float GetMeleeLimit(const xEntity::eEntity* unit, const xEntity::eEntity* target)
{
    return GetRadii(unit, target) + Shared(unit, target, &RPGModule::MeleeLimit);
}

float GetRangedDistance(const xEntity::eEntity* unit, const xEntity::eEntity* target)
{
    return GetRadii(unit, target) + Shared(unit, target, &RPGModule::RangedReach);
}

float GetRangedLimit(const xEntity::eEntity* unit, const xEntity::eEntity* target)
{
    const RPGModule* own = RPGModule::Get(unit);
    return GetRadii(unit, target) + (own ? own->RangedLimit() : 0.0f);
}

}  // namespace Game::AI
