#pragma once
// The build areas of the listed buildings and of the sewers, and the bounds
// of the prohibited zones, taken once for a run of placement tests in which
// nothing but the tested building moves. While it lives, the conditions
// "FreeFromOtherBuilding" and "FreeFromSewers" and the place finder's
// remoteness test read these flat arrays in place of looking every area up
// through its entity's zones, and "AllowedZone" passes over the zones that
// lie clear of the tested area before their exact test.
//
//     {
//         Game::BuildAreaSnapshot areas;   // the building observer's current one
//         for (...) constructor->CheckConditions(copy, north, flags);
//     }
#include <vector>

#include "game/game_api.h"
#include "geometry/obb2.h"
#include "geometry/sphere.h"

namespace xEntity {
class eEntity;
}
namespace xGeometry {
class eBoundingObject;
}

namespace Game {

class GAME_API BuildAreaSnapshot {
public:
    struct Entry {
        const xEntity::eEntity* entity;
        xGeometry::eObb2 box;
        // The box's bounds along the world axes; meaningful only with
        // "bounded" (a box with a unit axis).
        Vec2 low;
        Vec2 high;
        // False for an entity without its area: a test looks it up again
        // (and reports it) as it would without the snapshot.
        bool known;
        bool bounded;
    };

    // A prohibited zone's area and its bounds along the world axes;
    // meaningful only with "bounded" (circles and convex polygons).
    struct ZoneBounds {
        const xGeometry::eBoundingObject* area;
        Vec2 low;
        Vec2 high;
        bool bounded;
    };

    // Takes the areas and becomes the building observer's current snapshot
    // (nothing without the observer).
    BuildAreaSnapshot();
    ~BuildAreaSnapshot();
    BuildAreaSnapshot(const BuildAreaSnapshot&) = delete;
    BuildAreaSnapshot& operator=(const BuildAreaSnapshot&) = delete;

    // The observer's current snapshot; null outside one.
    static const BuildAreaSnapshot* Current();

    // The first entry other than the skipped entity whose area meets the
    // shape, in list order; null for none.
    static const xEntity::eEntity* FirstMeeting(const std::vector<Entry>& entries, const xGeometry::eObb2& box,
                                                const xEntity::eEntity* skip);
    static const xEntity::eEntity* FirstMeeting(const std::vector<Entry>& entries, const xGeometry::eCircle2& circle,
                                                const xEntity::eEntity* skip);

    // The bounds along the world axes of a box with a unit axis, widened a
    // little; false for another box.
    static bool BoundsOf(const xGeometry::eObb2& box, Vec2& low, Vec2& high);
    // Whether the prohibited zone at index of the list, whose area is the
    // one given, was taken with bounds that lie apart from low .. high: then
    // it cannot meet a shape inside them.
    bool ZoneApart(int index, const xGeometry::eBoundingObject* area, const Vec2& low, const Vec2& high) const;

    const std::vector<Entry>& Buildings() const { return buildings_; }
    const std::vector<Entry>& Sewers() const { return sewers_; }

private:
    std::vector<Entry> buildings_;
    std::vector<Entry> sewers_;
    std::vector<ZoneBounds> zones_;
    const BuildAreaSnapshot* previous_ = nullptr;
    bool current_ = false;
};

}  // namespace Game
