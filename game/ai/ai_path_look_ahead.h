#pragma once
// The look-ahead of a walking unit: for each waypoint segment and each
// locomotion piece, the part of its path's whole length it covers, so that
// a place on the locomotion path (piece and parameter) maps to the place at
// the same progress on the waypoint path, which is then tested for a block.
//
//     Game::AI::PathLookAhead ahead;
//     ahead.Build(waypoints, locomotion);
//     if (ahead.Check(piece, t, waypoints, profile)) ... re-plan
#include <utility>
#include <vector>

#include "game/game_api.h"
#include "geometry/vec2.h"

namespace xPather {
class ePath;
class eProfile;
namespace xLocomotion {
class ePath;
}
}  // namespace xPather

namespace Game::AI {

class GAME_API PathLookAhead {
public:
    // (from, to) parts of the whole length, 0 to 1.
    using Ranges = std::vector<std::pair<float, float>>;

    // Empty tables: their room comes with the first Build.
    PathLookAhead() = default;

    // Both tables from the paths; not blocked.
    void Build(const xPather::ePath& waypoints, const xPather::xLocomotion::ePath& locomotion);
    // Empty tables; not blocked.
    void Reset();
    // The waypoint place at the progress of piece i at parameter t; the
    // origin for an invalid path or tables that do not match it.
    Vec2 Position(int piece, float t, const xPather::ePath& waypoints) const;
    // Whether that place is blocked for the profile; kept as Blocked.
    bool Check(int piece, float t, const xPather::ePath& waypoints, const xPather::eProfile* profile);

    bool Blocked() const { return blocked_; }
    const Ranges& Waypoints() const { return waypoints_; }
    const Ranges& Locomotion() const { return locomotion_; }

private:
    Ranges waypoints_;
    Ranges locomotion_;
    bool blocked_ = false;
};

}  // namespace Game::AI
