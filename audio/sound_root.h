#pragma once
// The resource folder of the sound data: every folder under it is one
// sound, its ".wav" files the variations.
#include "audio/audio_api.h"

namespace xAudio {

AUDIO_API extern const char* const sound_root;

}  // namespace xAudio
