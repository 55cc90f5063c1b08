#pragma once
// The cut-scene data base, owned by the application. This first slice is
// constructed empty; the cut scenes' loader fills it from "/entity/css/".
//
//     Game::CSSDataBase* css = Game::Application::Instance().GetGlobalCSSDataBase();
#include "game/game_api.h"

namespace Game {

class GAME_API CSSDataBase {
};

}  // namespace Game
