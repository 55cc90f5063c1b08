// The audio library's process-wide state: its settings, the provider in
// use, the shared voices and the audibility handler.
#include "audio/audibility.h"
#include "audio/audio_startup.h"
#include "audio/internal/audio_settings.h"
#include "audio/provider_dummy.h"
#include "audio/internal/voice_candidate.h"
#include "audio/music_manager.h"
#include "audio/sound_root.h"
#include "audio/sound_update_freq.h"

namespace xAudio {

xSet::eSet<int> s_mediaDisabled("s_mediaDisabled", 0);

namespace {

// The music manager, made on demand.
eGlobalModule::eRegistrator musicManager(
    "mod", &xMusic::eManager::static_id, []() -> eGlobalModule* { return new xMusic::eManager; }, {1, 0});
// The audio comes up and goes down with the shell's modules.
eGlobalModule::eRegistrator audioStart("app", &StartAudio, &StopAudio, 0);

}  // namespace

xSet::eSet<int> snd_readChunkSizeKb("snd_readChunkSizeKb", 128);
xSet::eSet<float> snd_rolloff("snd_rolloff", 5.0f);
xSet::eSet<bool> snd_useMaxDistance("snd_useMaxDistance", false);
xSet::eSet<float> snd_cutoffPart("snd_cutoffPart", 0.5f);
xSet::eSet<float> snd_keepTime("snd_keepTime", 200.0f);
xSet::eSet<int> snd_antiReverbThreshold("snd_antiReverbThreshold", 100);
xSet::eSet<bool> snd_disable("snd_disable", false);

int g_soundUpdateFreq = 3;

const char* const sound_root = "/sound/";

namespace xMusic {

namespace {

// The music's named flags; a scene's pieces carry "scene".
const eInfo::eFlags::eId2 sceneFlag("scene");

}  // namespace

}  // namespace xMusic

namespace {

eProviderDummy dummyProvider;
eProvider* currentProvider = &dummyProvider;
std::vector<eProvider::eSampleHandle> voicePool;

}  // namespace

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
