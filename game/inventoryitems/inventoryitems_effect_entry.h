#pragma once
// An effect entry: a named effect to spawn at an attach point of an
// entity when a hit succeeds (the flash of a bolt on its target).
//
//     Game::RunEffects(missile->effects);     // each one still alive is spawned
#include <vector>

#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "game/utility/utility_entity_link.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct GAME_API EffectEntry {
    eTag effect;
    Utility::EntityLink entity;
    eTag point;
};

using EffectList = std::vector<EffectEntry>;

// Whether the entry's entity is there and not dead.
GAME_API bool EffectTargetAlive(const EffectEntry& entry);
// Spawns the effect of every entry whose entity is alive, attached at its
// point; gives how many were spawned.
GAME_API int RunEffects(const EffectList& effects);

}  // namespace Game
