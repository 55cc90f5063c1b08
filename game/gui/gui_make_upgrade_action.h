#pragma once
// The player's order to upgrade a building: applied through
// ApplyUserAction, the building starts its next level on every machine
// when that level may start.
//
//     Game::Ui::MakeUpgradeAction action(uint16_t(castle->Id()));
//     Game::ApplyUserAction(action);
#include <cstdint>

#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"

namespace Game::Ui {

class GAME_API MakeUpgradeAction : public UserAction {
public:
    MakeUpgradeAction() = default;
    explicit MakeUpgradeAction(uint16_t building) : building(building) {}

    // The building's next upgrade, when its status allows it.
    void Execute() override;
    const char* GetClassName() const override { return "MakeUpgradeAction"; }
    // "building" (hexadecimal).
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    uint16_t building = 0xFFFF;
};

}  // namespace Game::Ui
