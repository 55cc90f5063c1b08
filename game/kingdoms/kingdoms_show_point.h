#pragma once
// The kingdom bot's camera: to show a point, the running camera move stops
// (7000297 with no entity, not followed) and the camera glides to the point
// (7000295 with its three coordinates).
//
//     if (Game::AI::LoadTimeSettings::kingdomAICameraMove) Game::ShowPoint(unit->Position());
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace Game {

GAME_API void ShowPoint(const Vec3& point);

}  // namespace Game
