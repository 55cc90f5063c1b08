// Zones: the area, the inside test and the polygon's points.
#include "scene/helper/helper_zone.h"

#include <cmath>

#include "geometry/dispatch.h"
#include "geometry/object_type.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_linker.h"
#include "scene/helper/helper_zone_cache.h"
#include "scene/helper/helper_zone_concave.h"
#include "scene/helper/helper_zones.h"

namespace xHelper {
namespace {

// c of the turn at i: not negative for each turn of a polygon that passes
// the convexity test.
float Turn(const std::vector<Vec2>& p, size_t i)
{
    // Indices wrap, so the last turns use the first points again. With one or two points a and c
    // coincide and the result is 0.
    const size_t n = p.size();
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % n];
    const Vec2& c = p[(i + 2) % n];
    // For (0,0), (0,1), (1,1) this gives 1 * 1 - 0 * 1 = 1; for (0,0), (1,0), (1,1) it gives 0 * 1
    // - 1 * 1 = -1. Three points in a line give 0.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

}  // namespace

eZone::eZone() = default;

eZone::~eZone()
{
    // The linked cache can differ from the scene's, which may hold an unlinked entry of its own,
    // so both are told. If they are the same, the second Drop finds nothing.
    if (cached_)
        cached_->cache->Drop(this);
    if (eZoneCache* cache = eZoneCache::SE_Find())
        cache->Drop(this);
}

const char* eZone::RIX_Name() const { return "zone"; }

void eZone::Id(const eRemapableId& id)
{
    // The id is set before the owner reindexes, so that the index is rebuilt from the new one.
    id_ = id;
    if (owner_)
        owner_->Reindex();
}

xGeometry::eBoundingObject* eZone::BoundingArea() const { return nullptr; }

const xGeometry::eBoundingObject* eZone::Area() const
{
    // A kind whose BoundingArea returns null is asked again on each call, and Inside is false for
    // it.
    if (!area_)
        area_.reset(BoundingArea());
    return area_.get();
}

bool AreaTouches(const xGeometry::eBoundingObject& area, const xGeometry::eCircle2& circle)
{
    const xGeometry::eBoundingObject::eConstShape shape = area.Shape();
    if (!shape.second)
        return false;
    // Tested ahead of the table look-up, as a concave area has its own test; the type check is
    // also what makes the cast valid.
    if (shape.second->type == xGeometry::type_eConcave2.type)
        return ConcaveTouches(*static_cast<const xGeometry::eConcave2*>(shape.first), circle);
    // A pair the tables lack would be fatal: it counts as apart.
    const eVirtualTable* table = xGeometry::virtual_intersector;
    if (!table || !table->Cell(shape.second->type, xGeometry::eShapeType<xGeometry::eCircle2>::Type().type))
        return false;
    return xGeometry::Intersecting(area, circle);
}

bool eZone::Inside(const xEntity::eEntity* entity) const
{
    if (!entity)
        return false;
    // An inactive entity still counts while something carries it, since the carrier's footprint is
    // tested below.
    if (entity->Inactive() && !xEntity::Linked(entity))
        return false;
    const xEntity::eEntity* standing = xEntity::GetSuitableLinked(entity);
    if (!standing)
        standing = entity;
    const Vec3& p = standing->Position();
    // Height is left out. The radius counts as well as the position, so an entity centred just
    // outside the area can still be inside.
    const xGeometry::eCircle2 footprint{Vec2(p.x, p.y), xEntity::Radius(standing)};
    const xGeometry::eBoundingObject* area = Area();
    return area && AreaTouches(*area, footprint);
}

xGeometry::eBoundingObject* eZoneCircle::BoundingArea() const
{
    const Vec3& p = Position();
    return new xGeometry::eBoundingTemplate<xGeometry::eCircle2>(xGeometry::eCircle2{Vec2(p.x, p.y), radius_});
}

std::vector<Vec2> eZonePolygonal::WorldPoints() const
{
    const Vec3& p = Position();
    std::vector<Vec2> world;
    world.reserve(points_.size());
    for (const Vec2& offset : points_)
        world.emplace_back(offset.x + p.x, offset.y + p.y);
    return world;
}

bool eZonePolygonal::Convex() const
{
    // One negative turn is enough to fail. Straight runs give 0 and pass both this test and
    // ConvexReversed.
    for (size_t i = points_.size(); i-- > 0;)
        if (Turn(points_, i) < 0)
            return false;
    return true;
}

bool eZonePolygonal::ConvexReversed() const
{
    for (size_t i = points_.size(); i-- > 0;)
        if (Turn(points_, i) > 0)
            return false;
    return true;
}

xGeometry::eBoundingObject* eZonePolygonal::BoundingArea() const
{
    const Vec3& p = Position();
    const Vec2 reference(p.x, p.y);
    std::vector<Vec2> world = WorldPoints();
    // The turns are taken from the offsets, which serves the world points too, as moving a shape
    // leaves its turns unchanged. The points (0,0), (0,4), (4,4), (1,2) turn by 16 at index 0 but
    // by -4 at index 2, so they fail both tests and become a concave area.
    if (Convex()) {
        auto* area = new xGeometry::eBoundingTemplate<xGeometry::ePolygon2>;
        area->Set(std::vector<Vec2>(world.rbegin(), world.rend()), reference);
        return area;
    }
    // The same convex shape drawn the other way round runs as the polygon
    // wants it already.
    if (ConvexReversed()) {
        auto* area = new xGeometry::eBoundingTemplate<xGeometry::ePolygon2>;
        area->Set(world, reference);
        return area;
    }
    auto* area = new xGeometry::eBoundingTemplate<xGeometry::eConcave2>;
    area->Set(world, reference);
    return area;
}

int eZonePolygonal::AddPoint(const Vec2& q)
{
    const Vec3& p = Position();
    const Vec2 offset(q.x - p.x, q.y - p.y);
    if (points_.empty()) {
        points_.push_back(offset);
        return 0;
    }
    const std::vector<Vec2> world = WorldPoints();
    const int n = int(world.size());
    int nearest = 0;
    float best = (world[0] - q).Norm();
    for (int i = 1; i < n; ++i) {
        const float d = (world[i] - q).Norm();
        // On a tie the point with the lower index stays the nearest.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const int prev = (nearest + n - 1) % n;
    const int next = (nearest + 1) % n;
    // Inserting at nearest puts the point before it, inserting at next puts it after. In the
    // square (0,0), (0,10), (10,10), (10,0) the point (4,9) is nearest to index 1 and closer to
    // index 2 than to index 0, so it takes index 2. If next wraps to 0, the new point goes to the
    // front, which in the ring lies between last and first.
    const int at = (q - world[next]).Norm() > (q - world[prev]).Norm() ? nearest : next;
    points_.insert(points_.begin() + at, offset);
    return at;
}

int eZonePolygonal::PointNo(const string& name)
{
    static constexpr char kPrefix[] = "point";
    constexpr size_t prefix = sizeof(kPrefix) - 1;
    // Needs at least one digit and takes at most 9, so that the number fits an int. "point12"
    // gives 12, while "point" and "point1x" give -1.
    if (name.size() <= prefix || name.compare(0, prefix, kPrefix) != 0 || name.size() > prefix + 9)
        return -1;
    int number = 0;
    for (size_t i = prefix; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    // The number is not compared with any polygon's size; that is left to the caller.
    return number;
}

string eZonePolygonal::PointPath(int number) { return "point" + std::to_string(number); }

}  // namespace xHelper
