#pragma once
// The build areas of the listed buildings and of the sewers, taken once for
// a run of placement tests in which nothing but the tested building moves.
// While it lives, the conditions "FreeFromOtherBuilding" and
// "FreeFromSewers" and the place finder's remoteness test read these flat
// arrays in place of looking every area up through its entity's zones.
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

    const std::vector<Entry>& Buildings() const { return buildings_; }
    const std::vector<Entry>& Sewers() const { return sewers_; }

private:
    std::vector<Entry> buildings_;
    std::vector<Entry> sewers_;
    const BuildAreaSnapshot* previous_ = nullptr;
    bool current_ = false;
};

}  // namespace Game
