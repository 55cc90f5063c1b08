// The probe of the free-position search: the shape an entity would take at
// a point, and the tests of the storages and the land there.
#include "scene/entity/internal/entity_free_probe.h"

#include <algorithm>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_zones.h"
#include "scene/entity/internal/entity_api_size.h"
#include "scene/land/land_queries.h"
#include "scene/pp/pp_profile.h"
#include "scene/spatial/spatial_extender.h"

namespace xEntity::xInternal {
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

// The ground rectangle of a shape.
xGeometry::eBox2 Rectangle(const xGeometry::eBoundingObject& shape)
{
    xGeometry::eBox3 box{Vec3::ZERO, Vec3::ZERO};
    xGeometry::Construct(&box, shape);
    return xGeometry::eBox2{Vec2(box.min.x, box.min.y), Vec2(box.max.x, box.max.y)};
}

bool Overlap(const xGeometry::eBox2& a, float minX, float maxX, float minY, float maxY)
{
    return a.min.x <= maxX && minX <= a.max.x && a.min.y <= maxY && minY <= a.max.y;
}

}  // namespace

eFreeProbe::eFreeProbe(const eEntity& entity, const Vec2& start, float keepAway)
    : anchor_(entity.Position()),
      keepAway_(Circle(start, keepAway)),
      keepAwayRectangle_{Vec2(start.x - keepAway, start.y - keepAway), Vec2(start.x + keepAway, start.y + keepAway)},
      keepsAway_(keepAway > kNoKeepAway)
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
        step_ = EnclosingRadius(zones->Boundary());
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

eFreeProbe::~eFreeProbe() = default;

bool eFreeProbe::Free(const Vec2& p, float z)
{
    shape_->CopyTo(placed_.get());
    placed_->Xform(Vec3(p.x - anchor_.x, p.y - anchor_.y, z - anchor_.z));
    rectangle_ = Rectangle(*placed_);
    if (keepsAway_ && KeptAwayFrom())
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

// The storages file every area by its ground rectangle and test the shapes
// of those whose rectangles overlap; the boundary's box is of the kind that
// meets every shape, which these tests rely on to keep it to the shapes it
// reaches.
bool eFreeProbe::KeptAwayFrom() const
{
    const xGeometry::eBox2& r = keepAwayRectangle_;
    return Overlap(rectangle_, r.min.x, r.max.x, r.min.y, r.max.y) && xGeometry::Intersecting(*placed_, *keepAway_);
}

// Whether one of the areas the storage found lies where the probe is.
bool eFreeProbe::Taken(const std::vector<const xSpatial::eArea*>& found) const
{
    return std::any_of(found.begin(), found.end(), [&](const xSpatial::eArea* area) {
        return Overlap(rectangle_, area->X().begin, area->X().end, area->Y().begin, area->Y().end);
    });
}

// Whether the probe collides with an obstacle of the path storage.
bool eFreeProbe::ObstacleAt() const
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

}  // namespace xEntity::xInternal
