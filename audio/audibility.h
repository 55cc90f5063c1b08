#pragma once
// The function the sound library asks how audible a sound is: the game's
// sound layer installs it.
//
//     xAudio::xSound::SetAudibilityHandler([](const Vec3& p, float near, float far) { return 0.5f; });
#include "audio/audio_api.h"
#include "geometry/vec3.h"

namespace xAudio::xSound {

// A factor 0..1 for a sound at the position with its near and far distance.
using eAudibilityHandler = float (*)(const Vec3& position, float minDistance, float maxDistance);

// Installs the handler; null removes it.
AUDIO_API void SetAudibilityHandler(eAudibilityHandler handler);
// The handler in force, null when none.
AUDIO_API eAudibilityHandler GetAudibilityHandler();

}  // namespace xAudio::xSound
