#pragma once
// The sound layer's own pseudo-random integers, apart from the game's
// synced sequence: template variants and group timers draw here, so that
// no sound decision changes what the players' machines compute together.
// Each draw steps state = state × 1103515245 + 12345 and gives state >> 1,
// a 31-bit integer.
//
//     Game::Sound::SeedSoundRandom(7);
//     int variant = Game::Sound::NextSoundRandom() % count;
#include <cstdint>

#include "game/game_api.h"

namespace Game::Sound {

// Restarts the sequence from the seed.
GAME_API void SeedSoundRandom(uint32_t seed);
// The next integer of the sequence, 0 to 2^31 - 1.
GAME_API int32_t NextSoundRandom();

}  // namespace Game::Sound
