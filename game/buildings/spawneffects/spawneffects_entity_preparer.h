#pragma once
// "EntityPreparer": clears a new build ground of the props standing on it,
// one queued ground at a time and an eighth of the scene's entities a
// quant (each found is deleted 2 s later), and puts the units standing in
// a spawned building's area at its door.
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/buildings/spawneffects/spawneffects_effect.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace Game {

class GAME_API BuildingSpawnEffect_EntityPreparer : public BuildingSpawnEffect {
public:
    // Queues the dummy (once, unless excluded); starts when idle.
    void OnBuildGroundReady(xEntity::eEntity* dummy) override;
    void OnBuildingSpawned(xEntity::eEntity* building) override;
    void Quant() override;
    // 13031: the entity leaves the queue; 7000545: it also never comes
    // back. Either way a current entity that goes hands over to the next.
    void HandleEvent(eEvent& event) override;
    const char* Name() const override { return "EntityPreparer"; }

    // Whether the preparer never deletes the entity.
    static bool Protected(const xEntity::eEntity* entity);

    bool active = false;
    int batch = 0;
    int progress = 0;
    eSoftLink<xEntity::eEntity> current;
    Utility::EntitySmartVector queue;
    std::vector<xEntity::eEntity*> excluded;

private:
    // The next queued entity's pass, or idle when none is left.
    void Start();
};

}  // namespace Game
