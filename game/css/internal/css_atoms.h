#pragma once
// The console atoms of the screen fader and the cut-scene runner, made by
// the cut-scene registration table.
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game::Internal {

// "vhFadeIn" and "vhFadeOut" (float seconds): the current scene's fader.
GAME_LOCAL xScript::eAtom* MakeFadeInAtom();
GAME_LOCAL xScript::eAtom* MakeFadeOutAtom();

}  // namespace Game::Internal
