// Zones built from the volumes: the boundary box, the obstacle footprint,
// the radius; and the obstacle class.
#include <cmath>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/bounding_object.h"
#include "geometry/fitting.h"
#include "geometry/matrix34.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_zones.h"
#include "scene/entity/internal/entity_zones_volumes.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNoObstacle{"entity_zones", 908};

using eBoxShape = xGeometry::eBoundingTemplate<xGeometry::eBox3Special>;
using eCircleShape = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;
using eObbShape = xGeometry::eBoundingTemplate<xGeometry::eObb2>;

// The world points brought into the frame.
void IntoFrame(std::vector<Vec3>& points, const Matrix34& frame)
{
    Matrix34 back;
    // A frame without an inverse leaves the points in world coordinates, as the identity moves
    // nothing.
    if (!back.SetInverse(frame))
        back.SetIdentity();
    xGeometry::Xform(&points, back);
}

}  // namespace

void eZones::ConstructBoundary(xGeometry::eBox3& box) const
{
    // The box starts as the point box at the origin, the same value Boundary() gives for a zone
    // with no placed box.
    box = xGeometry::eBox3{Vec3::ZERO, Vec3::ZERO};
    std::vector<Vec3> points;
    xInternal::BoundaryPoints(Owner(), points, xInternal::VS_All);
    IntoFrame(points, Owner()->MatrixWorld());
    xGeometry::CalculateBox3(points, &box);
}

// Gives the zone a fresh source but does not place it: Spawn follows with UpdateAreas,
// RefreshBoundary with UpdateArea.
void eZones::ConstructBoundary()
{
    auto shape = std::make_unique<eBoxShape>();
    ConstructBoundary(*shape);
    boundary_.SetSource(shape.release());
    boundary_.Set(eZone::ZF_Enabled, true);
}

void eZones::RefreshBoundary()
{
    auto* box = dynamic_cast<eBoxShape*>(boundary_.Source());
    if (!box) {
        ConstructBoundary();
    } else {
        ConstructBoundary(*box);
        // The source was rewritten in place, past SetSource, so the changed mark has to be set
        // here before UpdateArea.
        boundary_.Set(eZone::ZF_Changed, true);
    }
    UpdateArea(boundary_);
}

void eZones::RebuildBoundary() { RefreshBoundary(); }

void eZones::RebuildBoundaryFromShellhole(const xGeometry::eBox3& box)
{
    auto* source = dynamic_cast<eBoxShape*>(boundary_.Source());
    if (!source) {
        boundary_.SetSource(new eBoxShape);
        source = static_cast<eBoxShape*>(boundary_.Source());
    }
    // Only the box part is assigned; the shape object stays the one the zone owns.
    static_cast<xGeometry::eBox3&>(*source) = box;
    // The proper mask is replaced and the permit mask kept. Masks takes a filed area out of its
    // storage, so the UpdateArea below must follow.
    boundary_.Masks(ZK_SHELLHOLE, boundary_.area.Mask());
    boundary_.Set(eZone::ZF_Changed, true);
    UpdateArea(boundary_);
}

// With a unit up vector, 0.5 is a tilt of 60 degrees: at 45 degrees z is 0.71 and the obstacle
// turns with the entity, at 70 degrees it is 0.34 and it only moves. The absolute value treats an
// upside-down entity alike.
bool eZones::RotatedObstacle() const { return RotateObstacle() && std::fabs(Owner()->Up().z) > 0.5f; }

// The caller owns the result.
xGeometry::eBoundingObject* eZones::CreateObstacleFromVolumes(bool rotated) const
{
    const eEntity* owner = Owner();
    std::vector<Vec3> points;
    xInternal::ObstaclePoints(owner, points, owner->Flag(xFlags::ignore_obstacle_height));
    if (points.empty())
        return nullptr;
    Matrix34 frame = Matrix34::ID;
    // The frame stays upright and takes only the heading, so the footprint is flat on the ground
    // even when the entity leans. Unrotated, it keeps the world's axes, which suits ZM_Move.
    if (rotated)
        frame.Rotation().SetZX(Vec3::K, owner->Forward());
    frame.Position() = owner->Position();
    IntoFrame(points, frame);
    xGeometry::eCircle2 circle;
    xGeometry::eObb2 box;
    const float byCircle = xGeometry::CalculateCircle(points, &circle);
    const float byBox = xGeometry::CalculateObb2(points, &box, 9);
    // The smaller fit wins; a tie goes to the circle.
    if (byBox < byCircle)
        return new eObbShape(box);
    return new eCircleShape(circle);
}

