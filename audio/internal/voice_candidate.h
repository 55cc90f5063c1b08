#pragma once
// One started positional sound as the quant ranks it for a voice.
#include <vector>

#include "audio/audio_api.h"
#include "audio/sound_handle.h"

namespace xAudio::xSound {

struct eVoiceCandidate {
    eHandle handle;
    float distance = 0;
    float attenuation = 0;
    float rank = 0;  // smaller is better
    int priority = 0;
    bool looped = false;
};

// The candidates of a quant, reused by every quant.
AUDIO_LOCAL std::vector<eVoiceCandidate>& VoiceCandidates();

}  // namespace xAudio::xSound
