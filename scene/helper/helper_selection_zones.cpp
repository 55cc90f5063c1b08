#include "scene/helper/helper_selection_zones.h"

#include <vector>

#include "geometry/bounding_object.h"
#include "geometry/object_type.h"
#include "geometry/shape_type.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_remapable_id_param.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_selection_engine.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zone_concave.h"
#include "scene/helper/helper_zones.h"
#include "scene/helper/internal/helper_selection_filtering.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"

namespace xHelper::xSelection {
namespace {

string ZoneDump(const eRemapableId& zone) { return "Z:" + zone.Name(); }

const eZone* FindZone(const eRemapableId& id)
{
    const eMissionZones* zones = eMissionZones::Get();
    return zones ? zones->Find(id) : nullptr;
}

// Whether the outline meets the area: a flat circle by its own shape, any
// other by its extent on the ground.
bool OutlineMeets(const xGeometry::eConcave2& outline, const xSpatial::eArea& area)
{
    if (const xGeometry::eBoundingObject* bound = area.Bound()) {
        const xGeometry::eBoundingObject::eConstShape shape = bound->Shape();
        if (shape.second && shape.second->type == xGeometry::eShapeType<xGeometry::eCircle2>::Type().type)
            return ConcaveTouches(outline, *static_cast<const xGeometry::eCircle2*>(shape.first));
    }
    const xGeometry::eBox2 extent{Vec2(area.X().begin, area.Y().begin), Vec2(area.X().end, area.Y().end)};
    return ConcaveTouches(outline, extent);
}

// The areas of kind 1 of the main storage that meet the zone's area. The
// geometry tables hold no test for a concave outline, so that one asks by
// its rectangle and tests what comes back itself.
std::vector<const xSpatial::eArea*> MainAreasMeeting(const xGeometry::eBoundingObject& zoneArea)
{
    const xGeometry::eBoundingObject::eConstShape shape = zoneArea.Shape();
    if (!shape.second || shape.second->type != xGeometry::type_eConcave2.type)
        return xSpatial::_IntersectMain(&zoneArea, 1, nullptr);
    const auto& outline = *static_cast<const xGeometry::eConcave2*>(shape.first);
    if (outline.edges.empty())
        return {};
    xGeometry::eBoundingTemplate<xGeometry::eBox2> rectangle(
        xGeometry::eBox2{outline.edges.front().start, outline.edges.front().start});
    for (const xGeometry::eEdge2& edge : outline.edges)
        rectangle.IncludeXY(edge.start);
    std::vector<const xSpatial::eArea*> found = xSpatial::_IntersectMain(&rectangle, 1, nullptr);
    std::erase_if(found, [&outline](const xSpatial::eArea* area) { return !OutlineMeets(outline, *area); });
    return found;
}

}  // namespace

void eSG_Zone::RIX_Handle() { ParamId("zone", zone, "zone_browser"); }

void eSG_Zone::Select() const
{
    xInternal::AddEach(*this, GetActorsInZone(zone),
                       [](const eSoftLink<xEntity::eEntity>& member) { return member.Get(); });
}

void eSG_Zone::Search(eSearch& search) { SearchZone(search, zone); }

void eSG_ZoneEx::Select() const
{
    const eZone* found = FindZone(zone);
    const xGeometry::eBoundingObject* area = found ? found->Area() : nullptr;
    if (!area)
        return;
    for (const xSpatial::eArea* met : MainAreasMeeting(*area))
        Add(met->Owner());
}

string eSG_Zone::Dump() const { return ZoneDump(zone); }

void eSF_Zone::RIX_Handle() { ParamId("zone", zone, "zone_browser"); }

bool eSF_Zone::Test(const xEntity::eEntity* entity) const
{
    const eZone* found = FindZone(zone);
    if (!found || !entity)
        return false;
    if (entity->IsActor())
        return found->Inside(entity);
    // The position as a point: a circle without radius, by the zone's own
    // test, so that a concave area never reaches the geometry tables.
    const xGeometry::eBoundingObject* area = found->Area();
    const Vec3& p = entity->Position();
    return area && AreaTouches(*area, xGeometry::eCircle2{Vec2(p.x, p.y), 0});
}

void eSF_Zone::Search(eSearch& search) { SearchZone(search, zone); }

string eSF_Zone::Dump() const { return ZoneDump(zone); }

void eWaypointTransitionFilter::RIX_Handle()
{
    xWaypoint::eFilter::RIX_Handle();
    filter.RIX_Handle();
}

void eWaypointTransitionFilter::RIX_Export(string* text, const xRix::eValueInfo&)
{
    eDumper dumper;
    filter.GetDump(dumper);
    *text = dumper.text;
}

bool eWaypointTransitionFilter::Suitable(const xEntity::eEntity* entity) { return filter.Test(entity); }

}  // namespace xHelper::xSelection
