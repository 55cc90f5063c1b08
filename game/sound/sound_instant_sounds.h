#pragma once
// The scene's holder of one-shot sounds, the scene extender
// "sound_scene_valid_listener_instant_snd": sounds that nobody stops are
// handed to it, and it frees each once it has finished, checking every
// 566 ms of the quant clock; when the scene ends (13058) it stops them all.
//
//     if (auto* instant = Game::Sound::SceneValidListenerInstantSnd::Get()) instant->List().Add(handle);
#include <cstdint>
#include <vector>

#include "audio/sound_handle.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game::Sound {

class SoundFront;

// The held handles and the purge's clock.
class GAME_API InstantSoundList {
public:
    // 1.7 s over three, truncated.
    static constexpr uint32_t kPurgePeriod = 566;
    static constexpr size_t kReserved = 150;

    InstantSoundList() { handles_.reserve(kReserved); }
    // Holds the handle until its sound has finished.
    void Add(xAudio::xSound::eHandle handle) { handles_.push_back(handle); }
    // At or past the next purge time: the next one is now + 566 ms, and each
    // handle whose sound no longer plays is stopped, freed and dropped, the
    // rest keeping their order. Before it, nothing.
    void Purge(uint32_t now, SoundFront& front);
    // Stops and frees every sound held.
    void StopAll(SoundFront& front);
    const std::vector<xAudio::xSound::eHandle>& Handles() const { return handles_; }

private:
    std::vector<xAudio::xSound::eHandle> handles_;
    uint32_t nextPurge_ = 0;
};

class GAME_API SceneValidListenerInstantSnd : public xScene::eExtender {
public:
    static constexpr uint32_t kSceneDestroyed = 13058;

    // Hears 13058.
    void Init() override;
    // The quant group after the entities' quanta.
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    // Purge on the quant clock through the front in force.
    void Quant() override;
    // 13058: every sound stopped and freed.
    void HandleEvent(eEvent& event) override;
    // Every sound stopped and freed.
    void Destroy() override;

    InstantSoundList& List() { return list_; }

    SCENE_EXTENDER_KIND(SceneValidListenerInstantSnd);

private:
    InstantSoundList list_;
};

}  // namespace Game::Sound
