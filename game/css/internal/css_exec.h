#pragma once
// How the cut-scene runner and its atoms run their console strings, and
// the texts of the fade time and the skip speed they put in them.
#include "base/string.h"
#include "game/game_api.h"

namespace Game::Internal {

// Runs the line through the console (the test observer sees it first).
GAME_LOCAL void ExecCSS(const string& line);
// The fade time ("vhCSSFadeTime") as the strings write it.
GAME_LOCAL string FadeTimeText();

}  // namespace Game::Internal
