#include "scene/helper/helper_selection_zones.h"

#include "geometry/bounding_object.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_remapable_id_param.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_selection_engine.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"

namespace xHelper::xSelection {
namespace {

string ZoneDump(const eRemapableId& zone) { return "Z:" + zone.Name(); }

const eZone* FindZone(const eRemapableId& id)
{
    const eMissionZones* zones = eMissionZones::Get();
    return zones ? zones->Find(id) : nullptr;
}

}  // namespace

void eSG_Zone::RIX_Handle() { ParamId("zone", zone, "zone_browser"); }

void eSG_Zone::Select() const
{
    for (const auto& member : GetActorsInZone(zone))
        Add(member.Get());
}

void eSG_Zone::Search(eSearch& search) { SearchZone(search, zone); }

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
