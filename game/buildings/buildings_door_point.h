#pragma once
// A building's door point: the bone "door_p" of its skeleton, where units
// come out of it.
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

// The bone "door_p" of the building; null for null, no skeleton or no such
// bone.
GAME_API xBone::eBone* GetDoorPoint(const xEntity::eEntity* building);

}  // namespace Game
