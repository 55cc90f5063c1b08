// The sound manager's life: audio start and stop, pause, and the release of
// everything it holds.
#include "audio/internal/audio_settings.h"
#include "audio/sound_manager.h"
#include "audio/sound_max_buffers.h"

namespace xAudio::xSound {

namespace {

constexpr uint32_t audioStartedEvent = 10016;
constexpr uint32_t audioStoppingEvent = 10017;
constexpr uint32_t volumesChangedEvent = 10020;

}  // namespace

eManager::eManager()
{
    SetHandler(audioStartedEvent);
    SetHandler(audioStoppingEvent);
    SetHandler(volumesChangedEvent);
}

eManager::~eManager()
{
    // Every record lets go of its sound file and voice, and the cache of
    // its templates.
    for (eSample& sample : samples_)
        Free(sample);
    ClearCache();
}

void eManager::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case audioStartedEvent:
        Init();
        break;
    case audioStoppingEvent:
        Done();
        break;
    case volumesChangedEvent:
        UpdateVolume();
        break;
    default:
        break;
    }
}

// Also serves a restart after Done: the templates kept in the cache are reloaded, and the listener
// and the volumes, which may have changed meanwhile, are applied again.
void eManager::Init()
{
    if (snd_disable)
        return;
    eBuffer::maxBuffers = MaxBuffersOption();
    eProvider& provider = Provider();
    provider.SetDistanceFactor(1.0f);
    provider.SetRolloffFactor(snd_rolloff);
    FillVoicePool();
    ReloadCache(false);
    OnListenerChanged();
    UpdateVolume();
}

// Samples let go of their mixing before the voice pool is released and the file data unloaded. The
// records and templates themselves stay, so that Init can bring them back.
void eManager::Done()
{
    DeallocateHandles();
    ReleaseVoicePool();
    ReloadCache(true);
}

void eManager::DeallocateHandles()
{
    for (eSample& sample : samples_)
        sample.UnprepareMixing();
}

void eManager::ReloadCache(bool unload)
{
    for (auto& [name, buffer] : cache_) {
        // Null templates mark files that failed to load; they stay null over an audio restart.
        if (!buffer || !buffer->file)
            continue;
        if (unload)
            buffer->Unload();
        else
            buffer->Reload();
    }
}

void eManager::ClearCache()
{
    for (auto& [name, buffer] : cache_)
        if (buffer)
            buffer->Clear();
    cache_.clear();
}

// Users go before what they point to: samples refer to templates and to folder entries, so they
// are freed before the cache and the folders.
void eManager::Destroy()
{
    Done();
    for (eSample& sample : samples_)
        Free(sample);
    samples_.clear();
    freeSlots_.clear();
    ClearCache();
    folders_.clear();
    loudness_.clear();
    // This is an index into loudness_; left as it was, Loudness would read from the emptied list.
    defaultLoudness_ = -1;
    channels_.clear();
}

void eManager::Pause(bool pause)
{
    paused_ = pause;
    eProvider& provider = Provider();
    for (eSample& sample : samples_) {
        if (pause) {
            // Only playing sounds are marked, so resuming leaves alone those that were merely
            // waiting.
            if (sample.playing) {
                StopSample(sample);
                sample.state |= eSample::SF_PAUSED;
            }
            continue;
        }
        if (!sample.Paused())
            continue;
        sample.state &= ~eSample::SF_PAUSED;
        // A one-shot is not restarted: without SF_PAUSED, nothing keeps Quant from freeing it once
        // it has stopped, unless it is pending.
        if (!sample.Looped() || sample.playing)
            continue;
        sample.PrepareMixing();
        sample.playing = true;
        // Without a voice the sound still counts as playing until the next Quant clears that; a
        // looped positional one then competes for a voice again.
        if (sample.sample == 0)
            continue;
        if (sample.positionPending)
            provider.SetSample3DPosition(sample.sample, sample.position);
        sample.positionPending = false;
        provider.SetSampleLoop(sample.sample, true);
        provider.StartSample(sample.sample);
    }
}

}  // namespace xAudio::xSound
