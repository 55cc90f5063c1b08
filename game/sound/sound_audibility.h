#pragma once
// The game's audibility handler for the sound library: a positional sound
// fades with its squared distance from the perspective camera's eye.
//
//     Game::Sound::InstallAudibilityHandler();    // at engine start, with the common sounds
//     float a = Game::Sound::AudibilityOf(position, 10.0f, 50.0f);   // 1 near, 0 far
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace Game::Sound {

// 1 up to the shortest distance, 0 from the longest on, linear in the
// squared distance between them; 1 without a scene or a perspective
// camera. With the longest not above the shortest: 1 up to the shortest,
// else 0.
GAME_API float AudibilityOf(const Vec3& position, float minDistance, float maxDistance);
// Makes AudibilityOf the sound library's handler.
GAME_API void InstallAudibilityHandler();

}  // namespace Game::Sound
