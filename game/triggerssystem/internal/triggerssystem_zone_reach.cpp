/*
 * Decides whether an entity touches a zone on the ground plane. The entity is reduced to a
 * rectangle, from its placed boundary box if it has one and otherwise from its position, and that
 * rectangle is intersected with the zone's area.
 */
#include "game/triggerssystem/internal/triggerssystem_zone_reach.h"

#include "base/virtual_table.h"
#include "geometry/box.h"
#include "geometry/dispatch.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zones.h"
#include "scene/helper/helper_zone.h"

namespace Game::TriggerSystem {

bool ReachesInto(const xHelper::eZone& zone, const xEntity::eEntity& entity)
{
    const xGeometry::eBoundingObject* area = zone.Area();
    if (!area)
        return false;
    const xGeometry::eBoundingObject::eConstShape shape = area->Shape();
    // The area's shape type must have an entry against eBox2 in the table; without one the answer
    // is no, and the intersection is not tried.
    const eVirtualTable* table = xGeometry::virtual_intersector;
    if (!shape.second || !table ||
        !table->Cell(shape.second->type, xGeometry::eShapeType<xGeometry::eBox2>::Type().type))
        return false;
    // The boundary's box is the one that meets every shape in the spatial
    // tables; its ground rectangle is what the zone is compared with.
    const Vec3& at = entity.Position();
    // Starts as a rectangle of no size at the entity's position, which stands if there is no
    // placed boundary or its shape is of another type.
    xGeometry::eBox2 ground{Vec2(at.x, at.y), Vec2(at.x, at.y)};
    const xEntity::eZones* zones = xEntity::Zones(&entity);
    const xGeometry::eBoundingObject* placed = zones ? zones->BoundaryZone().Placed() : nullptr;
    const xGeometry::eBoundingObject::eConstShape boundary =
        placed ? placed->Shape() : xGeometry::eBoundingObject::eConstShape{};
    // The type must be checked before the cast, which does no checking itself. Height is dropped:
    // a box from (1, 2, 0) to (4, 6, 3) gives the rectangle (1, 2) to (4, 6).
    if (boundary.second && boundary.second->type == xGeometry::eShapeType<xGeometry::eBox3Special>::Type().type) {
        const auto& box = *static_cast<const xGeometry::eBox3Special*>(boundary.first);
        ground = xGeometry::eBox2{Vec2(box.min.x, box.min.y), Vec2(box.max.x, box.max.y)};
    }
    return xGeometry::Intersecting(*area, ground);
}

}  // namespace Game::TriggerSystem
