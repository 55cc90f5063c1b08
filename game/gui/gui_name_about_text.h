#pragma once
// The hint text of a shop or inventory entry: its name and its description
// as localisation keys.
//
//     Game::Ui::MakeNameAboutText("sell_fire");   // "name{#sell_fire_name}about{#sell_fire_desc}"
#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

GAME_API string MakeNameAboutText(const string& key);

}  // namespace Game::Ui
