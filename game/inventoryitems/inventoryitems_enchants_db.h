#pragma once
// The enchant definitions (at most 32), owned by the application.
// Constructed empty; its loader fills it.
//
//     Game::EnchantsDB* enchants = Game::Application::Instance().GetEnchantsDB();
#include "game/game_api.h"

namespace Game {

class GAME_API EnchantsDB {
public:
    static constexpr int kMaxEnchants = 32;
};

}  // namespace Game
