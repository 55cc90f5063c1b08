#pragma once
// The grave extender ("grave_extender") of a grave building: it brings a
// dead hero back to life and lets it out at the building's door, facing
// away from the world's origin. Its reflected function "Ressurect" does it
// free of charge for a kingdom's dead unit of a prototype name.
//
//     {"grave_extender"}
//     Game::GraveExtender::Resurrect(hero, treasury);   // at the grave's door
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API GraveExtender : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    // Stored in the scene's second pass.
    uint32_t Options() const override { return eO_SecondGroup; }
    const char* Name() const override { return "grave_extender"; }
    const char* FullName() const override { return "grave_extender"; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;
    eResource* NewObject(unsigned long) const override { return new GraveExtender; }

    // The grave manager's resurrection; on success the hero stands at this
    // grave's door point. The manager's answer.
    bool Resurrect(xEntity::eEntity* hero, TreasureKeeper& payer);
    // The first dead unit of the kingdom with that name rises here for
    // nothing; refused in a multiplayer game, where one console would
    // change the state every player shares. False when none rose.
    bool ResurrectByName(const string& kingdom, const string& unit);
};

}  // namespace Game
