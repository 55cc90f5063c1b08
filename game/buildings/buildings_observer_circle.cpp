// The buildings whose build area meets a circle.
#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_build_area.h"
#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "geometry/sphere.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"

namespace Game {
namespace {

// Counts the listed buildings whose placed build area meets a circle. CountBuildingsInCircle goes
// through the observer's list and gets each area from BuildArea, which reports a building that has
// none and so leaves it out of the count.
constexpr const char* kWhere = "Game/Buildings/BuildingObserver";
constexpr int kNoZonesLine = 166;
constexpr int kNoAreaLine = 174;

// The placed build area, or null after the console line saying what is
// missing.
const xGeometry::eBoundingObject* BuildArea(const xEntity::eEntity* building)
{
    // A missing zone and a zone without a placed shape both end as null and share one report.
    const xEntity::eZone* zone = GetBuildAreaZone(building);
    const xGeometry::eBoundingObject* area = zone ? zone->Placed() : nullptr;
    if (!area)
        ReportMissingBuildArea(building, kWhere, kNoZonesLine, kNoAreaLine);
    return area;
}

}  // namespace

unsigned BuildingObserver::CountBuildingsInCircle(const Vec2& centre, float radius) const
{
    // Wrapped once for all buildings, as Intersecting takes bounding objects.
    const xGeometry::eBoundingTemplate<xGeometry::eCircle2> circle(xGeometry::eCircle2{centre, radius});
    unsigned count = 0;
    for (const xEntity::eEntity* building : buildings_.entities) {
        // Entities without a Building extender are passed over first, so they are not reported as
        // lacking an area.
        if (!building || !Extender<Building>(building))
            continue;
        const xGeometry::eBoundingObject* area = BuildArea(building);
        if (area && xGeometry::Intersecting(*area, circle))
            ++count;
    }
    return count;
}

}  // namespace Game
