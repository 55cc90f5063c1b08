// The sound layer's generator: one state, hidden in this file.
#include "game/sound/sound_random.h"

namespace Game::Sound {
namespace {

uint32_t state = 1;

}  // namespace

void SeedSoundRandom(uint32_t seed) { state = seed; }

int32_t NextSoundRandom()
{
    // Unsigned, so that the step wraps without overflow.
    state = state * 1103515245u + 12345u;
    return static_cast<int32_t>(state >> 1);
}

}  // namespace Game::Sound
