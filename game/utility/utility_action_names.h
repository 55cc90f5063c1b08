#pragma once
// The names of the unit actions the application's table describes, in the
// table's order: the choices of every "Action" property.
//
//     const xRix::eValueInfo info = xRix::MakeSelectInfoEx(&Game::ActionNames, nullptr);
#include "game/game_api.h"
#include "rix/value_info.h"

namespace Game {

// Empties the list and fills it with the names.
GAME_API void ActionNames(xRix::eBrowseItems& list, const void* data, xRix::eGetItemsReason reason);

}  // namespace Game
