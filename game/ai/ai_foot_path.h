#pragma once
// One path handle of a foot mover: a task's request to walk to a
// destination or to turn towards a point, and all it takes to carry it out
// quant by quant. It plans a waypoint path over the scene's pather, turns it
// into lines or arcs, walks the unit along them at the mover's speed
// (slowed on slopes, steered around other walkers), turns in place at
// corners, watches the path ahead and re-plans when it is blocked, and
// gives up after vhPathStruckCount blocks in a row. Callers read its state
// bits (ai_mover.h).
//
//     Game::AI::FootPath path(id, mover->PathProfile());
//     path.Destination(goal);
//     path.Requested(Game::AI::FootPath::MOVE);
//     path.FindPath(unit, anim);
//     each quant: path.Quant(unit, anim, movement);   // until done or stopped
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ai/ai_foot_anim.h"
#include "game/ai/ai_mover.h"
#include "game/ai/ai_path_look_ahead.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "io/sdl_fwd.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_path.h"

namespace xEntity {
class eEntity;
}
namespace xSpatial {
class eArea;
}

namespace Game::AI {

class GAME_API FootPath {
public:
    enum Action : int32_t { STOP = 0, ROTATE = 1, MOVE = 2, NONE = 3 };
    enum Phase : int32_t { PHASE_NONE = 0, BEGINING = 1, WORK = 2, ENDING = 3 };

    FootPath(int id, const xPather::eProfile* profile);
    FootPath(const FootPath&) = delete;
    FootPath& operator=(const FootPath&) = delete;

    // Clears both paths, unbinds the controller, drift zero.
    void Reset();
    // Plans now; found or not found replace the last planning's bit. A
    // walking handle whose planning finds nothing stops.
    void FindPath(xEntity::eEntity* entity, IFootAnim& anim);
    // One quant's step.
    void Quant(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement);
    // Once when the unit spawns: re-plans a found path and restarts a
    // request that was running.
    void SpawnStep(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement);
    // The blocked report of the unit's spot on the console.
    static void ShowBlockers(const xEntity::eEntity* entity, const xPather::eProfile* profile);

    // The "footpath" block.
    void Store(xIo::xSdl::eWriter& writer) const;
    // One "footpath" block: a new handle of the profile (null without a
    // "handle" key); keys before "handle" are reported and skipped.
    static std::unique_ptr<FootPath> Load(xIo::xSdl::eReader& reader, const xPather::eProfile* profile);

    int Id() const { return id_; }
    PathFlags& Flags() { return flags_; }
    void Flags(PathFlags flags) { flags_ = flags; }
    PathState& State() { return state_; }
    const Vec2& Destination() const { return destination_; }
    void Destination(const Vec2& point) { destination_ = point; }
    const Vec2& LookAt() const { return lookAt_; }
    void LookAt(const Vec2& point) { lookAt_ = point; }
    float AttackDistance() const { return attackDistance_; }
    void AttackDistance(float distance) { attackDistance_ = distance; }
    Action Activity() const { return activity_; }
    Action Requested() const { return requested_; }
    void Requested(Action action) { requested_ = action; }
    Phase CurrentPhase() const { return phase_; }
    int BlockCounter() const { return blockCounter_; }
    // Blocks in a row as a save or a test sets them.
    void BlockCounter(int count) { blockCounter_ = count; }
    bool Spawned() const { return spawned_; }
    const xPather::ePath& Waypoints() const { return waypoints_; }
    const xPather::xLocomotion::ePath& Locomotion() const { return locomotion_; }
    const xPather::xLocomotion::eController& Controller() const { return controller_; }
    const PathLookAhead& LookAhead() const { return lookAhead_; }
    const Vec2& Drift() const { return drift_; }

    // The waypoint path for a unit at start (a straight line in mode 2);
    // the attack distance may grow and the exact flag go for good.
    static void BuildWaypointPath(float& attackDistance, const xPather::eProfile* profile, int blockCounter,
                                  const Vec2& destination, PathFlags& flags, xPather::ePath& path,
                                  const Vec2& start);
    // A free spot near start first, when one is found, then the search.
    static void BuildEscapePath(const Vec2& start, const xPather::eHandle& handle, const Vec2& destination,
                                int tries, int count, bool exact, float attackDistance, xPather::ePath& path);
    // The locomotion path from the waypoint path, for a unit at its start.
    bool BuildLocomotion(xEntity::eEntity* entity, const FootMovement& movement);

private:
    // The room the steering's neighbours and the walking points get with
    // the first walk, so that a warm quant allocates nothing.
    static constexpr size_t kNeighbours = 32;
    static constexpr size_t kPoints = 32;

    void Working();
    void Done();
    void Stopped();
    bool RotationStep(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement);
    void MoveStep(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement);
    void WalkingStep(xEntity::eEntity* entity, IFootAnim& anim, const FootMovement& movement);
    // Whether the direction wanted is more than 1 degree off; the signed
    // angle into angle.
    bool AngleTo(const xEntity::eEntity* entity, bool towardsLookAt, float& angle) const;
    static void TurnStep(xEntity::eEntity* entity, float angle, const FootMovement& movement);
    void Advance(xEntity::eEntity* entity, const FootMovement& movement);
    bool OnEdge() const;

    // What a save keeps, and what each quant reads first, in one line.
    Action activity_ = STOP;
    Action requested_ = STOP;
    Phase phase_ = PHASE_NONE;
    int id_;
    PathFlags flags_ = 0;
    PathState state_ = 0;
    Vec2 destination_{0.0f, 0.0f};
    Vec2 lookAt_{1.0f, 1.0f};
    float attackDistance_ = -1.0f;
    int blockCounter_ = 0;
    const xPather::eProfile* profile_;
    bool spawned_ = true;
    bool replan_ = false;
    Vec2 drift_{0.0f, 0.0f};
    xPather::xLocomotion::eController controller_;
    xPather::ePath waypoints_;
    xPather::xLocomotion::ePath locomotion_;
    PathLookAhead lookAhead_;
    // The steering's area list, kept so that a warm quant allocates nothing.
    std::vector<const xSpatial::eArea*> neighbours_;
    // The walking order of the waypoints, kept for the same reason.
    std::vector<Vec2> points_;
};

// Pushes the unit away from moving neighbours and nudges standing ones out
// of its way; drift follows, kept within 4 radii. areas is scratch room.
GAME_API void SteerAroundNeighbours(xEntity::eEntity* entity, const xPather::eProfile* profile,
                                    const Vec2& oldPosition, const Vec2& newPosition, Vec2& drift,
                                    std::vector<const xSpatial::eArea*>& areas);

}  // namespace Game::AI
