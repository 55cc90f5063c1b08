#pragma once
// A building spawn effect: a job that clears the ground when a building is
// put on the map, driven by the host scene extender
// "building_spawn_effects" with the build ground's and the building's
// events and the scene's quant. Each effect class is a row of the ordered
// effect table (spawneffects_registry.h).
//
//     class Sweeper : public Game::BuildingSpawnEffect {
//         void OnBuildGroundReady(xEntity::eEntity* dummy) override { ... }
//         const char* Name() const override { return "Sweeper"; }
//     };
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "geometry/obb2.h"

namespace xEntity {
class eEntity;
}

namespace Game {

enum : uint32_t {
    // An entity's look was replaced by the visual patches (data: the entity).
    EVENT_LOOK_REPLACED = 7000545,
};

class GAME_API BuildingSpawnEffect : public eEventable {
public:
    // Listens to 7000545 and 13031 (an entity is being deleted).
    BuildingSpawnEffect();
    ~BuildingSpawnEffect() override;
    void HandleEvent(eEvent&) override {}

    // A build ground is done; the dummy carries the building's zones.
    virtual void OnBuildGroundReady(xEntity::eEntity* dummy) {}
    // A building's spawn is done.
    virtual void OnBuildingSpawned(xEntity::eEntity* building) {}
    // Every scene quant.
    virtual void Quant() {}
    virtual const char* Name() const = 0;

    // The entity's "build_area" box; false, with the console line of the
    // source line (its zones missing) or areaLine (its area missing).
    static bool BuildArea(const xEntity::eEntity* entity, int zonesLine, int areaLine, xGeometry::eObb2& box);
    // The same box with both half extents times 1.5.
    static xGeometry::eObb2 Widened(const xGeometry::eObb2& box);
};

}  // namespace Game
