// The simulated player of a kingdom, made current when the game has none.
#include "game/gamestates/gamestates_current_player.h"

#include <algorithm>
#include <memory>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_player_manager.h"

namespace {

// Whether the players have a current one; without a scene they are none.
bool HasCurrentPlayer(const Game::PlayerManager* players)
{
    return players && players->HasCurrentPlayer();
}

// Creates the player from the kingdom's descriptor and makes it current. The result is always
// true, so that callers can chain it behind their own checks.
bool MakeSimulatedPlayer(Game::PlayerManager& players, const Game::Kingdom& kingdom)
{
    const Game::KingdomDescriptor& descriptor = kingdom.Descriptor();
    players.SetCurrentPlayer(players.CreatePlayer("simulated_player_" + descriptor.Name(), descriptor));
    return true;
}

}  // namespace

bool SetCurrentPlayer(const string& kingdomName)
{
    Game::PlayerManager* players = Game::PlayerManager::Get();
    // An existing current player is kept, even if it belongs to a kingdom other than the one
    // named.
    if (HasCurrentPlayer(players))
        return true;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    // The kingdom is looked up only when both managers exist; otherwise the null pointer makes the
    // next line return false.
    const Game::Kingdom* kingdom = players && kingdoms ? kingdoms->FindByName(kingdomName) : nullptr;
    return kingdom && MakeSimulatedPlayer(*players, *kingdom);
}

bool SetCurrentPlayerForGame()
{
    Game::PlayerManager* players = Game::PlayerManager::Get();
    if (HasCurrentPlayer(players))
        return true;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    if (!players || !kingdoms)
        return false;
    const auto& list = kingdoms->List();
    // The first match in list order wins, so later human kingdoms are ignored.
    const auto human = std::find_if(list.begin(), list.end(), [](const std::unique_ptr<Game::Kingdom>& kingdom) {
        return kingdom->Descriptor().IsHumanPlayer();
    });
    // The end is tested before the iterator and the pointer it holds are dereferenced.
    return human != list.end() && MakeSimulatedPlayer(*players, **human);
}
