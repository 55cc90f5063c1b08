// The free position near a point: the probe the entity would be at a point,
// and the search around the start.
#include "scene/entity/entity_api_position.h"

#include <algorithm>
#include <memory>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_zones.h"
#include "scene/entity/internal/entity_api_size.h"
#include "scene/entity/internal/entity_free_rings.h"
#include "scene/land/land_queries.h"
#include "scene/pp/pp_profile.h"
#include "scene/spatial/spatial_extender.h"

namespace xEntity {
namespace {

using eCircle = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;

constexpr float kNoKeepAway = 1e-5f;
// The kinds of main-storage areas that take a place.
constexpr uint32_t kOccupying = ZK_BODY;
// The heightmap keeps four bits of a node's path-planning class.
constexpr int kLandClassBits = 0xF;
// The probe's radius while the zones have not sized the entity yet.
constexpr float kUnsizedRadius = 0.5f;

std::unique_ptr<eCircle> Circle(const Vec2& center, float radius)
{
    auto circle = std::make_unique<eCircle>();
    circle->center = center;
    circle->radius = radius;
    return circle;
}

// Whether the shapes' ground rectangles overlap. The storages file every
// area by its rectangle and test the shapes of those that overlap; the
// boundary's box is of the kind that meets every shape whose rectangle it
// reaches, so without this test it would meet every shape anywhere.
bool GroundOverlap(const xGeometry::eBoundingObject& a, const xGeometry::eBoundingObject& b)
{
    xGeometry::eBox3 ra{Vec3::ZERO, Vec3::ZERO}, rb{Vec3::ZERO, Vec3::ZERO};
    xGeometry::Construct(&ra, a);
    xGeometry::Construct(&rb, b);
    return ra.min.x <= rb.max.x && rb.min.x <= ra.max.x && ra.min.y <= rb.max.y && rb.min.y <= ra.max.y;
}

bool Meet(const xGeometry::eBoundingObject& a, const xGeometry::eBoundingObject& b)
{
    return GroundOverlap(a, b) && xGeometry::Intersecting(a, b);
}

// What the entity would take at a point: its obstacle's footprint, or the
// box of its boundary (when it has no obstacle, or its zones ask for the
// box), or, without zones or a shape, a circle of its radius (half a unit
// while the zones have not sized it); each as it stands now, moved from the
// entity's position to the point.
class eProbe {
public:
    eProbe(const eEntity& entity, const Vec2& start, float keepAway)
        : anchor_(entity.Position()), keepAway_(Circle(start, keepAway)), keepsAway_(keepAway > kNoKeepAway)
    {
        const eZones* zones = Zones(&entity);
        const eZone* obstacle = zones ? zones->Obstacle() : nullptr;
        if (obstacle && obstacle->Placed() && !zones->UseBoundaryForFreePosition()) {
            shape_ = obstacle->Placed();
            xGeometry::eCircle2 around;
            xGeometry::Construct(&around, *shape_);
            step_ = around.radius;
            obstacles_ = true;
        } else if (zones && zones->BoundaryZone().Placed()) {
            shape_ = zones->BoundaryZone().Placed();
            step_ = xInternal::EnclosingRadius(zones->Boundary());
        } else {
            step_ = Radius(&entity);
            if (step_ < 0)
                step_ = kUnsizedRadius * entity.Scale();
            own_ = Circle(Vec2(anchor_.x, anchor_.y), step_);
            shape_ = own_.get();
        }
        placed_.reset(shape_->Clone());
        if (obstacles_)
            NC_GetPather(&profile_).Send(&entity);
    }

    float Step() const { return step_; }

    bool Free(const Vec2& p, float z)
    {
        shape_->CopyTo(placed_.get());
        placed_->Xform(Vec3(p.x - anchor_.x, p.y - anchor_.y, z - anchor_.z));
        if (keepsAway_ && Meet(*placed_, *keepAway_))
            return false;
        if (!obstacles_)
            return !Taken(xSpatial::_IntersectMain(placed_.get(), kOccupying, nullptr));
        if (ObstacleAt())
            return false;
        if (!profile_)
            return true;
        const int landClass = int(xScene::xLand::TypeByPos(p).pp) & kLandClassBits;
        return profile_->TerrainPenalty(landClass) >= 0;
    }

private:
    // Whether one of the areas the storage found lies where the probe is.
    bool Taken(const std::vector<const xSpatial::eArea*>& found) const
    {
        return std::any_of(found.begin(), found.end(), [&](const xSpatial::eArea* area) {
            return area->Bound() && GroundOverlap(*placed_, *area->Bound());
        });
    }

    // Whether the probe collides with an obstacle of the path storage.
    bool ObstacleAt() const
    {
        xSpatial::eStorage* storage = xSpatial::PathStorage();
        if (!storage)
            return false;
        // Never filed: the storage tests every obstacle against it.
        const xSpatial::eArea probe(*storage, placed_.get(), 0, ZK_OBSTACLE);
        std::vector<const xSpatial::eArea*> found;
        probe.Intersect(found, 0);
        return Taken(found);
    }

    Vec3 anchor_;
    std::unique_ptr<eCircle> own_;
    const xGeometry::eBoundingObject* shape_ = nullptr;
    std::unique_ptr<xGeometry::eBoundingObject> placed_;
    std::unique_ptr<eCircle> keepAway_;
    const xPather::eProfile* profile_ = nullptr;
    float step_ = 0;
    bool keepsAway_;
    bool obstacles_ = false;
};

}  // namespace

bool GetFreePosition(const eEntity* entity, Vec3& position, float, float keepAway)
{
    if (!entity)
        return false;
    const Vec2 start(position.x, position.y);
    eProbe probe(*entity, start, keepAway);
    if (probe.Free(start, position.z))
        return true;
    position.z = 0;
    Vec2 found;
    const bool free =
        xInternal::SearchRings(start, probe.Step(), [&](const Vec2& p) { return probe.Free(p, 0); }, found);
    position.x = found.x;
    position.y = found.y;
    return free;
}

}  // namespace xEntity
