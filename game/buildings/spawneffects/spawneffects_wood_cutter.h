#pragma once
// "WoodCutter": fells the trees within one and a half times a new build
// ground's area.
#include "game/buildings/spawneffects/spawneffects_effect.h"

namespace Game {

class GAME_API BuildingSpawnEffect_WoodCutter : public BuildingSpawnEffect {
public:
    void OnBuildGroundReady(xEntity::eEntity* dummy) override;
    const char* Name() const override { return "WoodCutter"; }
};

}  // namespace Game