void eZones::ConstructObstacle()
{
    // Set before the shape is known: an entity that yields no footprint now is tried again by the
    // next RebuildObstacle.
    SetBit(F_ObstacleFromVolumes, true);
    const bool rotated = RotatedObstacle();
    std::unique_ptr<xGeometry::eBoundingObject> shape(CreateObstacleFromVolumes(rotated));
    if (!shape)
        return;
    eZone* zone = NewZone(AT_Obstacle);
    zones_.push_back(zone);
    zone->Set(eZone::ZF_UseScale, false);
    // The mode comes before SetSource, which makes a separate placed copy only for a mode that is
    // not static.
    zone->Mode(rotated ? eZone::ZM_Rotate : eZone::ZM_Move);
    zone->SetSource(shape.release());
    zone->Set(eZone::ZF_Enabled, true);
    zone->area.Owner(Owner());
    zone->area.ObstacleId(obstacleId_.Get());
    UpdateArea(*zone);
}

// A loaded obstacle is replaced only with force; one built from volumes is refitted either way, in
// its existing zone if there is one.
void eZones::RebuildObstacle(bool force)
{
    if (force && !ObstacleFromVolumes()) {
        RemoveObstacles();
        ConstructObstacle();
    } else if (ObstacleFromVolumes()) {
        if (eZone* zone = Obstacle()) {
            const bool rotated = RotatedObstacle();
            xGeometry::eBoundingObject* shape = CreateObstacleFromVolumes(rotated);
            if (shape) {
                zone->Mode(rotated ? eZone::ZM_Rotate : eZone::ZM_Move);
                zone->SetSource(shape);
            }
            // Without a footprint the zone keeps its old shape but is disabled; a later rebuild
            // that finds one enables it again.
            zone->Set(eZone::ZF_Enabled, shape != nullptr);
            UpdateArea(*zone);
        } else {
            RemoveObstacles();
            ConstructObstacle();
        }
    }
    RefreshPnet();
}

void eZones::UpdateRadius(bool force)
{
    // A negative radius means not yet computed; it starts at -1.
    if (!force && radius_ >= 0)
        return;
    const eEntity* owner = Owner();
    if (NC_GetRadius(&radius_).Send(owner).Answered())
        return;
    // The fallback when neither visible nor contact volumes give a point.
    radius_ = 0.5f;
    std::vector<Vec3> points;
    xInternal::BoundaryPoints(owner, points, xInternal::VS_Visible);
    if (points.empty())
        xInternal::BoundaryPoints(owner, points, xInternal::VS_Contact);
    if (points.empty())
        return;
    IntoFrame(points, owner->MatrixWorld());
    radius_ = xGeometry::CalculateRadius(points);
}

// The first descriptor of the key wins. With no match the current class stays, and an empty key,
// as Spawn passes, fails without a warning.
void eZones::ObstacleSelect(const eTag& key)
{
    for (const eDescriptor& descriptor : descriptors_) {
        if (descriptor.first != key)
            continue;
        obstacleId_ = xPather::eObstacleId(descriptor.second);
        // The zones take the new id before the networks are refreshed, so that the obstacles go in
        // again under it.
        UpdateAreasObstacleId();
        RefreshPnet();
        OnObstacleChanged();
        return;
    }
    if (!key.empty())
        xDebug::Warning(0, kNoObstacle, format("Obstacle \"%1%\" not defined in %2%") % key.str() % Dump(Owner()));
}

void eZones::SetupStructure()
{
    UpdateRadius(false);
    if (!Obstacle())
        ConstructObstacle();
    ConstructBoundary();
}

}  // namespace xEntity
