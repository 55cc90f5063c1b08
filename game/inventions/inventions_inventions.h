#pragma once
// What a kingdom has researched.
//
//     if (Game::Inventions::IsInvented(eTag("steel"), hero)) ...
#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Inventions {

// Whether the invention is researched for the entity's kingdom (none given:
// the current player's). Nothing is researched yet.
GAME_API bool IsInvented(const eTag& invention, const xEntity::eEntity* entity);

}  // namespace Game::Inventions
