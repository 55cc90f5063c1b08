#pragma once
// The strolls' destination: a direction drawn from the game's generator
// (two draws: a radius in the disc, then an angle) and a point at the given
// distance from the centre in that direction.
//
//     const Vec2 to = Game::AI::PointInRandomDirection(centre, 15.0f);   // 15 from centre
#include "game/game_api.h"
#include "geometry/vec2.h"

namespace Game::AI {

// 24 bits of one draw of the game's generator, in [0, 1).
GAME_LOCAL float RandomShare();
// A point of the disc of the radius around the centre; the radius is drawn
// before the angle.
GAME_LOCAL Vec2 RandomPointInDisc(const Vec2& centre, float radius);
// The centre plus distance along the direction of a point drawn in the disc
// of that radius; along +x when the point is (almost) the centre.
GAME_LOCAL Vec2 PointInRandomDirection(const Vec2& centre, float distance);
// As PointInRandomDirection(centre, greatest), summed as the stroll sums
// it: the least distance along the direction, then the rest.
GAME_LOCAL Vec2 PointInRandomDirection(const Vec2& centre, float least, float greatest);

}  // namespace Game::AI
