#pragma once
// The building extender: its presence marks an entity as a building. This
// first slice holds only that mark.
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Building : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "building"; }
    eResource* NewObject(unsigned long) const override { return new Building; }
};

}  // namespace Game
