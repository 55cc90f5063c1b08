// A ranged use's missiles: spawned at the actor's missile bones and sent
// towards the target with the use's hits.
#include "game/inventoryitems/inventoryitems_missile_bones.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/extenders/extenders_extender.h"
#include "game/weapon/weapon_missile.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_spawn.h"

namespace Game::UnitActions {

void UnitAction::SpawnMissiles(xEntity::eEntity* actor, xEntity::eEntity* target, uint32_t guns, const HitRecords& hits,
                               const xEntity::xRaw::eId& model, std::vector<xEntity::eEntity*>& missiles) const
{
    if (!actor || !target || guns == 0)
        return;
    MissileBones bones;
    CollectMissileBones(actor, bones);
    if (bones.empty())
        return;
    SortMissileBones(bones, target->Position(), actor->Position());
    const float speed = CheckedData().missileVelocity;
    missiles.reserve(missiles.size() + guns);
    for (uint32_t i = 0; i < guns; ++i) {
        // More guns than bones: the bones are taken round again.
        const xBone::eBone* bone = bones[i % bones.size()];
        xEntity::eEntity* entity = xEntity::eSpawn(model).Position(bone->Position()).DoSpawn();
        if (!entity)
            continue;
        entity->Flag(xEntity::xFlags::able_select, false);
        entity->Flag(xEntity::xFlags::zclip_visibility, false);
        entity->Flag(xEntity::xFlags::able_crew, false);
        if (Missile* missile = Extender<Missile>(entity)) {
            missile->Setup(entity->Position(), target, hits, speed);
            missiles.push_back(entity);
        }
    }
}

}  // namespace Game::UnitActions
