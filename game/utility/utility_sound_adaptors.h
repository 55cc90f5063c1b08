#pragma once
// Game events told to an entity's sounds: a home's first dweller and its
// last leaving, a selection, and a construction passing a quarter, half or
// three quarters. Nothing for a null entity.
//
//     Game::NotifyHomeEntered(home, dwellers);          // the people's ambience starts with the first
//     Game::NotifyConstructionProgress(site, 20, 60);   // passes 25: the 25 % sound
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// The people's ambience when count is 1.
GAME_API void NotifyHomeEntered(const xEntity::eEntity* entity, int count);
// Stops the people's ambience when count is 0.
GAME_API void StopHomeEmptied(const xEntity::eEntity* entity, int count);
// The selection sound: that of a building under construction, or the ready one.
GAME_API void NotifySelected(const xEntity::eEntity* entity);
// The sound of the first of 25, 50 and 75 that lies strictly between from
// and to (in either order); none when none does.
GAME_API void NotifyConstructionProgress(const xEntity::eEntity* entity, float from, float to);

}  // namespace Game
