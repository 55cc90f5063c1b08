// The countdown of the music channels and the voices.
#include "game/sound/sound_fader.h"

namespace Game::Sound {

void Fader::RampTo(float to, float t)
{
    target = to;
    if (t > 0.0f) {
        rate = (target - value) / t;
        remaining = t;
    } else {
        value = target;
        remaining = 0.0f;
    }
}

void Fader::Run(float dt)
{
    if (!(remaining > 0.0f))
        return;
    if (dt >= remaining) {
        value = target;
        remaining = 0.0f;
    } else {
        remaining -= dt;
        value += rate * dt;
    }
}

}  // namespace Game::Sound
