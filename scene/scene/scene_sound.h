#pragma once
// The scene's sounds: the audio library's sound manager as the scene
// extender "sound", which lives and dies with the scene, pauses every sound
// while the application is inactive, hears the user's units when the fog of
// war is on, and lets sounds emit signals; and the free functions through
// which the rest of the system starts and steers sounds.
//
//     xAudio::xSound::eHandle h = xScene::xSound::Start("units/horse", position, true, rider, nullptr);
//     xScene::xSound::UpdatePosition(h, rider->Position());
//     xScene::xSound::Stop(h, true);
#include <vector>

#include "audio/sound_manager.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene/scene_signal.h"

namespace xEntity {
class eEntity;
}

namespace xScene::xSound {

using xAudio::xSound::eHandle;

// A sound folder's description with the signal its sounds emit: keys
// "signal" (a name, then the radius) and "signalperiod" (seconds between
// the signals of a looping sound).
class SCENE_API eFolderInfoEx : public xAudio::xSound::eFolderInfo {
public:
    void MakeInstance(const eResource* source, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override;

    xSignal::eTemplate signal;
    float signalPeriod = -1;
};

class SCENE_API eManager : public xAudio::xSound::eManager, public xScene::eExtender {
public:
    // The activity events: 19 and 18 each carry whether their side is
    // active; 10021 a pause the game asks for.
    static constexpr uint32_t kActivityA = 19;
    static constexpr uint32_t kActivityB = 18;
    static constexpr uint32_t kGamePause = 10021;

    eManager();
    ~eManager() override;

    // The activity handlers, "sound.set", then the audio start.
    void Init() override;
    // The repeating signals that are due, then the audio manager's quant.
    void Quant() override;
    eQuantInfo QuantInfo() const override;
    // The time that passes while the scene's quant stands still (a paused
    // game): the audio manager's quant alone, so that what plays goes on
    // and no repeating signal comes due.
    virtual void Update(int milliseconds);
    // The audio manager's release, and the repeating signals.
    void Destroy() override;
    void HandleEvent(eEvent& event) override;
    // Each item of a scene file's "sound" block goes to the settings.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // Allocates the sound and spawns its folder's signal; a looping sound
    // with a signal period repeats it.
    eHandle Start(const string& name, unsigned long flags, const Vec3& position, const xEntity::eEntity* source,
                  void* data);
    // Forgets the repeating signal, then stops (or frees) the sound.
    void Stop(eHandle handle, bool free);

    bool Active() const { return activeA_ && activeB_; }

    SCENE_EXTENDER_KIND(eManager);

protected:
    xAudio::xSound::eFolderInfo* CreateFolderInfo() const override;

private:
    struct eRepeating {
        eHandle handle;
        const xEntity::eEntity* source;
        uint32_t next;
    };

    // The folder description of the handle's sample, or null.
    const eFolderInfoEx* InfoOf(eHandle handle);
    void OnActivity(bool* flag, bool value);
    void OnGamePause(bool pause);

    std::vector<eRepeating> repeating_;
    bool activeA_ = false;
    bool activeB_ = false;
    bool firstActivity_ = true;
};

// An ambient sound (flags 5, 7 when looped).
SCENE_API eHandle Start(const string& name, bool looped);
// A positioned sound (flags 1, 3 when looped) whose signal names the source.
SCENE_API eHandle Start(const string& name, const Vec3& position, bool looped, const xEntity::eEntity* source,
                        void* data);
SCENE_API void Stop(eHandle handle, bool free);
SCENE_API bool IsPlaying(eHandle handle);
SCENE_API void UpdatePosition(eHandle handle, const Vec3& position);
SCENE_API void Preload(const string& name);
SCENE_API void Listener(const xAudio::xSound::eListener& listener);
SCENE_API void SetVolume(const eTag& channel, float volume);
SCENE_API void UpdateVolume();
// The audio provider's adapter, or the text of "options/audio/adapter_failed".
SCENE_API string AdapterDesc();

// The share of a sound's loudness the user hears: with the fog of war on,
// by the distance to the nearest of the user's actors (1 within the near
// distance, falling to 0 at the far one).
SCENE_API float Audibility(const Vec3& position, float nearDistance, float farDistance);

}  // namespace xScene::xSound

namespace xScene {

// The scene's music: stored with the scene, stopped with it.
class SCENE_API eMusic : public eExtender {
public:
    ~eMusic() override;
    void Destroy() override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;

    SCENE_EXTENDER_KIND(eMusic);
};

}  // namespace xScene
