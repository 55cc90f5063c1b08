#pragma once
// The kingdom's settings that a player changes, carried as user actions so
// that every machine of a game changes them alike: a flag kind's default
// cost and the two tax thresholds. An action for a kingdom that is gone, or
// a flag kind outside 0..3, changes nothing.
//
//     Game::ChangeMinDutyMoneyUserAction action;
//     action.value = 250.0f; action.kingdom = north->Descriptor();
//     Game::ApplyUserAction(action);   // what Kingdom::ChangeMinDutyMoney does
#include <cstdint>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"

namespace Game {

// Stored as "kind" (only where the action has one), "value", then the
// descriptor's own items ("kingdomdescriptor", "humanplayer").
class GAME_API KingdomUserAction : public UserAction {
public:
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    int32_t kind = -1;
    float value = 0.0f;
    KingdomDescriptor kingdom;

protected:
    // Whether "kind" is part of the stored form.
    virtual bool HasKind() const { return false; }
};

// The kingdom's default cost of the flag kind becomes the value.
class GAME_API ChangeFlagDefCostUserAction : public KingdomUserAction {
public:
    void Execute() override;
    const char* GetClassName() const override { return "ChangeFlagDefCostUserAction"; }

protected:
    bool HasKind() const override { return true; }
};

// The kingdom's minimum duty money becomes the value.
class GAME_API ChangeMinDutyMoneyUserAction : public KingdomUserAction {
public:
    void Execute() override;
    const char* GetClassName() const override { return "ChangeMinDutyMoneyUserAction"; }
};

// The kingdom's minimum collect money becomes the value.
class GAME_API ChangeMinCollectMoneyUserAction : public KingdomUserAction {
public:
    void Execute() override;
    const char* GetClassName() const override { return "ChangeMinCollectMoneyUserAction"; }
};

}  // namespace Game
