#pragma once
// The perk definitions the item loaders consult, owned by the application.
// Constructed empty; its loader fills it.
//
//     Game::PerksDB* perks = Game::Application::Instance().GetPerksDB();
#include "game/game_api.h"

namespace Game {

class GAME_API PerksDB {
};

}  // namespace Game
