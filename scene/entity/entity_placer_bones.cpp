// The placer's bones (resolved, made for flexible places, broken when they
// vanish), its occupants' path obstacles and its notifications.
#include "base/format.h"
#include "geometry/area_tester.h"
#include "geometry/bounding_object.h"
#include "geometry/object_type.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api_clone.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_networks.h"

namespace xEntity::xLinkage {
namespace {

// Whether the point lies inside the obstacle's outline; outlines of kinds
// other than capsules, oriented rectangles and circles hold no point.
bool Inside(const xPather::xNetwork::eObstacle& obstacle, const Vec3& point)
{
    if (!obstacle.shape || obstacle.Disabled())
        return false;
    const xGeometry::eBoundingObject::eConstShape shape = obstacle.shape->Shape();
    if (shape.second != &xGeometry::type_eCapsule2 && shape.second != &xGeometry::type_eObb2 &&
        shape.second != &xGeometry::type_eCircle2)
        return false;
    Vec2 edge;
    // The result is read as a signed distance, so below zero means inside and a point exactly on
    // the outline counts as outside. Only x and y take part: a point far above or below the
    // obstacle still hits. The call needs somewhere to put the edge point, which is not used here.
    return xGeometry::eAreaTester(obstacle.shape).GetEdgePointNearestTo(edge, Vec2(point.x, point.y)) < 0;
}

}  // namespace

// Drops each bone pointer and looks it up again, so none survives a change of skeleton. A place
// that ends up without a bone is not an error here; Update() decides afterwards which of them
// break.
void ePlacer::UpdateBones()
{
    eEntity* carrier = Owner();
    for (ePlace& place : places_) {
        place.bone = nullptr;
        eSkeleton* skeleton = carrier ? carrier->Skeleton() : nullptr;
        if (skeleton && !place.linkBone.empty() && !place.Has(ePlace::eF_Broken))
            place.bone = skeleton->Find(place.linkBone);
        if (place.bone || !place.Has(ePlace::eF_Flexible) || !carrier)
            continue;
        carrier->CreateSkeleton();
        skeleton = carrier->Skeleton();
        // The name is derived from the place, so "seat" gives "_placer_flexible_seat". A later run
        // on the same skeleton therefore finds the bone made earlier instead of adding another
        // one.
        const eTag name(string(format("_placer_flexible_%1%") % place.name.str()));
        place.bone = skeleton->Find(name);
        if (place.bone)
            continue;
        xBone::eBone* parent = place.handleBone.empty() ? nullptr : skeleton->Find(place.handleBone);
        auto* bone = new xBone::eBone;
        bone->Name(name);
        // With no handle bone named, or none found under that name, the new bone hangs from the
        // skeleton itself.
        bone->LinkTo(parent ? parent : skeleton);
        place.bone = bone;
    }
}

// Relies on UpdateBones() having just run, because a null bone is taken as proof that the link
// bone is gone. Places that name no link bone are skipped: they hold their occupant inside the
// carrier and have nothing to lose.
bool ePlacer::Update()
{
    bool changed = false;
    for (size_t i = 0; i < places_.size(); ++i) {
        ePlace& place = places_[i];
        if (place.linkBone.empty() || place.Has(ePlace::eF_Broken) || place.bone)
            continue;
        // The flag goes up before Emit(), whose notifications can run other code: by then the
        // place no longer counts as free, so LinkToPlace() will not choose it for an arbitrary
        // link.
        place.Set(ePlace::eF_Broken, true);
        place.reservation = 0;
        Emit(ePlaceId(int16_t(i)));
        changed = true;
    }
    return changed;
}

void ePlacer::OnSkeletonChanged()
{
    UpdateBones();
    if (Update())
        PropsChanged(Owner());
}

bool ePlacer::Obstacled(const eEntity* entity)
{
    std::vector<Vec3> points;
    // An entity without boundary points is never obstructed. The search visits networks, obstacles
    // and points in nested loops and stops at the first hit; the entity's own obstacles are left
    // out so that it cannot obstruct itself.
    GetBoundaryPoints(entity, points, VA_NONE);
    const auto* networks = xPather::xNetwork::eNetworksExtender::Get();
    if (!networks || points.empty())
        return false;
    for (const auto& network : networks->Networks())
        for (const auto& obstacle : network->obstacles)
            if (!obstacle.outline.empty() && obstacle.owner != entity)
                for (const Vec3& point : points)
                    if (Inside(obstacle, point))
                        return true;
    return false;
}

void ePlacer::UpdateObstacle(const ePlace& place)
{
    eEntity* occupant = place.Occupant();
    if (!place.Has(ePlace::eF_Attach) || !occupant)
        return;
    eZones* zones = Zones(occupant);
    if (!zones)
        return;
    // The mode sits in bits 4 and 5 of the flags, hence the shift: with only bit 32 set the result
    // is 2, which enables. With both bits set it is 3, external, and the zones are left as they
    // are.
    switch ((place.flags & ePlace::eF_ObstacleMode) >> 4) {
    case 0:
        zones->EnableObstacles(Obstacled(occupant));
        break;
    case 1:
        zones->EnableObstacles(false);
        break;
    case 2:
        zones->EnableObstacles(true);
        break;
    default:
        break;
    }
}

void ePlacer::UpdateObstacles()
{
    for (size_t i = 0; i < places_.size(); ++i)
        UpdateObstacle(places_[i]);
}

void ePlacer::OnNotify(eNotify& notify)
{
    if (Notify<NC_Spawn>()) {
        OnSpawn();
    } else if (Notify<NC_Destroy>()) {
        for (size_t i = 0; i < places_.size(); ++i) {
            // Without its occupant the place is emptied quietly: nobody is
            // told, nobody moves.
            places_[i].occupant = nullptr;
            // Exclude() sends no notification without an occupant, but it still runs the place's
            // specials and clears the reservation and the promised id.
            Exclude(ePlaceId(int16_t(i)));
        }
    } else if (Notify<NC_Skeleton>()) {
        OnSkeletonChanged();
    } else if (Notify<NC_Downlink>()) {
        eEntity* linked = static_cast<NC_Downlink&>(notify).entity;
        if (linked && UplinkType(linked) == UT_SUITABLE) {
            const ePlaceId id = GetPlaceBySlotId(linked->Id().Get());
            if (id.Valid())
                UpdateObstacle(places_[size_t(id.Get())]);
        }
    } else if (Notify<NC_AdjustPlacement>()) {
        UpdateObstacles();
    } else if (Notify<NC_DownlinkDetach>()) {
        eEntity* leaving = static_cast<NC_DownlinkDetach&>(notify).entity;
        // Only occupants at the bone of an attach place are linked with this type. One that is
        // detached from outside gives up its place here.
        if (leaving && UplinkType(leaving) == UT_SUITABLE) {
            const ePlaceId id = GetPlaceBySlotId(leaving->Id().Get());
            if (id.Valid())
                Emit(id);
        }
    } else if (Notify<NC_GetOperatable>()) {
        if (crew_)
            static_cast<NC_GetOperatable&>(notify).Value(!crewList_.empty());
    } else if (Notify<NC_DebugInfo>()) {
    } else if (Notify<NC_Clone>()) {
        const ePlacer* source = Placer(static_cast<NC_Clone&>(notify).clone);
        // Only crew members are cloned, each into the place with the same index as in the source.
        // The list is copied first because Clone() and Collect() run other code while the loop is
        // going.
        for (const ePlaceId id : std::vector<ePlaceId>(source->crewList_)) {
            eEntity* occupant = (*source)[id].Occupant();
            if (occupant && size_t(id.Get()) < places_.size())
                Collect(Clone(occupant, occupant->Position()), id);
        }
    }
}

}  // namespace xEntity::xLinkage
