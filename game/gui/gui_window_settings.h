#pragma once
// Console values the game's windows read: the name of the last single-game
// save ("lastSingleSaveName", empty at first; the save manager registers
// and sets it, the single-mission and save/load windows read it) and,
// registered by RegisterGui, the credits' scrolling speed
// ("vhcreditsScrollSpeed", 1.0).
//
//     Game::Ui::WindowSettings::lastSingleSaveName = "autosave";
//     const float step = Game::Ui::WindowSettings::creditsScrollSpeed / overflow;
#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

struct GAME_API WindowSettings {
    static string lastSingleSaveName;
    static float creditsScrollSpeed;
};

}  // namespace Game::Ui
