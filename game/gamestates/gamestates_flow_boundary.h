#pragma once
// Where the game hands an event to the state tree from outside it (the
// frame, a window's button): a state that cannot be entered with the event
// throws from inside the tree, and here that becomes a report; the game
// goes on with the tree as the throw left it.
//
//     eEventValue<float> data(&seconds);
//     eEvent frame(7000064, &data);
//     GameStates::SendFlowEvent(frame);   // false: reported
#include "base/event.h"
#include "game/game_api.h"

namespace GameStates {

// Sends the event; a standard exception out of the delivery is reported
// on the game's report channel with its text. False when one was.
GAME_API bool SendFlowEvent(eEvent& event);

}  // namespace GameStates
