// The scene's sound front, and the front in force.
#include "audio/provider.h"
#include "game/sound/internal/sound_front.h"
#include "game/sound/internal/sound_front_slot.h"
#include "game/sound/sound_instant_sounds.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_sound.h"
#include "scene/scene/scene_state.h"

namespace Game::Sound {
namespace {

// Carries the sound layer's requests to the scene's sound functions and the audio provider. The
// one SceneFront instance is handed to the slot, and callers reach a front through CurrentFront,
// while SetFront puts another in its place. SceneFront keeps no state of its own, so its answers
// reflect the scene at the moment of the call.
class SceneFront final : public SoundFront {
public:
    bool Ready() override { return xScene::state.Ready(); }
    xAudio::xSound::eHandle Start(const string& name, bool looped) override
    {
        return xScene::xSound::Start(name, looped);
    }
    xAudio::xSound::eHandle Start(const string& name, const Vec3& position, bool looped) override
    {
        return xScene::xSound::Start(name, position, looped, nullptr, nullptr);
    }
    void Stop(xAudio::xSound::eHandle handle, bool free) override { xScene::xSound::Stop(handle, free); }
    bool IsPlaying(xAudio::xSound::eHandle handle) override { return xScene::xSound::IsPlaying(handle); }
    void UpdatePosition(xAudio::xSound::eHandle handle, const Vec3& position) override
    {
        xScene::xSound::UpdatePosition(handle, position);
    }
    bool CanPlay2D() override
    {
        xAudio::eProvider& provider = xAudio::Provider();
        // Probes by taking a sample and giving it straight back; without the release each
        // successful test would keep one occupied. The answer holds only for the moment.
        const xAudio::eProvider::eSampleHandle sample = provider.AllocSample();
        if (!sample)
            return false;
        provider.ReleaseSample(sample);
        return true;
    }
    bool HasSoundExtender() override
    {
        return xScene::eScene::the != nullptr && xScene::eScene::the->Extenders().E_Get("sound") != nullptr;
    }
    void SetVolume(const eTag& channel, float volume) override { xScene::xSound::SetVolume(channel, volume); }
    InstantSoundList* Instant() override
    {
        // The list belongs to the listener, so the pointer is not the caller's to delete, and it
        // is null without a listener.
        SceneValidListenerInstantSnd* sounds = SceneValidListenerInstantSnd::Get();
        return sounds ? &sounds->List() : nullptr;
    }
};

SceneFront sceneFront;
// Declared after sceneFront, which it refers to, so that the front is constructed first and
// destroyed last.
FrontSlot<SoundFront> slot(sceneFront);

}  // namespace

SoundFront& CurrentFront() { return slot.Current(); }

SoundFront* SetFront(SoundFront* front) { return slot.Set(front); }

}  // namespace Game::Sound
