#pragma once
// The player's command to bring a dead hero back at a grave: applied
// through ApplyUserAction, the grave resurrects the hero on every machine,
// paid from the kingdom's treasury.
//
//     Game::Ui::RessurectHeroUserAction action(uint16_t(grave->Id()), uint16_t(hero->Id()), north);
//     Game::ApplyUserAction(action);
#include <cstdint>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"

namespace Game::Ui {

class GAME_API RessurectHeroUserAction : public UserAction {
public:
    RessurectHeroUserAction() = default;
    RessurectHeroUserAction(uint16_t building, uint16_t unit, const KingdomDescriptor& kingdom)
        : building(building), unit(unit), kingdom(kingdom)
    {
    }

    // The grave's resurrection of the unit, paid by the kingdom; nothing
    // when the grave, the unit or the kingdom is gone.
    void Execute() override;
    const char* GetClassName() const override { return "RessurectHeroUserAction"; }
    // "building", "unit" (both hexadecimal) and "kingdom" (a descriptor block).
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    uint16_t building = 0xFFFF;
    uint16_t unit = 0xFFFF;
    KingdomDescriptor kingdom;
};

}  // namespace Game::Ui
