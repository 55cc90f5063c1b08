#pragma once
// A building's door point, where units go in and come out: the first bone,
// depth first from the skeleton's root, whose name holds "door_p" and whose
// level suffix is the building's upgrade level.
//
//     if (xBone::eBone* door = Game::GetDoorPoint(grave))
//         Game::AI::PlaceEntityFacing(hero, door->Position(), Vec3::ZERO);
#include "game/game_api.h"

namespace xBone {
class eBone;
}
namespace xEntity {
class eEntity;
}

namespace Game {

// Null for null, no skeleton or no such bone of the level (0 without
// upgrades).
GAME_API xBone::eBone* GetDoorPoint(const xEntity::eEntity* building);
// Whether GetDoorPoint finds one.
GAME_API bool HasDoorPoint(const xEntity::eEntity* building);

}  // namespace Game
