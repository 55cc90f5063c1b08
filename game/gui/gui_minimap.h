#pragma once
// The minimap: one object, made on first use, which marks the minimap as in
// use. This first slice holds only that mark; the HUD's minimap fills it.
//
//     Game::Minimap::Instance();             // the level entered game mode
//     if (Game::Minimap::InUse()) ...
#include "game/game_api.h"

namespace Game {

class GAME_API Minimap {
public:
    static Minimap& Instance();
    // True once Instance was called.
    static bool InUse();
    // Redraws the kingdoms' colours.
    void RefreshKingdomColours() { ++refreshes_; }
    // How often the colours were redrawn.
    int Refreshes() const { return refreshes_; }

private:
    Minimap() = default;
    int refreshes_ = 0;
};

}  // namespace Game
