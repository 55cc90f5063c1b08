#pragma once
// The inventions data base, owned by the application. Constructed empty;
// its loader fills it from the inventions graph.
//
//     Game::InventionsDB* inventions = Game::Application::Instance().GetInventionsDB();
#include "game/game_api.h"

namespace Game {

class GAME_API InventionsDB {
};

}  // namespace Game
