#pragma once
// Questions of an entity's extenders that several rules share; each is
// false or null for a null entity or a missing extender.
//
//     if (Game::IsAliveOrUndying(unit) && !Game::IsUnitInBuilding(unit)) ...
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Death;

// The entity's death extender.
GAME_API Death* DeathOf(const xEntity::eEntity* entity);
// A unit inside a building.
GAME_API bool IsUnitInBuilding(const xEntity::eEntity* entity);
// Alive, or without a death extender to die by.
GAME_API bool IsAliveOrUndying(const xEntity::eEntity* entity);

}  // namespace Game
