#pragma once
// The game's sound groups: the scene's four sound channels, each a tag with
// its base volume from the sound options (1 until the ducking reads them).
//
//     for (const Game::Sound::Group& group : Game::Sound::Groups()) ...   // "sfx" first
//     Game::Sound::SetGroupFactor(0, 0.5f);     // "sfx" at half
#include <cstddef>
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Sound {

struct GAME_API Group {
    eTag tag;
    float factor = 1.0f;
};

// "sfx", "environment", "voice" and "interface", in that order, made on the
// first call (the registration table makes them at start-up).
GAME_API const std::vector<Group>& Groups();

// The group of that index takes the factor; nothing past the last.
GAME_API void SetGroupFactor(size_t index, float factor);

// The folder's registrations.
GAME_API void RegisterSound();

}  // namespace Game::Sound
