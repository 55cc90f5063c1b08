// The console commands of the kingdoms' treasure: setting goes through the
// user action that every machine applies; reading is local.
#include "base/console.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_set_kingdom_treasure_user_action.h"
#include "game/engine_control/internal/engine_control_game_command_bodies.h"
#include "game/engine_control/internal/engine_control_kingdom_treasure.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"

namespace Game::EngineControl {

// Sets and reads kingdoms' treasure. The setters all come down to SetKingdomTreasure, which wraps
// its operands in a user action without checking them; a wrong name is warned about only when that
// action executes. GetKingdomTreasure instead resolves the names at once and prints the amount
// held on this machine.
Player* CurrentPlayer()
{
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentPlayer() : nullptr;
}

void SetKingdomTreasure(const string& kingdom, const string& treasure, float amount)
{
    xConsole::SetKingdomTreasureUserAction action(kingdom, treasure, amount);
    ApplyUserAction(action);
}

void SetKingdomGold(const string& kingdom, float amount) { SetKingdomTreasure(kingdom, "money", amount); }

void SetPlayerGold(float amount)
{
    // The kingdom's name is fixed here, on the machine that gives the order, so the others change
    // this player's kingdom and not that of their own current player.
    if (const Player* player = CurrentPlayer())
        SetKingdomTreasure(player->GetKingdomDescriptor().Name(), "money", amount);
}

void GetKingdomTreasure(const string& kingdom, const string& treasure)
{
    const KingdomTreasure target = FindKingdomTreasure(kingdom, treasure);
    // A failed look-up has already been warned about.
    if (target.kingdom)
        xConsole::eWriter(0) << target.kingdom->Get(target.kind) << xConsole::endl;
}

}  // namespace Game::EngineControl
