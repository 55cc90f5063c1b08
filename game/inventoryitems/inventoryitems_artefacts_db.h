#pragma once
// The artefact definitions, owned by the application. Constructed empty;
// its loader fills it.
//
//     Game::ArtefactsDB* artefacts = Game::Application::Instance().GetArtefactsDB();
#include "game/game_api.h"

namespace Game {

class GAME_API ArtefactsDB {
};

}  // namespace Game
