#pragma once
// The RPG parameters data base (room for 300 records), owned by the
// application. Constructed empty; its loader fills it.
//
//     Game::RPGParamsDB* params = Game::Application::Instance().GetRPGParamsDB();
#include "game/game_api.h"

namespace Game {

class GAME_API RPGParamsDB {
public:
    static constexpr int kCapacity = 300;
};

}  // namespace Game
