#pragma once
// What the fuzz targets of explored maps check: every block's counter is
// the number of its explored cells.
//
//     gameFuzz::CheckCounts(kingdom->Fogmap());
#include <cstdint>

#include "game/world/world_vh_fogmap.h"
#include "tests/game/support/fuzz_checks.h"

namespace gameFuzz {

inline void CheckCounts(const Game::VhFogmap& map)
{
    constexpr int kBlock = Game::VhFogmap::kBlock;
    for (int bi = 0; bi < Game::VhFogmap::kBlocks; ++bi)
        for (int bj = 0; bj < Game::VhFogmap::kBlocks; ++bj) {
            uint32_t cells = 0;
            for (int i = 0; i < kBlock; ++i)
                for (int j = 0; j < kBlock; ++j)
                    cells += map.Cell(bi * kBlock + i, bj * kBlock + j);
            Check(map.BlockCount(bi, bj) == cells);
        }
}

}  // namespace gameFuzz
