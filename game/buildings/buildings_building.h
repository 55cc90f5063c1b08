#pragma once
// The building extender: its presence marks an entity as a building. This
// first slice holds that mark and the building's announcement to the
// kingdom's units (event 7000329 with the building entity).
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Building : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "building"; }
    eResource* NewObject(unsigned long) const override { return new Building; }

    // Sends 7000329 with an xEntity::eEntityEventData of the building.
    static void Announce(xEntity::eEntity* building);
};

}  // namespace Game
