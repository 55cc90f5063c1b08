// The game's draws from the generator in force.
#include "game/utility/utility_random.h"

#include "loombase/randomizer.h"

namespace Game {

int32_t RandomIntInclusive(int32_t min, int32_t max)
{
    // In 64 bits because the full int32_t range spans 2^32; for 2 to 5 the span is 4, and a draw
    // of 10 gives 2 + 2 = 4.
    const int64_t span = int64_t(max) - int64_t(min) + 1;
    if (span <= 0)
        return min;
    const int64_t drawn = int64_t(xRnd::randomizer->Next()) % span;
    return int32_t(int64_t(min) + drawn);
}

size_t RandomIndex(size_t n)
{
    if (n == 0)
        return 0;
    return size_t(xRnd::randomizer->Next()) % n;
}

// Stays below 1 only while the draw is below 2^24; a draw of 4194304 gives 0.25.
float RandomUniform() { return float(xRnd::randomizer->Next()) / 16777216.0f; }

}  // namespace Game
