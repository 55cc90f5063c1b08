// The build areas taken once for a run of placement tests.
#include "game/buildings/buildings_build_area_snapshot.h"

#include <algorithm>
#include <cmath>

#include "game/buildings/buildings_build_area_shape.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_prohibited_zones.h"
#include "game/buildings/buildings_sewers.h"
#include "geometry/bounding_object.h"
#include "geometry/construct.h"
#include "geometry/object_type.h"
#include "geometry/polygon2.h"
#include "geometry/primitives.h"

namespace Game {
namespace {

using Entry = BuildAreaSnapshot::Entry;
using ZoneBounds = BuildAreaSnapshot::ZoneBounds;

// Bounds are kept only for a unit axis, where they hold the whole box;
// they are widened a little so that rounding never drops a touching pair.
bool UnitAxis(const xGeometry::eObb2& box) { return std::fabs(box.axis.Norm2() - 1.0f) <= 1e-4f; }

void Bounds(const xGeometry::eObb2& box, Vec2& low, Vec2& high)
{
    const Vec2 b = box.Across();
    const float margin = 1e-3f * (1.0f + std::fabs(box.center.x) + std::fabs(box.center.y) + std::fabs(box.extent.x) +
                                  std::fabs(box.extent.y));
    const float rx = std::fabs(box.axis.x) * box.extent.x + std::fabs(b.x) * box.extent.y + margin;
    const float ry = std::fabs(box.axis.y) * box.extent.x + std::fabs(b.y) * box.extent.y + margin;
    low = Vec2(box.center.x - rx, box.center.y - ry);
    high = Vec2(box.center.x + rx, box.center.y + ry);
}

bool Apart(const Vec2& lowA, const Vec2& highA, const Vec2& lowB, const Vec2& highB)
{
    return highA.x < lowB.x || highB.x < lowA.x || highA.y < lowB.y || highB.y < lowA.y;
}

// Bounds for the shapes whose exact tests stay inside them: a circle, and a
// convex polygon of three edges or more (a zone's polygon, turned the way
// its distance test wants). Other shapes are always tested.
ZoneBounds TakeZone(const xHelper::eZone* zone)
{
    ZoneBounds taken{zone ? zone->Area() : nullptr, Vec2(0, 0), Vec2(0, 0), false};
    const xGeometry::eBoundingObject::eConstShape shape =
        taken.area ? taken.area->Shape() : xGeometry::eBoundingObject::eConstShape{nullptr, nullptr};
    if (!shape.first || !shape.second)
        return taken;
    xGeometry::eBox2 box{Vec2(0, 0), Vec2(0, 0)};
    if (shape.second->type == xGeometry::type_eCircle2.type) {
        const auto& circle = *static_cast<const xGeometry::eCircle2*>(shape.first);
        const Vec2 reach(std::fabs(circle.radius), std::fabs(circle.radius));
        box = {circle.center - reach, circle.center + reach};
    } else if (shape.second->type == xGeometry::type_ePolygon2.type) {
        const auto& polygon = *static_cast<const xGeometry::ePolygon2*>(shape.first);
        if (polygon.edges.size() < 3 || !(polygon.radius >= 0.0f))
            return taken;
        xGeometry::Construct(&box, polygon);
    } else {
        return taken;
    }
    const float margin = 1e-3f * (1.0f + std::fabs(box.min.x) + std::fabs(box.min.y) + std::fabs(box.max.x) +
                                  std::fabs(box.max.y));
    taken.low = Vec2(box.min.x - margin, box.min.y - margin);
    taken.high = Vec2(box.max.x + margin, box.max.y + margin);
    taken.bounded = true;
    return taken;
}

Entry Take(const xEntity::eEntity* entity)
{
    Entry entry{entity, xGeometry::eObb2{Vec2(0, 0), Vec2(1, 0), Vec2(0, 0)}, Vec2(0, 0), Vec2(0, 0), false, false};
    entry.known = FindBuildAreaShape(entity, entry.box);
    entry.bounded = entry.known && UnitAxis(entry.box);
    if (entry.bounded)
        Bounds(entry.box, entry.low, entry.high);
    return entry;
}

bool Apart(const Entry& entry, const Vec2& low, const Vec2& high)
{
    return entry.bounded && Apart(entry.low, entry.high, low, high);
}

template <class Shape>
const xEntity::eEntity* First(const std::vector<Entry>& entries, const Shape& shape, bool bounded, const Vec2& low,
                              const Vec2& high, const xEntity::eEntity* skip)
{
    for (const Entry& entry : entries) {
        if (!entry.entity || entry.entity == skip || (bounded && Apart(entry, low, high)))
            continue;
        const xGeometry::eObb2 box = entry.known ? entry.box : GetBuildAreaShape(entry.entity);
        if (xGeometry::Intersecting(box, shape))
            return entry.entity;
    }
    return nullptr;
}

}  // namespace

BuildAreaSnapshot::BuildAreaSnapshot()
{
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (!observer)
        return;
    buildings_.reserve(observer->Buildings().size());
    sewers_.reserve(Game::Sewers::All().size());
    for (const xEntity::eEntity* building : observer->Buildings())
        if (building)
            buildings_.push_back(Take(building));
    for (const xEntity::eEntity* sewer : Game::Sewers::All())
        if (sewer)
            sewers_.push_back(Take(sewer));
    if (const ProhibitedBuildingsZones* prohibited = ProhibitedBuildingsZones::SE_Find()) {
        zones_.reserve(size_t(std::max(prohibited->zones.Size(), 0)));
        for (int i = 0; i < prohibited->zones.Size(); ++i)
            zones_.push_back(TakeZone(prohibited->zones.Zone(i)));
    }
    previous_ = observer->snapshot_;
    observer->snapshot_ = this;
    current_ = true;
}

BuildAreaSnapshot::~BuildAreaSnapshot()
{
    if (!current_)
        return;
    if (BuildingObserver* observer = BuildingObserver::SE_Find())
        if (observer->snapshot_ == this)
            observer->snapshot_ = previous_;
}

const BuildAreaSnapshot* BuildAreaSnapshot::Current()
{
    const BuildingObserver* observer = BuildingObserver::SE_Find();
    return observer ? observer->snapshot_ : nullptr;
}

bool BuildAreaSnapshot::BoundsOf(const xGeometry::eObb2& box, Vec2& low, Vec2& high)
{
    if (!UnitAxis(box))
        return false;
    Bounds(box, low, high);
    return true;
}

bool BuildAreaSnapshot::ZoneApart(int index, const xGeometry::eBoundingObject* area, const Vec2& low,
                                  const Vec2& high) const
{
    if (index < 0 || size_t(index) >= zones_.size())
        return false;
    const ZoneBounds& zone = zones_[size_t(index)];
    return zone.bounded && zone.area == area && Apart(zone.low, zone.high, low, high);
}

const xEntity::eEntity* BuildAreaSnapshot::FirstMeeting(const std::vector<Entry>& entries,
                                                        const xGeometry::eObb2& box, const xEntity::eEntity* skip)
{
    Vec2 low, high;
    const bool bounded = BoundsOf(box, low, high);
    return First(entries, box, bounded, low, high, skip);
}

const xEntity::eEntity* BuildAreaSnapshot::FirstMeeting(const std::vector<Entry>& entries,
                                                        const xGeometry::eCircle2& circle,
                                                        const xEntity::eEntity* skip)
{
    const float reach = std::fabs(circle.radius) * 1.001f + 1e-3f;
    const Vec2 low(circle.center.x - reach, circle.center.y - reach);
    const Vec2 high(circle.center.x + reach, circle.center.y + reach);
    return First(entries, circle, true, low, high, skip);
}

}  // namespace Game
