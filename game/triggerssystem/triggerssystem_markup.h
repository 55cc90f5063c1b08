#pragma once
// Texts shown without their markup: each "<...>" taken out, the first
// '<' to the first '>' after it, as long as a '<' has a '>' after it.
//
//     string text = "a<b>c<d>e";
//     Game::TriggerSystem::RemoveMarkup(text);   // "ace"; "a<b" stays as it is
#include "base/string.h"
#include "game/game_api.h"

namespace Game::TriggerSystem {

GAME_API void RemoveMarkup(string& text);

}  // namespace Game::TriggerSystem
