// The cost of obstacle areas, one and many, and the walk that meets them
// step by step.
#include "scene/pp/pp_cost.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_profile.h"
#include "scene/scene/scene_players.h"
#include "scene/spatial/spatial_extender.h"

namespace xPather {
namespace {

// What the pather's queries are, and the kind of the obstacle areas they
// meet.
constexpr uint32_t kQueryKind = 0x80;
constexpr uint32_t kObstacleKind = 0x40;
// An actor that moves farther than this from the mover never blocks it.
constexpr float kActorApart = 0.5f;

// Whether the owner, an actor, lets the mover by without the class rules:
// nothing when it moves and stands apart; otherwise only when the mover
// collides with its collider group and the two players are no allies.
bool ActorLetsBy(const xEntity::eEntity& mover, const xEntity::eEntity& owner)
{
    const Vec3 apart = owner.Position() - mover.Position();
    if (!xEntity::Stationary(&owner) && apart.Norm() >= kActorApart)
        return true;
    const xEntity::eZones* moverZones = xEntity::Zones(&mover);
    const xEntity::eZones* ownerZones = xEntity::Zones(&owner);
    if (moverZones && ownerZones && moverZones->Collider().collide.Flag(ownerZones->Collider().colliderId))
        return xScene::Relation(mover.Player(), owner.Player()) != xScene::RELATION_ALLY;
    return false;
}

}  // namespace

uint32_t ZoneMask(const eHandle& handle)
{
    const xEntity::eZones* zones = handle.entity ? xEntity::Zones(handle.entity) : nullptr;
    return zones ? zones->ZoneMask() : 0xFFFFFFFFu;
}

// The storage takes the mask and filters nothing by it yet; nothing more is
// filtered here.
void QueryAreas(const eHandle& handle, xGeometry::eBoundingObject& shape, std::vector<const xSpatial::eArea*>& out)
{
    out.clear();
    xSpatial::eStorage* storage = xSpatial::PathStorage();
    if (!storage)
        return;
    const xSpatial::eArea query(*storage, &shape, kQueryKind, kObstacleKind);
    query.Intersect(out, int(ZoneMask(handle)));
}

float PassageCost(const eHandle& handle, const xSpatial::eArea* area)
{
    xEntity::eEntity* owner = area->Owner();
    // No class: the storage's -1 and the zones' 255 alike.
    const int32_t id = area->ObstacleId();
    if ((owner && owner == handle.entity) || id < 0 || id >= eObstacleId::None)
        return 0;
    if (handle.entity && owner) {
        if (xEntity::Uplink(owner) == handle.entity)
            return 0;
        if (owner->IsActor() && ActorLetsBy(*handle.entity, *owner))
            return 0;
    }
    const eObstacleId obstacle(static_cast<unsigned char>(id));
    const eObstacleFlags& flags = ObstacleDescriptor(obstacle).flags;
    if ((flags.Bits() & handle.ignoredObstacles.Bits()) != 0)
        return 0;
    if (!handle.profile)
        return kBlocked;
    if ((handle.flags & eHandle::blockersImpassable) && (flags.Bits() & handle.profile->blockers.Bits()) != 0)
        return kBlocked;
    return handle.profile->ObstacleCost(obstacle);
}

float PassageCost(const eHandle& handle, const std::vector<const xSpatial::eArea*>& areas, eBlockage* blockage)
{
    float sum = 0;
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        sum += PassageCost(handle, *it);
        if (sum >= kBlocked) {
            if (blockage)
                *blockage = {eBlockage::BK_Area, (*it)->Owner()};
            return kBlocked;
        }
    }
    return sum;
}

eAreaCostIntegrator::eAreaCostIntegrator(const eHandle& handle, const Vec2& start, eBlockage* blockage)
    : eAccurateCostIntegrator(handle, start), blockage(blockage)
{
    capsule_.radius = handle.profile ? handle.profile->radius : 0.0f;
}

eAreaCostIntegrator::~eAreaCostIntegrator() = default;

float eAreaCostIntegrator::Step(const Vec2& p)
{
    const Vec2 from = previous;
    const float land = eAccurateCostIntegrator::Step(p);
    if (land >= kBlocked) {
        if (blockage)
            *blockage = {eBlockage::BK_Land, nullptr};
        return land;
    }
    capsule_.Set(from, p);
    QueryAreas(handle, capsule_, areas);
    return land + PassageCost(handle, areas, blockage);
}

}  // namespace xPather
