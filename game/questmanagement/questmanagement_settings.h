#pragma once
// The console values of the missions' interface that others read, read at
// each use.
//
//     if (Game::QuestSettings::renderDisableFoneMainMenu) ...
#include "game/game_api.h"

namespace Game {

struct GAME_API QuestSettings {
    // "vhRenderDisableFoneMainMenu", false: a paused game in a window that
    // lost the focus stops drawing also while no level is loaded.
    static bool renderDisableFoneMainMenu;
};

}  // namespace Game
