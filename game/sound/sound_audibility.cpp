// The game's audibility handler.
#include "game/sound/sound_audibility.h"

#include <algorithm>

#include "audio/audibility.h"
#include "render/context/camera.h"
#include "scene/scene/scene.h"

namespace Game::Sound {

float AudibilityOf(const Vec3& position, float minDistance, float maxDistance)
{
    if (xScene::eScene::the == nullptr || xRender::cameraPerspective == nullptr)
        return 1.0f;
    const float d2 = (position - xRender::cameraPerspective->Origin()).Norm2();
    const float min2 = minDistance * minDistance;
    const float max2 = maxDistance * maxDistance;
    // No fading range: the sound is heard up to the shortest distance.
    if (!(max2 > min2))
        return d2 <= min2 ? 1.0f : 0.0f;
    return 1.0f - std::clamp((d2 - min2) / (max2 - min2), 0.0f, 1.0f);
}

void InstallAudibilityHandler() { xAudio::xSound::SetAudibilityHandler(&AudibilityOf); }

}  // namespace Game::Sound
