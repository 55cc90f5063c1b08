#pragma once
// How often per second the sound manager asks the audibility handler anew;
// the game's console keeps it at 1 or more.
#include "audio/audio_api.h"

namespace xAudio {

AUDIO_API extern int g_soundUpdateFreq;

}  // namespace xAudio
