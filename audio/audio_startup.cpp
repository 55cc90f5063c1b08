// The audio's start and stop with the shell's modules (group "app"): the
// current provider opened with the options' speaker layout and frequency
// at 16 bits, then the managers told; at the end the managers told first,
// then the provider closed.
#include "audio/audio_startup.h"

#include "audio/audio_options.h"
#include "audio/internal/audio_settings.h"
#include "base/debug.h"
#include "base/event.h"
#include "base/format.h"

namespace xAudio {

namespace {

constexpr uint32_t kEventAudioStarted = 10016;
constexpr uint32_t kEventAudioStopping = 10017;
constexpr int kBits = 16;
constexpr xDebug::eWhere kInitFailed{"audio/audio_startup", 1};

}  // namespace

void StartAudio()
{
    const eOptSpeakerFreq& options = SpeakerFreq();
    // An empty layout asks for the system's own.
    const char* speaker = options.speaker.empty() ? nullptr : options.speaker.c_str();
    eProvider& provider = Provider();
    if (!provider.Init(nullptr, speaker, kBits, options.frequency)) {
        DisableSound();
        xDebug::Warning(0, kInitFailed, format("Unable to init audio provider library : %1%") % provider.LastError());
    }
    ::eEvent(kEventAudioStarted).Send();
}

void StopAudio()
{
    ::eEvent(kEventAudioStopping).Send();
    Provider().Shutdown();
}

}  // namespace xAudio
