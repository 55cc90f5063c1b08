#pragma once
// What the trading-post and temple observers share: the site of a removed
// building spawned where it stood, as a fade-in spawn that offers the place
// again after its delay.
#include "base/debug.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game::Internal {

// One kind of site: its prototype and where a failed spawn is warned of.
struct BuildingSite {
    xEntity::xRaw::eId raw;
    xDebug::eWhere noSpawnWhere;
};

// Spawns the site in manager 0 at the removed building's position, places
// it and sets its spawn time and delay. A site that is not spawned is
// warned of; one that has no fade-in spawn is told on the console.
GAME_LOCAL void SpawnBuildingSite(const BuildingSite& site, const xEntity::eEntity* removed, float time,
                                  float delay);

}  // namespace Game::Internal
