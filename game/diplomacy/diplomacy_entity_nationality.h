#pragma once
// The nationality extender: the kingdom an entity belongs to. This first
// slice holds the kingdom's number and counts the re-registrations that
// level rewards ask for.
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API EntityNationality : public xEntity::eExtender {
public:
    static constexpr int kNoKingdom = -1;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "nationality"; }
    eResource* NewObject(unsigned long) const override { return new EntityNationality; }

    // Moves the owner to the kingdom.
    void SetNationality(int kingdomId) { kingdom = kingdomId; }
    // Registers the owner with its kingdom again.
    void RegisterInKingdom() { ++registrations; }
    // The entity's kingdom; kNoKingdom without a nationality extender.
    static int KingdomOf(const xEntity::eEntity* entity);

    int kingdom = kNoKingdom;
    int registrations = 0;
};

}  // namespace Game
