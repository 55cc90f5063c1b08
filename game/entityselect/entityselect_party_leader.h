#pragma once
// Whether a unit leads its party, as the interface marks party leaders.
//
//     if (Game::AI::IsPartyLeader(hero)) ShowLeaderBadge(hero);
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

// The unit's behaviour names a party, the parts observer finds it for the
// unit's kingdom, and its leader is this unit. False for null.
GAME_API bool IsPartyLeader(const xEntity::eEntity* entity);

}  // namespace Game::AI
