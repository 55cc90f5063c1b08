#pragma once
// The build areas of the listed buildings and of the sewers (each taken the
// first time a test reaches it), and the bounds of the prohibited zones,
// kept for a run of placement tests in which nothing but the tested
// building moves and no zone changes. While it lives, the conditions
// "FreeFromOtherBuilding" and "FreeFromSewers" and the place finder's
// remoteness test read these flat arrays in place of looking every area up
// through its entity's zones, "AllowedZone" passes over the zones that lie
// clear of the tested area before their exact test, and "FreeFromUnits"
// asks the main storage from the leaves about the candidates.
//
//     {
//         Game::BuildAreaSnapshot areas;   // the building observer's current one
//         for (...) constructor->CheckConditions(copy, north, flags);
//     }
//     // inside, a condition asks:
//     snapshot->FirstMeeting(Game::BuildAreaSnapshot::eL_Buildings, widened, copy);
#include <vector>

#include "game/game_api.h"
#include "geometry/obb2.h"
#include "geometry/sphere.h"
#include "scene/spatial/spatial_near_queries.h"

namespace xEntity {
class eEntity;
}
namespace xGeometry {
class eBoundingObject;
}

namespace Game {

class GAME_API BuildAreaSnapshot {
public:
    // The lists of build areas a snapshot holds.
    enum eList { eL_Buildings, eL_Sewers };

    // Finds the lists of the buildings and of the sewers, takes the
    // prohibited zones' bounds, and becomes the building observer's current
    // snapshot (nothing without the observer). An area is taken the first
    // time a test reaches it: the same area, since nothing else moves and
    // neither list changes meanwhile.
    BuildAreaSnapshot();
    ~BuildAreaSnapshot();
    BuildAreaSnapshot(const BuildAreaSnapshot&) = delete;
    BuildAreaSnapshot& operator=(const BuildAreaSnapshot&) = delete;

    // The observer's current snapshot; null outside one.
    static const BuildAreaSnapshot* Current();

    // The first entity of the list other than the skipped one whose area
    // meets the shape, in list order; null for none.
    const xEntity::eEntity* FirstMeeting(eList list, const xGeometry::eObb2& box, const xEntity::eEntity* skip) const;
    const xEntity::eEntity* FirstMeeting(eList list, const xGeometry::eCircle2& circle,
                                         const xEntity::eEntity* skip) const;

    // The number of prohibited zones taken.
    int Zones() const { return int(zones_.size()); }
    // Whether a prohibited zone taken meets the area (shape is box as a
    // bounding object): zones whose bounds lie apart from the box's are
    // passed over, the others tested exactly, in list order.
    bool MeetsZone(const xGeometry::eObb2& box, const xGeometry::eBoundingObject& shape) const;

    // The run's queries of the main storage ("FreeFromUnits" asks them):
    // its candidates stand near one another.
    xSpatial::eNearQueries& NearQueries() const { return near_; }

    // The bounds along the world axes of a box with a unit axis, widened a
    // little; false for another box.
    static bool BoundsOf(const xGeometry::eObb2& box, Vec2& low, Vec2& high);

private:
    // What is taken of one entity of a list.
    struct Entry {
        // The box's bounds along the world axes; meaningful only with
        // "bounded" (a box with a unit axis).
        Vec2 low{0, 0};
        Vec2 high{0, 0};
        xGeometry::eObb2 box{Vec2(0, 0), Vec2(1, 0), Vec2(0, 0)};
        // False for an entity without its area: a test looks it up again
        // (and reports it) as it would without the snapshot.
        bool known = false;
        bool bounded = false;
        // Whether the fields above have been taken.
        bool taken = false;
    };
    // The observer's (or the sewers') list of entities, and by position
    // what has been taken of those a test has reached.
    struct List {
        const std::vector<xEntity::eEntity*>* entities = nullptr;
        std::vector<Entry> taken;
    };
    // A prohibited zone's area and its bounds along the world axes;
    // meaningful only with "bounded" (circles and convex polygons).
    struct ZoneBounds {
        const xGeometry::eBoundingObject* area;
        Vec2 low;
        Vec2 high;
        bool bounded;
    };

    template <class Shape>
    const xEntity::eEntity* First(eList list, const Shape& shape, bool bounded, const Vec2& low, const Vec2& high,
                                  const xEntity::eEntity* skip) const;
    static void Take(const xEntity::eEntity* entity, Entry& entry);

    // Filled as the tests reach them.
    mutable List buildings_;
    mutable List sewers_;
    std::vector<ZoneBounds> zones_;
    // A region about as wide as a place finder's candidates of one quant
    // spread.
    mutable xSpatial::eNearQueries near_{64.0f};
    const BuildAreaSnapshot* previous_ = nullptr;
    bool current_ = false;
};

}  // namespace Game
