// The build areas taken once for a run of placement tests.
#include "game/buildings/buildings_build_area_snapshot.h"

#include <cmath>

#include "game/buildings/buildings_build_area_shape.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_sewers.h"
#include "geometry/primitives.h"

namespace Game {
namespace {

using Entry = BuildAreaSnapshot::Entry;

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
    return entry.bounded &&
           (entry.high.x < low.x || high.x < entry.low.x || entry.high.y < low.y || high.y < entry.low.y);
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
    for (const xEntity::eEntity* building : observer->Buildings())
        if (building)
            buildings_.push_back(Take(building));
    for (const xEntity::eEntity* sewer : Game::Sewers::All())
        if (sewer)
            sewers_.push_back(Take(sewer));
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

const xEntity::eEntity* BuildAreaSnapshot::FirstMeeting(const std::vector<Entry>& entries,
                                                        const xGeometry::eObb2& box, const xEntity::eEntity* skip)
{
    Vec2 low, high;
    const bool bounded = UnitAxis(box);
    if (bounded)
        Bounds(box, low, high);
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
