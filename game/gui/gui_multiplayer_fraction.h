#pragma once
// The faction window's choice of players: for each kingdom of the match the
// session client that plays it, by id, and the player's name.
//
//     Game::Ui::MultiplayerFractionWindow::KingdomPlayers().push_back({eTag("north"), 2, "Ann"});
//     const auto* ann = Game::Ui::MultiplayerFractionWindow::FindPlayer(2);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Ui {

struct KingdomPlayer {
    eTag kingdom;      // the kingdom descriptor's tag
    uint32_t id = 0;   // the session client's id
    string name;
};

class GAME_API MultiplayerFractionWindow {
public:
    // The table, in the order the kingdoms were given players.
    static std::vector<KingdomPlayer>& KingdomPlayers();
    // The entry of the client, or null.
    static const KingdomPlayer* FindPlayer(uint32_t clientId);
};

}  // namespace Game::Ui
