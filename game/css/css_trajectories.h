#pragma once
// The camera trajectory data base, owned by the application. This first
// slice is constructed empty; its loader fills it.
//
//     Game::Trajectories* flights = Game::Application::Instance().GetTrajectoriesDB();
#include "game/game_api.h"

namespace Game {

class GAME_API Trajectories {
public:
    virtual ~Trajectories() = default;
};

}  // namespace Game
