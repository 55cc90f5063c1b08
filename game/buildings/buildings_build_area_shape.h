#pragma once
// A building's build area as an oriented box: a build-area copy's stored
// box at the copy's current place, else the entity's placed zone
// "build_area".
//
//     const xGeometry::eObb2 area = Game::GetBuildAreaShape(pattern);
#include "game/game_api.h"
#include "geometry/obb2.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// Without the area ("Can't find build area zone in building ..." on the
// console, for an entity with or without zones) and for null: the box at
// the origin with the unit axis and no extents.
GAME_API xGeometry::eObb2 GetBuildAreaShape(const xEntity::eEntity* entity);
// The same without a report: false, box untouched, without the area or for
// null.
GAME_API bool FindBuildAreaShape(const xEntity::eEntity* entity, xGeometry::eObb2& box);

}  // namespace Game
