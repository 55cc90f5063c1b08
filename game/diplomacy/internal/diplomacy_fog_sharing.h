#pragma once
// What the fog's openers share: kingdoms allied or the same share their
// explored maps.
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"

namespace Game {

// The two kingdoms are allied or the same.
GAME_API bool SharesFog(const KingdomDescriptor& a, const KingdomDescriptor& b);
// The circle opened in the map of every kingdom allied with the kingdom or
// the same.
GAME_API void OpenForAllies(const KingdomDescriptor& kingdom, float x, float y, float radius);

}  // namespace Game
