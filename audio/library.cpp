// The audio library's process-wide state: its settings and options, the
// provider in use, the shared voices and the audibility handler. Everything
// is made here, in the order it must be registered at load, and undone in
// reverse at unload.
#include "audio/audibility.h"
#include "audio/audio_options.h"
#include "audio/audio_startup.h"
#include "audio/internal/audio_settings.h"
#include "audio/internal/voice_candidate.h"
#include "audio/music_manager.h"
#include "audio/provider_dummy.h"
#include "audio/sound_max_buffers.h"
#include "audio/sound_root.h"
#include "audio/sound_update_freq.h"
#include "base/debug.h"

namespace xAudio {

// 1. No music at all while not 0.
xSet::eSet<int> s_mediaDisabled("s_mediaDisabled", 0);

namespace {

// 2. The music manager, made on demand.
eGlobalModule::eRegistrator musicManager(
    "mod", &xMusic::eManager::static_id, []() -> eGlobalModule* { return new xMusic::eManager; }, {1, 0});

}  // namespace

// 3. Reading sound files, the voice pool, the 3D settings.
xSet::eSet<int> snd_readChunkSizeKb("snd_readChunkSizeKb", 128);

namespace {

std::vector<eProvider::eSampleHandle> voicePool;

}  // namespace

xSet::eSet<float> snd_rolloff("snd_rolloff", 5.0f);
xSet::eSet<bool> snd_useMaxDistance("snd_useMaxDistance", false);

// 4. The voices for positional sounds (its names are a constant table).
namespace xSound {
namespace {

eOpMaxBuffers maxBuffersOption;

}  // namespace

int MaxBuffersOption() { return maxBuffersOption.value; }

}  // namespace xSound

// 5. Voice allocation and the switch for all sound.
xSet::eSet<float> snd_cutoffPart("snd_cutoffPart", 0.5f);
xSet::eSet<float> snd_keepTime("snd_keepTime", 200.0f);
xSet::eSet<int> snd_antiReverbThreshold("snd_antiReverbThreshold", 100);
xSet::eSet<bool> snd_disable("snd_disable", false);

namespace {

// 6. The silent provider, current from start-up (the frequency names are a
// constant table).
eProviderDummy dummyProvider;
eProvider* currentProvider = &dummyProvider;

// 7. The output's speaker layout and frequency.
eOptSpeakerFreq speakerFreq;

// 8. The audio comes up and goes down with the shell's modules.
eGlobalModule::eRegistrator audioStart("app", &StartAudio, &StopAudio, 0);

// 9. The options group.
eAudioOptions audioOptions;

// 10. The library in the start-up list.
const xDebug::eRegisterLib registration("loom", "audio");

}  // namespace

// 11.
const char* const sound_root = "/sound/";

namespace {

// 12. The user's channel volumes.
eOptVolumes volumes;

}  // namespace

int g_soundUpdateFreq = 3;

namespace xMusic {

namespace {

// The music's named flags; a scene's pieces carry "scene".
const eInfo::eFlags::eId2 sceneFlag("scene");

}  // namespace

}  // namespace xMusic

eOptSpeakerFreq& SpeakerFreq() { return speakerFreq; }

eOptVolumes& Volumes() { return volumes; }

void DisableSound()
{
    if (snd_disable)
        return;
    snd_disable = true;
    snd_disable.OnChanged();
}

std::vector<eProvider::eSampleHandle>& VoicePool() { return voicePool; }

void SetProvider(eProvider* provider) { currentProvider = provider ? provider : &dummyProvider; }

eProvider& Provider() { return *currentProvider; }

eProvider::~eProvider() = default;

bool eProviderDummy::Init(void*, const char*, int, int)
{
    DisableSound();
    return true;
}

namespace xSound {

namespace {

eAudibilityHandler audibilityHandler = nullptr;
std::vector<eVoiceCandidate> voiceCandidates;

}  // namespace

std::vector<eVoiceCandidate>& VoiceCandidates() { return voiceCandidates; }

void SetAudibilityHandler(eAudibilityHandler handler) { audibilityHandler = handler; }

eAudibilityHandler GetAudibilityHandler() { return audibilityHandler; }

}  // namespace xSound
}  // namespace xAudio

FLEXIBLE_FLAGS(AUDIO_API, xAudio::xMusic::eInfoFlags);
