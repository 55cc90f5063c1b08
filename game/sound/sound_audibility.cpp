// The game's audibility handler.
#include "game/sound/sound_audibility.h"

#include "audio/audibility.h"

namespace Game::Sound {

float GameAudibility(const Vec3&, float, float) { return 1.0f; }

void InstallAudibilityHandler() { xAudio::xSound::SetAudibilityHandler(&GameAudibility); }

}  // namespace Game::Sound
