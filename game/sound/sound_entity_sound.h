#pragma once
// The sounds an entity plays for its sound events (12: a building is
// occupied). This first slice keeps, per entity, the events that play, for
// the code that will sound them.
//
//     Game::Sound::NotifyEntitySound(building, 12);
//     Game::Sound::IsEntitySoundPlaying(building, 12);   // true
//     Game::Sound::StopEntitySound(building, 12);
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

// Starts the entity's sound of the event.
GAME_API void NotifyEntitySound(const xEntity::eEntity* entity, int event);
// Stops it; nothing when it does not play.
GAME_API void StopEntitySound(const xEntity::eEntity* entity, int event);
GAME_API bool IsEntitySoundPlaying(const xEntity::eEntity* entity, int event);

}  // namespace Game::Sound
