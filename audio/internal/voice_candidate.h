#pragma once
// One started positional sound as the quant ranks it for a voice.
#include <cstdint>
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
    uint64_t key = 0;  // the ordering's own sort key
};

// The candidates of a quant, reused by every quant.
AUDIO_LOCAL std::vector<eVoiceCandidate>& VoiceCandidates();

// Puts the candidates in the order voices are offered: the higher
// attenuation first (within 1e-5 equal), then the higher priority, then
// when either is looped the smaller serial, else the smaller rank value;
// candidates alike keep their order of making (the higher slot first).
// No adjacent pair of the result is the wrong way round.
AUDIO_API void OrderVoiceCandidates(std::vector<eVoiceCandidate>& list);

}  // namespace xAudio::xSound
