#pragma once
// The audio library's settings and shared voices, as its own code reads
// them; everyone else reaches the settings by name (xSet::Search).
#include <vector>

#include "audio/audio_api.h"
#include "audio/provider.h"
#include "base/set.h"

namespace xAudio {

// Not 0: no music at all.
AUDIO_LOCAL extern xSet::eSet<int> s_mediaDisabled;
// No sound: Alloc refuses, Init does nothing, Quant starts nothing.
AUDIO_LOCAL extern xSet::eSet<bool> snd_disable;
// The read chunk, in KB, for opening sound files.
AUDIO_LOCAL extern xSet::eSet<int> snd_readChunkSizeKb;
// The 3D rolloff factor given to the provider at sound start-up.
AUDIO_LOCAL extern xSet::eSet<float> snd_rolloff;
// Positional sounds send their maximum distance to the provider.
AUDIO_LOCAL extern xSet::eSet<bool> snd_useMaxDistance;

// Voice allocation: the part of its length after which a one-shot loses
// its priority, the milliseconds after which one that has not ranks last,
// and the milliseconds within which two instances of a file are not both
// voiced.
AUDIO_LOCAL extern xSet::eSet<float> snd_cutoffPart;
AUDIO_LOCAL extern xSet::eSet<float> snd_keepTime;
AUDIO_LOCAL extern xSet::eSet<int> snd_antiReverbThreshold;

// Raises snd_disable, telling its listeners when it changes.
AUDIO_LOCAL void DisableSound();

// The voices reserved for positional sounds while the provider runs.
AUDIO_LOCAL std::vector<eProvider::eSampleHandle>& VoicePool();

}  // namespace xAudio
