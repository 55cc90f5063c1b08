#pragma once
// Placing units: whether a spot is blocked for a unit or a path profile, and
// setting a unit down at a free spot near a position with a sensible facing
// (when it spawns, leaves a building or rises again). Requests to the
// animation state machine go as a tag notification.
//
//     Game::AI::PlaceEntityFacing(unit, door, hall);    // facing away from the hall
//     if (Game::AI::IsPositionBlockedFor(mover, p)) ...
//     Game::TagNotify(eTag("idle")).Send(unit);
#include "game/extenders/extenders_codes.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"

namespace xEntity {
class eEntity;
}
namespace xPather {
class eProfile;
}

namespace Game {

// A tag sent to the entity (code 54, the answered bit kept), which its
// animation state machine takes as a request ("move", "idle").
using TagNotify = NC_AnimationRequest;

namespace AI {

class eIMover;

// Blocked for a handle of the mover's profile with the network obstacles
// asked first; false without a mover.
GAME_API bool IsPositionBlockedFor(const eIMover* mover, const Vec2& position);
// The same for a profile (null: the default one).
GAME_API bool IsPositionBlockedForProfile(const xPather::eProfile* profile, const Vec2& position);
// Free for the reference profile "DONT_DELETE_MODIFY"; false without it.
GAME_API bool IsPositionFreeForReferenceProfile(const Vec2& position);

// While the position is blocked for the mover, steps it out: at most 21
// steps, 10 of one step, then 11 of two. Whether the last spot is free.
GAME_API bool StepOutOfBlock(const eIMover* mover, Vec3& position, const Vec3& step, int most = 20);

// Places the entity at the first free spot from the position away from the
// reference (one radius a step), facing away from it; a reference within
// 0.01 gives a random facing of two draws of the game randomizer. Nothing
// for null or an entity without a mover.
GAME_API void PlaceEntityFacing(xEntity::eEntity* entity, const Vec3& position, const Vec3& reference);
// As PlaceEntityFacing with the position as its own reference.
GAME_API void PlaceEntityRandomFacing(xEntity::eEntity* entity, const Vec3& position);

}  // namespace AI
}  // namespace Game
