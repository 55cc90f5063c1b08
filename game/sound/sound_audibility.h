#pragma once
// The game's audibility handler for the sound library.
//
//     Game::Sound::InstallAudibilityHandler();    // at engine start, with the common sounds
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace Game::Sound {

// How audible a sound is for the game: fully, until the game's listener
// rules take part.
GAME_API float GameAudibility(const Vec3& position, float minDistance, float maxDistance);
// Makes GameAudibility the sound library's handler.
GAME_API void InstallAudibilityHandler();

}  // namespace Game::Sound
