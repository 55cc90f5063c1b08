// Research state.
#include "game/inventions/inventions_inventions.h"

namespace Game::Inventions {

bool IsInvented(const eTag&, const xEntity::eEntity*) { return false; }

}  // namespace Game::Inventions
