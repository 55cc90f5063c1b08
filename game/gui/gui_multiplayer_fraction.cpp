// The faction window's players.
#include "game/gui/gui_multiplayer_fraction.h"

#include <algorithm>

namespace Game::Ui {

// Holds one process-wide player table, made on the first call, which callers fill directly and
// FindPlayer searches from the front.
std::vector<KingdomPlayer>& MultiplayerFractionWindow::KingdomPlayers()
{
    static std::vector<KingdomPlayer> players;
    return players;
}

const KingdomPlayer* MultiplayerFractionWindow::FindPlayer(uint32_t clientId)
{
    const std::vector<KingdomPlayer>& players = KingdomPlayers();
    const auto found = std::find_if(players.begin(), players.end(),
                                    [clientId](const KingdomPlayer& player) { return player.id == clientId; });
    // Points into the vector itself, so adding or removing players can leave the pointer dangling.
    return found == players.end() ? nullptr : &*found;
}

}  // namespace Game::Ui
