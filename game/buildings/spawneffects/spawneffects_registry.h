#pragma once
// The building spawn effects' ordered table: one row per effect class, in
// the order the host makes and calls them ("WoodCutter", "EntityPreparer").
//
//     for (const Game::SpawnEffectRow& row : Game::SpawnEffectRows())
//         effects.push_back(row.create());
#include <memory>
#include <vector>

#include "game/game_api.h"

namespace Game {

class BuildingSpawnEffect;

struct SpawnEffectRow {
    const char* name;
    std::unique_ptr<BuildingSpawnEffect> (*create)();
};

GAME_API const std::vector<SpawnEffectRow>& SpawnEffectRows();

}  // namespace Game
