#pragma once
// Draws of game logic from the generator in force (xRnd::randomizer, the
// synced one inside a game quant): an integer of a closed range, an index
// below a count and a float of [0, 1).
//
//     const int n = Game::RandomIntInclusive(2, 5);          // 2, 3, 4 or 5
//     const eTag& kind = kinds[Game::RandomIndex(kinds.size())];
//     const float t = lo + (hi - lo) * Game::RandomUniform();
#include <cstddef>
#include <cstdint>

#include "game/game_api.h"

namespace Game {

// min + (draw mod (max - min + 1)), the span taken in 64 bits; a range
// that holds no number (max below min) gives min without a draw.
GAME_API int32_t RandomIntInclusive(int32_t min, int32_t max);
// draw mod n; 0 without a draw when n is 0.
GAME_API size_t RandomIndex(size_t n);
// draw / 2^24.
GAME_API float RandomUniform();

}  // namespace Game
