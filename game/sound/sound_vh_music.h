#pragma once
// The game's music play lists, owned by the application. This first slice
// is constructed empty; the game's sound layer fills it.
//
//     Game::Sound::VhMusic* music = Game::Application::Instance().GetMusic();
#include "game/game_api.h"

namespace Game::Sound {

class GAME_API VhMusic {
};

}  // namespace Game::Sound
