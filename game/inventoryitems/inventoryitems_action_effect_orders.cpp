// The summon and the taunt of the unit actions.
#include "game/inventoryitems/internal/inventoryitems_action_effect_orders.h"

#include <cmath>

#include "game/ai/ai_placement.h"
#include "game/ai/ai_unit_orders.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"

namespace Game::UnitActions {
namespace {

// Along the ground from the attacker to the target; across the ground when
// the two stand together.
Vec3 GroundDirection(const xEntity::eEntity* attacker, const xEntity::eEntity* target)
{
    Vec3 d = target->Position() - attacker->Position();
    // Height is dropped before measuring, so a target straight above the attacker counts as
    // standing together with it.
    d.z = 0.0f;
    const float squared = d.x * d.x + d.y * d.y;
    // The limit is on the squared distance: 1e-10 stands for 0.00001 units. Written as a negated
    // test, it also sends a NaN to the fixed direction.
    if (!(squared > 1e-10f))
        return Vec3(0.0f, 1.0f, 0.0f);
    return d / std::sqrt(squared);
}

}  // namespace

bool ApplySummon(const ActionLogicEffect& effect, const HitInfo& hit, SummonList& summons)
{
    xEntity::eEntity* attacker = hit.archer.Get();
    xEntity::eEntity* target = hit.target.Get();
    // A full list is refused before spawning, so no unit appears that could not be recorded in it.
    if (!attacker || !target || summons.full())
        return false;
    const Vec3 n = GroundDirection(attacker, target);
    Vec3 back = n;
    back *= 2.0f;
    // With the attacker at (0, 0, 0) and the target at (10, 0, 5), n is (1, 0, 0) and the place is
    // (8, 0, 5): the height stays the target's.
    const Vec3 at = target->Position() - back;
    xEntity::eEntity* pet = xEntity::eSpawn(xEntity::xRaw::eId(effect.name.str())).Position(at).Direction(n).DoSpawn();
    if (!pet)
        return false;
    AI::PlaceEntityFacing(pet, at, attacker->Position());
    const EntityNationality* own = Extender<EntityNationality>(attacker);
    // When either side lacks the extender or the attacker has no kingdom, the pet keeps the
    // nationality it spawned with.
    if (EntityNationality* nation = Extender<EntityNationality>(pet); nation && own && own->hasFatherLand)
        nation->SetKingdom(own->FatherLand());
    AI::OrderProtect(pet, attacker);
    summons.TryPushBack(pet);
    return true;
}

bool ApplyTaunt(const ActionLogicEffect&, const HitInfo& hit, SummonList&)
{
    xEntity::eEntity* attacker = hit.archer.Get();
    xEntity::eEntity* target = hit.target.Get();
    if (!attacker || !target)
        return false;
    // A target without an RPG module can be taunted; only a module that refuses stops the order.
    if (const RPGModule* rpg = RPGModule::Get(target); rpg && !rpg->CanBeTaunted())
        return false;
    return AI::OrderAttack(target, attacker);
}

}  // namespace Game::UnitActions
