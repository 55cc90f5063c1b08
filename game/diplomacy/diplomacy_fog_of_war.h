#pragma once
// Whether a kingdom's fog of war hides a point: only where the kingdom's
// explored map restricts what it sees (a human's, with the scene's fog on)
// and the point's cell is not explored.
//
//     if (!Game::FogOfWar::IsFogged(kingdom, enemy->Position())) ...
#include "base/debug.h"
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace Game {

class Kingdom;
class Kingdoms;

namespace FogOfWar {

// The explored maps' files, in the folder of the load or store at work.
constexpr const char* kFogmapFile = "kingdoms.fogmap.tga";
constexpr const char* kOldFogmapFile = "kingdoms.fogmap";
constexpr xDebug::eWhere kFogFilesWhere{"Game/FogOfWar/FogOfWar", 0};

// False for a null kingdom.
GAME_API bool IsFogged(const Kingdom* kingdom, const Vec3& point);
// The kingdoms' explored maps, in list order, from the folder of the load
// at work: "kingdoms.fogmap.tga" when it exists, else the older
// "kingdoms.fogmap", else nothing changes. A file that holds fewer maps
// than there are kingdoms leaves the others as they were, with a report.
GAME_API void LoadLogicalFogmaps(Kingdoms& kingdoms);
// Writes every kingdom's map into "kingdoms.fogmap.tga" of the folder of the
// store at work, in a running game only; the file is replaced only once
// written whole ("Can't save logical fogmaps " + path reported otherwise).
GAME_API void SaveLogicalFogmaps(const Kingdoms& kingdoms);

}  // namespace FogOfWar
}  // namespace Game
