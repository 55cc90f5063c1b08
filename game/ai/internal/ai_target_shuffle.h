#pragma once
// The shuffle that attack targets are dealt from: each place from the second
// on swaps with one drawn among those up to it, on the game's shared
// generator, so n targets take n - 1 draws.
#include <vector>

namespace xEntity {
class eEntity;
}

namespace Game::AI::xInternal {

void ShuffleTargets(std::vector<xEntity::eEntity*>& targets);

}  // namespace Game::AI::xInternal
