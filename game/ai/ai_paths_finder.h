#pragma once
// Whether a unit can reach a target, asked before a task commits to it: a
// paths finder lives for one decision, holds one path handle of the unit's
// mover and asks it for an exact path. A unit without a mover never refuses
// a target. PathInfo is where to go: the point, a building's approach point
// index and the distance at which the path may end; the distance functions
// give that distance from both units' sizes and reaches.
//
//     Game::AI::PathsFinder finder(unit);
//     Game::AI::PathInfo path;
//     if (finder.FindPathToEntity(enemy, path)) ...   // path.point, path.distance
//     if (finder.FindAttackPath(kind, enemy, path)) ...
#include <cstdint>

#include "base/debug.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class GAME_API PathInfo : public Utility::ISDLSerialized {
public:
    PathInfo() = default;
    PathInfo(const Vec3& point, int32_t index, float distance) : index(index), point(point), distance(distance) {}

    // Whichever of "index", "point" and "distance" the block holds.
    void Load(xIo::xSdl::eReader& reader) override;
    // "index", "point" (x, y, z), "distance", in this order.
    void Store(xIo::xSdl::eWriter& writer) const override;

    // A building target's approach point index; -1 for another target.
    int32_t index = -1;
    Vec3 point{0.0f, 0.0f, 0.0f};
    // How far from the point the path may end.
    float distance = 0.0f;
};

class GAME_API PathsFinder {
public:
    static constexpr xDebug::eWhere kNoAttackerWhere{"AI/PathsFinder/PathsFinder", 95};
    static constexpr xDebug::eWhere kNoActionsWhere{"AI/PathsFinder/PathsFinder", 101};

    // Valid, with a path handle, when the unit has a mover.
    explicit PathsFinder(xEntity::eEntity* unit);
    // Gives the handle back while the unit still has its mover.
    virtual ~PathsFinder();
    PathsFinder(const PathsFinder&) = delete;
    PathsFinder& operator=(const PathsFinder&) = delete;

    // The mover's exact-path answer for the point and distance.
    bool CheckPath(const PathInfo& path);
    // True when not valid; else CheckPath.
    bool FindPath(xEntity::eEntity* target, const PathInfo& path);
    // True when not valid; else the target's path info at melee distance,
    // checked.
    bool FindPathToEntity(xEntity::eEntity* target, PathInfo& path);
    // True when not valid; else the target's path info at the distance of
    // the unit's best action of the kind, checked. False without an
    // attacker, an action manager (both reported) or such an action.
    bool FindAttackPath(int32_t kind, xEntity::eEntity* target, PathInfo& path);

    bool Valid() const { return valid_; }
    int PathHandle() const { return path_; }

private:
    bool valid_ = false;
    int path_ = -1;
    xEntity::eEntity* unit_;
};

// A building target: a drawn approach index (engine generator, mod 100000)
// and that approach point; another target: -1 and its position.
GAME_API void MakePathInfo(const xEntity::eEntity* target, PathInfo& path);

// Both movers' radii; a missing entity or mover adds 0.
GAME_API float GetRadii(const xEntity::eEntity* unit, const xEntity::eEntity* target);
// The radii and the unit's melee reach, or the mean of both reaches when
// the target has an RPG module and is not a building.
GAME_API float GetMeleeDistance(const xEntity::eEntity* unit, const xEntity::eEntity* target);
// The same with the melee limits.
GAME_API float GetMeleeLimit(const xEntity::eEntity* unit, const xEntity::eEntity* target);
// The same with the ranged reaches.
GAME_API float GetRangedDistance(const xEntity::eEntity* unit, const xEntity::eEntity* target);
// The radii and the unit's ranged limit alone.
GAME_API float GetRangedLimit(const xEntity::eEntity* unit, const xEntity::eEntity* target);

}  // namespace Game::AI
