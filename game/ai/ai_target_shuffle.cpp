// The shuffle of attack targets.
#include "game/ai/internal/ai_target_shuffle.h"

#include <cstddef>
#include <utility>

#include "loombase/randomizer.h"

namespace Game::AI::xInternal {

// Shuffles in place, swapping each element from the second on with a random position from 0 to its
// own; lists shorter than two draw no random number.
void ShuffleTargets(std::vector<xEntity::eEntity*>& targets)
{
    for (std::size_t i = 1; i < targets.size(); ++i)
        std::swap(targets[i], targets[xRnd::randomizer->Next() % (i + 1)]);
}

}  // namespace Game::AI::xInternal
