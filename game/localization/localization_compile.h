#pragma once
// The localization compile: the sources made into the packed file, which
// the game's localizer then loads.
//
//     Game::Localization::CompileLocalization();   // console lines tell how it went
#include "game/game_api.h"

namespace Game::Localization {

// Compiles the localization sources into the packed file and loads it.
GAME_API void CompileLocalization();

}  // namespace Game::Localization
