#pragma once
// The player's command to start a party gathering at a building: applied
// through ApplyUserAction, it activates the building's gathering on every
// machine.
//
//     Game::Ui::GatherPartyUserAction action(hall->Id());
//     Game::ApplyUserAction(action);
#include <cstdint>

#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"

namespace Game::Ui {

class GAME_API GatherPartyUserAction : public UserAction {
public:
    GatherPartyUserAction() = default;
    explicit GatherPartyUserAction(uint16_t building) : building_(building) {}

    // The building's gathering, unless it is active already.
    void Execute() override;
    const char* GetClassName() const override { return "GatherPartyUserAction"; }
    // "building" (hexadecimal).
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    uint16_t Building() const { return building_; }

private:
    uint16_t building_ = 0xFFFF;
};

}  // namespace Game::Ui
