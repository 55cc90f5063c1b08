#pragma once
// The game's sound groups (each a tag with a volume factor, which the sound
// options scale) and the two ducking factors by which the game's sound
// lowers the other sounds under a voice. "vhSoundDuck" sets the factors.
//
//     for (const Game::Sound::Group& group : Game::Sound::Groups()) ...   // "sfx" first
//     Game::Sound::SetDucking(0.0f, 10.0f);     // kept as 0.1 and 7.0
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace xScript {
class eAtom;
}

namespace Game::Sound {

struct GAME_API Group {
    eTag tag;
    float factor = 1.0f;
};

struct Ducking {
    static constexpr float kMin = 0.1f;
    static constexpr float kMax = 7.0f;
    float first = 1.0f;
    float second = 1.0f;
};

// "sfx", "environment", "voice" and "interface", in that order, made on the
// first call (the registration table makes them at start-up).
GAME_API const std::vector<Group>& Groups();

GAME_API const Ducking& GetDucking();
// Each factor clamped to 0.1..7.0.
GAME_API void SetDucking(float first, float second);

// "vhSoundDuck" (numbers "1" and "2"): the ducking factors; a missing or
// wrong argument leaves its factor as it is.
GAME_API xScript::eAtom* MakeSoundDuckCommand();

// The folder's registrations.
GAME_API void RegisterSound();

}  // namespace Game::Sound
