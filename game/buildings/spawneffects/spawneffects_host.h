#pragma once
// The scene extender "building_spawn_effects": made with the scene, it
// makes one of every spawn effect of the table and hands them the build
// grounds that are done (7000328), the buildings whose spawn is done
// (7000320) and the scene's quant, in table order. Nothing is stored.
//
//     for (const auto& effect : Game::BuildingSpawnEffects::Get()->Effects()) ...
#include <memory>
#include <vector>

#include "game/buildings/spawneffects/spawneffects_effect.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API BuildingSpawnEffects : public xScene::eExtender {
public:
    BuildingSpawnEffects();
    ~BuildingSpawnEffects() override;
    // The effects of the table, then the two events.
    void Init() override;
    // The effects go; the events are no longer heard.
    void Destroy() override;
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    void HandleEvent(eEvent& event) override;

    const std::vector<std::unique_ptr<BuildingSpawnEffect>>& Effects() const { return effects; }

    SCENE_EXTENDER_KIND(BuildingSpawnEffects);

private:
    std::vector<std::unique_ptr<BuildingSpawnEffect>> effects;
};

}  // namespace Game
