#pragma once
// The castle of the current player's kingdom, where the camera starts a
// level.
//
//     control->SetDefaultCameraPosition(Game::FindCastle());   // null: reset only
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// The first castle of the scene whose fatherland is the current player's
// kingdom; without a current player, the first whose kingdom a human plays;
// null after the console error "FindCastle: can not find any castle!".
GAME_API xEntity::eEntity* FindCastle();

}  // namespace Game
