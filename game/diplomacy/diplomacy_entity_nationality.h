#pragma once
// The nationality extender: the kingdom an entity belongs to. This first
// slice counts the re-registrations that level rewards ask for.
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API EntityNationality : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "nationality"; }
    eResource* NewObject(unsigned long) const override { return new EntityNationality; }

    // Registers the owner with its kingdom again.
    void RegisterInKingdom() { ++registrations; }

    int registrations = 0;
};

}  // namespace Game
