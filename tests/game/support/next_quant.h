#pragma once
// User actions handed over outside a quant wait for the next one: these
// run the layer's quant step, as the scene's next quant would.
//
//     ApplyThroughQuant(action);          // handed over, then applied
//     hall->Spawn(); RunNextQuant();      // what the spawn handed over
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_user_action.h"

inline void RunNextQuant() { Game::Multiplayer::UpdateInQuant(); }

inline void ApplyThroughQuant(Game::UserAction& action)
{
    Game::ApplyUserAction(action);
    RunNextQuant();
}
