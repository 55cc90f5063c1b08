// Making a track and reading positions from it.
#include "features/collision_track.h"

#include <algorithm>

#include "features/chassis.h"
#include "geometry/bounding_object.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_profile.h"

namespace xPather::xCollision {

namespace {

// How far the obstacle reaches behind and ahead of the entity's origin.
void ObstacleReach(xEntity::eEntity* entity, float& behind, float& ahead)
{
    const xEntity::eZones* zones = xEntity::Zones(entity);
    const xEntity::eZone* obstacle = zones ? zones->Obstacle() : nullptr;
    const xGeometry::eBoundingObject* shape = obstacle ? obstacle->Source() : nullptr;
    // Without an obstacle shape the entity's radius serves both ways.
    if (!shape) {
        behind = ahead = xEntity::Radius(entity);
        return;
    }
    // A shape that is neither circle nor box leaves both at zero.
    behind = ahead = 0;
    const auto [data, type] = shape->Shape();
    if (type && type->type == xGeometry::type_eCircle2.type) {
        const auto* circle = static_cast<const xGeometry::eCircle2*>(data);
        // The centre's offset shifts the reach: radius 2 with the centre at x 0.5 gives 1.5 behind
        // and 2.5 ahead.
        behind = circle->radius - circle->center.x;
        ahead = circle->radius + circle->center.x;
    } else if (type && type->type == xGeometry::type_eObb2.type) {
        const auto* box = static_cast<const xGeometry::eObb2*>(data);
        behind = box->extent.x - box->center.x;
        ahead = box->extent.x + box->center.x;
    }
}

}  // namespace

eTrack::eTrack(xEntity::eEntity* entity, const float& step, bool standing)
    : entity(entity), start(eQuantImpl::current), step(step), standing(standing), chassis(xEntity::Chassis(entity))
{
    const xPather::eHandle handle(entity);
    if (const xPather::eProfile* profile = handle.Profile()) {
        priority = profile->priority;
        radius = profile->radius;
    }
    float behind = 0, ahead = 0;
    ObstacleReach(entity, behind, ahead);
    // The radius is already counted in the contact test, so only the excess is kept: with radius
    // 1, 1.5 behind gives a back of 0.5, and 0.8 ahead gives a front of 0.
    back = std::max(behind - radius, 0.0f);
    front = std::max(ahead - radius, 0.0f);
}

bool eTrack::GetPosition(uint32_t tick, Vec2& out) const
{
    const float t = float(int32_t(tick - start)) * 0.001f;
    if (t < 0) {
        if (!entity)
            return false;
        out = Vec2(entity->Position().x, entity->Position().y);
        return true;
    }
    // Written this way round so that a step that is not a number fails too, before the division.
    if (!(step > 0))
        return false;
    const float whole = t / step;
    // Compared as floats first, because converting a value too large for size_t is undefined.
    if (!(whole < float(points.size())))
        return false;
    const size_t i = size_t(whole);
    // A position needs a following point, so three points 0.5 s apart cover times from 0 to just
    // under 1 s. At 0.75 s, i is 1 and f is 0.5, halfway between the last two.
    if (i + 1 >= points.size())
        return false;
    const float f = (t - float(i) * step) / step;
    out = points[i];
    out.DisplaceU(points[i + 1] - points[i], f);
    return true;
}

void eTrack::ExpandSegment(xGeometry::eSegmentGeneric<Vec2>& segment) const
{
    segment.origin.DisplaceU(segment.direction, -back);
    segment.destination.DisplaceU(segment.direction, front);
    // The length is stored apart from the ends and has to follow them: 4 with back 0.5 and front 1
    // becomes 5.5.
    segment.length += back + front;
}

}  // namespace xPather::xCollision
