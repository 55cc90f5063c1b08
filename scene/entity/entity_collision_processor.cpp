// The collision processor's rules: which side of a contact handles it, who
// may collide with whom and who ignores whom.
#include "scene/entity/entity_collision_processor.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_zones.h"
#include "scene/entity/internal/entity_collision_pair.h"
#include "scene/scene/scene_players.h"
#include "scene/spatial/spatial_area.h"

namespace xEntity {
namespace {


const eColliderProfile& ProfileOf(const eEntity* entity) { return Zones(entity)->Collider(); }

}  // namespace

void eCollisionProcessor::Collide(eEntity* a, const xSpatial::eCollisionPoint& point)
{
    eEntity* b = point.other ? point.other->Owner() : nullptr;
    // Without the other entity there is nothing to collide with, whatever
    // the side.
    if (!a || !b || a == b)
        return;
    // The quanted other holds the same contact as its side 0.
    if (point.side == 1 && b->UsingQuant())
        return;
    // An entity without zones has no profile and takes part in no contact.
    if (!Zones(a) || !Zones(b))
        return;
    if (!(!Stationary(a) && CanCollide(a, b)) && !(!Stationary(b) && CanCollide(b, a)))
        return;
    if (LinkedTogether(a, b))
        return;
    xInternal::eCollisionPair pair(*this, a, b);
    pair.Process();
}

bool eCollisionProcessor::CanCollide(eEntity* a, eEntity* b)
{
    if (b->Deleting())
        return false;
    const eColliderProfile& own = ProfileOf(a);
    if (!own.collide.Flag(ProfileOf(b).colliderId))
        return false;
    if (own.noCollideForStable && !xPhysics::Simulating(a))
        return false;
    // Something hung on a bone is part of its carrier, unless open for
    // crushing.
    return UplinkType(b) != UT_PLAIN || b->Flag(xFlags::open_for_crush);
}

bool eCollisionProcessor::IgnoreContact(eEntity* a, eEntity* b)
{
    const eColliderProfile& own = ProfileOf(a);
    const int8_t other = ProfileOf(b).colliderId;
    if (own.noContactsAtAll || own.noContact.Flag(other))
        return true;
    if (!own.canPush.Flag(other))
        return false;
    if (b->IsActor() && !b->Operatable())
        return true;
    return xScene::Relation(a, b, false) == xScene::RELATION_ENEMY;
}

}  // namespace xEntity
