// The build areas taken for a run of placement tests.
#include "game/buildings/buildings_build_area_snapshot.h"

#include <algorithm>
#include <cmath>

#include "game/buildings/buildings_build_area_shape.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_prohibited_zones.h"
#include "game/buildings/buildings_sewers.h"
#include "geometry/bounding_object.h"
#include "geometry/construct.h"
#include "geometry/dispatch.h"
#include "geometry/object_type.h"
#include "geometry/polygon2.h"
#include "geometry/primitives.h"

namespace Game {
namespace {

// Bounds are kept only for a unit axis, where they hold the whole box;
// they are widened a little so that rounding never drops a touching pair.
bool UnitAxis(const xGeometry::eObb2& box) { return std::fabs(box.axis.Norm2() - 1.0f) <= 1e-4f; }

// Half the width along a world axis is the sum of both box axes' reach on it. With extents 4 and 2
// and the axis (0.6, 0.8), rx is 0.6 * 4 + 0.8 * 2 = 4.0 and ry is 0.8 * 4 + 0.6 * 2 = 4.4, each
// plus the margin.
void Bounds(const xGeometry::eObb2& box, Vec2& low, Vec2& high)
{
    const Vec2 b = box.Across();
    // The margin grows with the coordinates because float rounding does; a fixed one would be lost
    // far from the origin.
    const float margin = 1e-3f * (1.0f + std::fabs(box.center.x) + std::fabs(box.center.y) + std::fabs(box.extent.x) +
                                  std::fabs(box.extent.y));
    const float rx = std::fabs(box.axis.x) * box.extent.x + std::fabs(b.x) * box.extent.y + margin;
    const float ry = std::fabs(box.axis.y) * box.extent.x + std::fabs(b.y) * box.extent.y + margin;
    low = Vec2(box.center.x - rx, box.center.y - ry);
    high = Vec2(box.center.x + rx, box.center.y + ry);
}

// The comparisons are strict, so bounds that just touch count as meeting and go on to the exact
// test.
bool Apart(const Vec2& lowA, const Vec2& highA, const Vec2& lowB, const Vec2& highB)
{
    return highA.x < lowB.x || highB.x < lowA.x || highA.y < lowB.y || highB.y < lowA.y;
}

// The bounds of the shapes whose exact tests stay inside them: a circle,
// and a convex polygon of three edges or more (a zone's polygon, turned the
// way its distance test wants). Other shapes are always tested.
bool ZoneBox(const xGeometry::eBoundingObject& area, xGeometry::eBox2& box)
{
    const xGeometry::eBoundingObject::eConstShape shape = area.Shape();
    // False only means that there are no bounds to reject by; the zone is then tested exactly
    // every time.
    if (!shape.first || !shape.second)
        return false;
    if (shape.second->type == xGeometry::type_eCircle2.type) {
        const auto& circle = *static_cast<const xGeometry::eCircle2*>(shape.first);
        // The absolute radius keeps min below max even for a negative one.
        const Vec2 reach(std::fabs(circle.radius), std::fabs(circle.radius));
        box = {circle.center - reach, circle.center + reach};
        return true;
    }
    if (shape.second->type != xGeometry::type_ePolygon2.type)
        return false;
    const auto& polygon = *static_cast<const xGeometry::ePolygon2*>(shape.first);
    // Written as a negation so that a NaN radius is turned away too.
    if (polygon.edges.size() < 3 || !(polygon.radius >= 0.0f))
        return false;
    xGeometry::Construct(&box, polygon);
    return true;
}

}  // namespace

BuildAreaSnapshot::BuildAreaSnapshot()
{
    BuildingObserver* observer = BuildingObserver::SE_Find();
    // Without the observer current_ stays false, and the destructor then has nothing to undo.
    if (!observer)
        return;
    const auto list = [](const std::vector<xEntity::eEntity*>& entities, List& into) -> void {
        // Only the address of the list is kept, so the vector must outlive the snapshot. The
        // entries are merely reserved here; First creates and fills them.
        into.entities = &entities;
        into.taken.reserve(entities.size());
    };
    list(observer->Buildings(), buildings_);
    list(Game::Sewers::All(), sewers_);
    if (const ProhibitedBuildingsZones* prohibited = ProhibitedBuildingsZones::SE_Find()) {
        // A negative size would turn into a huge one in the cast, hence the floor of 0.
        zones_.reserve(size_t(std::max(prohibited->zones.Size(), 0)));
        for (int i = 0; i < prohibited->zones.Size(); ++i) {
            const xHelper::eZone* zone = prohibited->zones.Zone(i);
            // A missing zone still gets an entry, with a null area: Zones() counts it and
            // MeetsZone passes over it.
            ZoneBounds taken{zone ? zone->Area() : nullptr, Vec2(0, 0), Vec2(0, 0), false};
            xGeometry::eBox2 box{Vec2(0, 0), Vec2(0, 0)};
            if (taken.area && ZoneBox(*taken.area, box)) {
                const float margin = 1e-3f * (1.0f + std::fabs(box.min.x) + std::fabs(box.min.y) +
                                              std::fabs(box.max.x) + std::fabs(box.max.y));
                taken.low = Vec2(box.min.x - margin, box.min.y - margin);
                taken.high = Vec2(box.max.x + margin, box.max.y + margin);
                taken.bounded = true;
            }
            zones_.push_back(taken);
        }
    }
    // Snapshots nest: the one current until now is remembered, and the destructor brings it back.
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

void BuildAreaSnapshot::Take(const xEntity::eEntity* entity, Entry& entry)
{
    // Set even when no area is found, so that a failed search is not repeated here for each test;
    // First handles such an entity through "known".
    entry.taken = true;
    entry.known = FindBuildAreaShape(entity, entry.box);
    entry.bounded = entry.known && UnitAxis(entry.box);
    if (entry.bounded)
        Bounds(entry.box, entry.low, entry.high);
}

// Walks the list in order, taking areas as it reaches them, and stops at the first hit, so
// entities behind a hit may remain untaken. Cheap bounds come first and the exact intersection
// decides.
template <class Shape>
const xEntity::eEntity* BuildAreaSnapshot::First(eList list, const Shape& shape, bool bounded, const Vec2& low,
                                                 const Vec2& high, const xEntity::eEntity* skip) const
{
    List& from = list == eL_Buildings ? buildings_ : sewers_;
    if (!from.entities)
        return nullptr;
    const std::vector<xEntity::eEntity*>& entities = *from.entities;
    for (size_t i = 0; i < entities.size(); ++i) {
        const xEntity::eEntity* entity = entities[i];
        // The skipped entity is passed over before its area is taken. The tested building moves
        // between tests, and a stored box of it would go stale.
        if (!entity || entity == skip)
            continue;
        // Entries match entities by position. The resize may move them all, so the reference below
        // is taken only afterwards.
        if (from.taken.size() <= i)
            from.taken.resize(i + 1);
        Entry& entry = from.taken[i];
        if (!entry.taken)
            Take(entity, entry);
        // Both sides need bounds for a rejection; if either lacks them, the pair goes to the exact
        // test.
        if (bounded && entry.bounded && Apart(entry.low, entry.high, low, high))
            continue;
        // An unknown area gives the empty box at the origin, which is still tested and can meet a
        // shape lying there.
        const xGeometry::eObb2 box = entry.known ? entry.box : GetBuildAreaShape(entity);
        if (xGeometry::Intersecting(box, shape))
            return entity;
    }
    return nullptr;
}

bool BuildAreaSnapshot::BoundsOf(const xGeometry::eObb2& box, Vec2& low, Vec2& high)
{
    if (!UnitAxis(box))
        return false;
    Bounds(box, low, high);
    return true;
}

bool BuildAreaSnapshot::MeetsZone(const xGeometry::eObb2& box, const xGeometry::eBoundingObject& shape) const
{
    Vec2 low, high;
    // Without a unit axis the box has no bounds, and every zone with an area is tested exactly.
    // The bounds come from box and the exact test from shape, so the two must describe the same
    // area.
    const bool bounded = BoundsOf(box, low, high);
    for (const ZoneBounds& zone : zones_) {
        if (!zone.area || (bounded && zone.bounded && Apart(zone.low, zone.high, low, high)))
            continue;
        if (xGeometry::Intersecting(*zone.area, shape))
            return true;
    }
    return false;
}

const xEntity::eEntity* BuildAreaSnapshot::FirstMeeting(eList list, const xGeometry::eObb2& box,
                                                        const xEntity::eEntity* skip) const
{
    // Left unfilled when BoundsOf returns false; First reads them only when bounded is true.
    Vec2 low, high;
    const bool bounded = BoundsOf(box, low, high);
    return First(list, box, bounded, low, high, skip);
}

const xEntity::eEntity* BuildAreaSnapshot::FirstMeeting(eList list, const xGeometry::eCircle2& circle,
                                                        const xEntity::eEntity* skip) const
{
    // A circle always has bounds, so First is told true below. The reach is widened as for boxes:
    // radius 10 gives 10.011.
    const float reach = std::fabs(circle.radius) * 1.001f + 1e-3f;
    const Vec2 low(circle.center.x - reach, circle.center.y - reach);
    const Vec2 high(circle.center.x + reach, circle.center.y + reach);
    return First(list, circle, true, low, high, skip);
}

}  // namespace Game
