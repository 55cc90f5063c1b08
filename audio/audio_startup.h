#pragma once
// The audio's start and stop: the library runs them as a module pair of the
// group "app", so the shell's modules bring the sound up and down.
//
//     GlobalCreate("app");     // StartAudio: the provider opened, event 10016
//     GlobalDestroy("app");    // StopAudio: event 10017, the provider closed
#include "audio/audio_api.h"

namespace xAudio {

// Opens the current provider with the options' speaker layout and
// frequency; a provider that does not open leaves the sound off
// (snd_disable) with a warning. Event 10016 goes out either way.
AUDIO_API void StartAudio();
// Event 10017, then the provider's Shutdown.
AUDIO_API void StopAudio();

}  // namespace xAudio
