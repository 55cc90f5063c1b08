#pragma once
// The console's order to set a kingdom's treasure: applied through
// ApplyUserAction, it sets the amount of the treasure kind for the kingdom
// on every machine. Stored as three values one after another: the
// kingdom's name, the treasure's name and the amount.
//
//     xConsole::SetKingdomTreasureUserAction action("north", "money", 500.0f);
//     Game::ApplyUserAction(action);   // outside a quant: in the next one
#include "base/string.h"
#include "game/game_api.h"
#include "game/multiplayer/multiplayer_user_action.h"

namespace xConsole {

class GAME_API SetKingdomTreasureUserAction : public Game::UserAction {
public:
    // Both texts empty and the amount 0 until Load.
    SetKingdomTreasureUserAction() = default;
    SetKingdomTreasureUserAction(const string& kingdom, const string& treasure, float amount)
        : kingdom(kingdom), treasure(treasure), amount(amount)
    {
    }

    // The kingdom's amount of the kind set: "Kingdom not found" and
    // "Unknown treasure" warned, nothing changed. The kind is marked used
    // before the amount is set, so a refused negative amount
    // (TreasureKeeper::ENegativeValue, thrown on) leaves it used.
    void Execute() override;
    const char* GetClassName() const override { return "SetKingdomTreasureUserAction"; }
    // The kingdom, the treasure (texts) and the amount (a float).
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    string kingdom;
    string treasure;
    float amount = 0.0f;
};

}  // namespace xConsole
