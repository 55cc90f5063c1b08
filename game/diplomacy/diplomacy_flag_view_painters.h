#pragma once
// The painters the flag views draw with (at most eight), owned by the
// application. Constructed empty; the flag views add theirs.
//
//     Game::FlagViewPainters* painters = Game::Application::Instance().GetFlagViewPainters();
#include "game/game_api.h"

namespace Game {

class GAME_API FlagViewPainters {
public:
    static constexpr int kMaxPainters = 8;
};

}  // namespace Game
