#pragma once
// The global sound descriptors and their play lists, owned by the
// application. This first slice is constructed empty; the game's sound
// layer fills it.
//
//     Game::Sound::GlobalSoundDesc* sounds = Game::Application::Instance().GetGlobalSoundDesc();
#include "game/game_api.h"

namespace Game::Sound {

class GAME_API GlobalSoundDesc {
};

}  // namespace Game::Sound
