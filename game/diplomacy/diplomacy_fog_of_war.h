#pragma once
// Whether a kingdom's fog of war hides a point: only where the kingdom's
// explored map restricts what it sees (a human's, with the scene's fog on)
// and the point's cell is not explored.
//
//     if (!Game::FogOfWar::IsFogged(kingdom, enemy->Position())) ...
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace Game {

class Kingdom;
class Kingdoms;

namespace FogOfWar {

// False for a null kingdom.
GAME_API bool IsFogged(const Kingdom* kingdom, const Vec3& point);
// The kingdoms' explored maps from the scene's fog-map file, at the end of
// the kingdoms' block; the maps stay as they are until the fog's own file
// is read here.
GAME_API void LoadLogicalFogmaps(Kingdoms& kingdoms);

}  // namespace FogOfWar
}  // namespace Game
