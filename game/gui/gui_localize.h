#pragma once
// Texts of the game's windows through the localizer.
//
//     string name;
//     Game::LocalizeOrKeep("#heroP2 #heroN1", name);   // the localized parts, or the text itself
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// out = the current localizer's text replacement of text; the text itself
// when that gives nothing or there is no localizer.
GAME_API void LocalizeOrKeep(const string& text, string& out);

}  // namespace Game
