#pragma once
// The sound groups loaded with the common sounds (at most five), owned by
// the application. Constructed empty; the common sounds' loader fills it.
//
//     Game::Sound::CommonSoundGroups* groups = Game::Application::Instance().GetCommonSoundGroups();
#include "game/game_api.h"

namespace Game::Sound {

class GAME_API CommonSoundGroups {
public:
    static constexpr int kMaxGroups = 5;
};

}  // namespace Game::Sound
