#pragma once
// A building's build area (its zone "build_area") and the units cleared out
// of it when the building grows.
//
//     Game::PushUnitsOutOfArea(Game::GetBuildAreaZone(house));   // to its door
#include "game/game_api.h"

namespace xEntity {
class eEntity;
class eZone;
}  // namespace xEntity
namespace xGeometry {
struct eObb2;
}

namespace Game {

// The entity's zone "build_area"; null for a null entity, no zones or no
// such zone.
GAME_API const xEntity::eZone* GetBuildAreaZone(const xEntity::eEntity* entity);
// The zone's oriented box as placed (as loaded before it is placed); false,
// box untouched, without the zone or for a shape of another kind.
GAME_API bool GetBuildAreaBox(const xEntity::eEntity* entity, xGeometry::eObb2& box);
// The console error (writer mode 3) "Can't find build area zone in
// building <name> <source> line <line>", the line telling an entity without
// zones (noZonesLine) from one without the area (noAreaLine).
GAME_API void ReportMissingBuildArea(const xEntity::eEntity* entity, const char* source, int noZonesLine,
                                     int noAreaLine);
// Every other entity inside the area that has a mover and stands where its
// path profile is blocked stops and is put at the building's door point,
// facing away from the building. Nothing without the area, its building or
// the door point.
GAME_API void PushUnitsOutOfArea(const xEntity::eZone* area);

}  // namespace Game
