// The build area and the units pushed out of it.
#include "game/utility/utility_build_area.h"

#include "base/console.h"
#include "game/ai/ai_mover.h"
#include "game/ai/ai_placement.h"
#include "game/buildings/buildings_door_point.h"
#include "geometry/bounding_object.h"
#include "geometry/obb2.h"
#include "loombase/tag.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "scene/spatial/spatial_extender.h"

namespace Game {

const xEntity::eZone* GetBuildAreaZone(const xEntity::eEntity* entity)
{
    // Static, so the tag is built from its text on the first call only.
    static const eTag name("build_area");
    const xEntity::eZones* zones = entity ? xEntity::Zones(entity) : nullptr;
    return zones ? zones->GetArea(name) : nullptr;
}

bool GetBuildAreaBox(const xEntity::eEntity* entity, xGeometry::eObb2& box)
{
    const xEntity::eZone* zone = GetBuildAreaZone(entity);
    const xGeometry::eBoundingObject* shape = zone ? zone->Placed() : nullptr;
    // The placed shape is preferred; the source shape stands in only while the zone has not been
    // placed.
    if (zone && !shape)
        shape = zone->Source();
    // The cast of a null pointer gives null, so no zone, no shape and a shape of another kind all
    // end in the same return, before box is written.
    const auto* obb = dynamic_cast<const xGeometry::eBoundingTemplate<xGeometry::eObb2>*>(shape);
    if (!obb)
        return false;
    box = *obb;
    return true;
}

void ReportMissingBuildArea(const xEntity::eEntity* entity, const char* source, int noZonesLine, int noAreaLine)
{
    constexpr xConsole::eMode kError = 3;
    xConsole::eWriter(kError) << "Can't find build area zone in building " << xEntity::Name(entity) << " " << source
                              << " line " << (xEntity::Zones(entity) ? noAreaLine : noZonesLine) << xConsole::endl;
}

void PushUnitsOutOfArea(const xEntity::eZone* area)
{
    xEntity::eEntity* building = area ? area->area.Owner() : nullptr;
    const xBone::eBone* door = building ? GetDoorPoint(building) : nullptr;
    // There is no fallback to the source shape here, as there is in GetBuildAreaBox: an area that
    // is not placed moves nobody.
    if (!door || !area->Placed())
        return;
    // Read once, so every unit pushed out in this call is given the same door position.
    const Vec3 at = door->Position();
    for (xEntity::eEntity* entity : xSpatial::IntersectMain(area->Placed(), ~0u, building)) {
        AI::eIMover* mover = AI::eIMover::Get(entity);
        // Entities without a mover, and those standing where their mover is not blocked, stay
        // where they are.
        if (!mover || !AI::IsPositionBlockedFor(mover, Vec2(entity->Position().x, entity->Position().y)))
            continue;
        mover->IdleAgainStopMoving();
        // The building's position is the reference for the facing, not a second destination.
        AI::PlaceEntityFacing(entity, at, building->Position());
    }
}

}  // namespace Game
