// Placing zones in the world and in their storages, switching them, the
// membership tests, and deleting zones.
#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "geometry/matrix34.h"
#include "geometry/vec2.h"
#include "loombase/tag_list.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_networks.h"
#include "scene/scene/scene_state.h"

namespace xEntity {
namespace {

}  // namespace

// Keeps each zone's placed shape and storage entry in step with its entity. UpdateArea does this
// for one zone: it carries the source shape to the entity's placement, then inserts, updates or
// removes the entry according to ZF_Enabled. The enabling methods set that flag and call it for
// each zone concerned, then refresh the path networks where obstacles may be affected. Deletion
// goes through DeleteArea, which uses the same route to take a filed zone out first. Without an
// owner in a valid placement UpdateArea does nothing.
void eZones::UpdateArea(eZone& zone)
{
    eEntity* owner = Owner();
    if (!owner || !owner->IsPlacementValid())
        return;
    if (!zone.Inserted())
        zone.Attach(owner);
    if (!zone.area.Storage() || !zone.Placed())
        return;
    // A reference, so the id one zone receives is handed to the next Insert of a zone of the same
    // group.
    int& sid = zone.Has(eZone::ZF_Path) ? sidPath_ : sidMain_;
    if (zone.Enabled() && zone.Mode() != eZone::ZM_Static && zone.Source()) {
        Matrix34 placement = owner->MatrixWorld();
        if (ExternalObstacleOrientation() && zone.Obstacle())
            NC_GetObstacleOrientation(&placement.Rotation()).Send(owner);
        // Scales the rotation part only, so a ZM_Move zone, which takes just the position, keeps
        // its size whatever the entity's scale.
        if (zone.Has(eZone::ZF_UseScale) && owner->Scale() != 1.0f)
            placement.Rotation().Scale(owner->Scale());
        // Starts from the source each time; transforming the placed shape again would add up the
        // moves.
        zone.Source()->CopyTo(zone.Placed());
        if (zone.Mode() == eZone::ZM_Move)
            zone.Placed()->Xform(placement.Position());
        else
            zone.Placed()->Xform(placement);
    }
    if (zone.Inserted()) {
        if (!zone.Enabled()) {
            sid = -1;
            zone.area.Remove();
        } else if (owner->PlacementFrame() != areaFrame_ || zone.Has(eZone::ZF_Changed)) {
            // Reached only when the entity has moved since the last full pass or the zone is
            // marked changed, which spares resting entities the work.
            zone.area.Update();
            sid = zone.area.Id();
            zone.Set(eZone::ZF_Changed, false);
        }
    } else if (zone.Enabled()) {
        zone.area.Insert(sid);
        sid = zone.area.Id();
    }
}

void eZones::UpdateAreas()
{
    for (eZone* zone : zones_)
        UpdateArea(*zone);
    if (Owner())
        areaFrame_ = Owner()->PlacementFrame();
}

void eZones::UpdateAreasObstacleId()
{
    for (eZone* zone : zones_)
        if (zone->Obstacle())
            zone->area.ObstacleId(obstacleId_.Get());
}

void eZones::EnableAreas(bool on)
{
    for (eZone* zone : zones_) {
        zone->Set(eZone::ZF_Enabled, on);
        UpdateArea(*zone);
    }
    RefreshPnet();
}

void eZones::EnableAreas(const std::vector<eTag>& tags, bool on)
{
    bool obstacle = false;
    for (eZone* zone : zones_) {
        if (!xTags::Has(zone->tags, tags))
            continue;
        zone->Set(eZone::ZF_Enabled, on);
        UpdateArea(*zone);
        obstacle = obstacle || zone->Obstacle();
    }
    // The path networks hold obstacles only, so switching other zones needs no refresh.
    if (obstacle)
        RefreshPnet();
}

void eZones::EnableObstacles(bool on)
{
    for (eZone* zone : zones_) {
        if (!zone->Obstacle())
            continue;
        zone->Set(eZone::ZF_Enabled, on);
        UpdateArea(*zone);
    }
    RefreshPnet();
    DisableObstacles(!on);
}

void eZones::ActivateAreas(bool on, uint32_t proper, uint32_t permit)
{
    for (eZone* zone : zones_)
        if ((zone->area.Kind() && proper) || (zone->area.Mask() && permit))
            zone->area.Activate(on);
}

void eZones::ActivateObstacles(bool on)
{
    for (eZone* zone : zones_)
        if (zone->Obstacle())
            zone->area.Activate(on);
}

// Gives the first obstacle in list order, enabled or not, and null when there is none.
eZone* eZones::Obstacle() const
{
    for (eZone* zone : zones_)
        if (zone->Obstacle())
            return zone;
    return nullptr;
}

const eZone* eZones::GetArea(const eTag& name) const
{
    for (const eZone* zone : zones_)
        if (zone->name == name)
            return zone;
    return nullptr;
}

// Answers from the contacts the zone's area holds, not from geometry as the overload for a point
// does.
bool eZones::InsideArea(const eTag& name, const eEntity* entity) const
{
    const eZone* zone = GetArea(name);
    if (!zone)
        return false;
    for (const xSpatial::eCollisionPoint& contact : zone->area.Contacts())
        if (contact.other && contact.other->Owner() == entity)
            return true;
    return false;
}

bool eZones::InsideArea(const eTag& name, const Vec3& point) const
{
    const eZone* zone = GetArea(name);
    return zone && eZoneHolds(*zone)(point);
}

// Looks up the intersection routine once, so that testing many points costs no further dispatch. A
// routine for Vec3 is preferred, then one for Vec2. The object keeps pointers into the zone's
// placed shape and must not outlive it.
eZoneHolds::eZoneHolds(const eZone& zone) : shape_(zone.Placed())
{
    if (!shape_ || !xGeometry::virtual_intersector)
        return;
    const xGeometry::xDispatch::eArg a = xGeometry::xDispatch::Arg(*shape_);
    const eVirtualTable& table = *xGeometry::virtual_intersector;
    data_ = a.shape;
    cell_ = table.Cell(a.type, xGeometry::eShapeType<Vec3>::Type().type);
    spatial_ = cell_ != nullptr;
    if (!spatial_)
        cell_ = table.Cell(a.type, xGeometry::eShapeType<Vec2>::Type().type);
}

bool eZoneHolds::operator()(const Vec3& point) const
{
    if (!shape_)
        return false;
    // Used when the shape has no routine for Vec3: height is then ignored, and (3, 4, 50) is
    // tested as (3, 4).
    const Vec2 ground(point.x, point.y);
    // Without a cell the dispatch reports the missing pair.
    if (!cell_)
        return xGeometry::Intersecting(*shape_, ground);
    bool inside = false;
    (*cell_)(data_, spatial_ ? static_cast<const void*>(&point) : &ground, &inside);
    return inside;
}

// Does not touch zones_: the caller has to drop the pointer, which dangles afterwards for an
// allocated zone. The boundary only loses its shapes.
void eZones::DeleteArea(eZone* zone)
{
    if (zone->Enabled() && zone->Inserted()) {
        zone->Set(eZone::ZF_Enabled, false);
        UpdateArea(*zone);
    }
    // A zone filed while its entity had no valid placement any more.
    if (zone->Inserted())
        zone->area.Remove();
    // RemoveObstacle needs the shape, so it is freed only afterwards. While the scene unloads, the
    // networks are left alone.
    if (zone->networkShape && xScene::state.Stage() != xScene::SS_UNLOADING)
        xPather::xNetwork::RemoveObstacle(zone->networkShape.get(), zone->networkId);
    zone->networkShape.reset();
    zone->networkId = -1;
    if (zone->Has(eZone::ZF_Allocated))
        delete zone;
    else
        zone->DropShapes();
}

void eZones::DeleteAreas()
{
    // The list is emptied first, so nothing called during the deletions finds a freed zone in it.
    // boundary_ leaves the list as well.
    const eZoneList zones = std::move(zones_);
    zones_.clear();
    for (eZone* zone : zones)
        DeleteArea(zone);
}

void eZones::RemoveObstacles()
{
    eZoneList kept;
    const eZoneList zones = std::move(zones_);
    zones_.clear();
    for (eZone* zone : zones)
        if (zone->Obstacle())
            DeleteArea(zone);
        else
            kept.push_back(zone);
    // The remaining zones keep their order; during the loop zones_ is empty.
    zones_ = std::move(kept);
}

}  // namespace xEntity
