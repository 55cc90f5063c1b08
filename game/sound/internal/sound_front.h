#pragma once
// The road by which the game's sound reaches the scene: whether the scene
// is ready, the scene's sound functions, the sample check of ambient
// sounds and the scene's instant-sound holder. The default front is the
// scene's own; tests put a recording front in its place.
//
//     Game::Sound::SoundFront& front = Game::Sound::CurrentFront();
//     if (front.Ready()) handle = front.Start(name, position, looped);
#include "audio/sound_handle.h"
#include "base/string.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"

namespace Game::Sound {

class InstantSoundList;

class GAME_API SoundFront {
public:
    virtual ~SoundFront() = default;
    // Whether the scene is ready.
    virtual bool Ready() = 0;
    // An ambient sound.
    virtual xAudio::xSound::eHandle Start(const string& name, bool looped) = 0;
    // A positioned sound with no source entity.
    virtual xAudio::xSound::eHandle Start(const string& name, const Vec3& position, bool looped) = 0;
    virtual void Stop(xAudio::xSound::eHandle handle, bool free) = 0;
    virtual bool IsPlaying(xAudio::xSound::eHandle handle) = 0;
    virtual void UpdatePosition(xAudio::xSound::eHandle handle, const Vec3& position) = 0;
    // Whether the audio provider has a free sample for an ambient sound.
    virtual bool CanPlay2D() = 0;
    // Whether a scene exists that has its sound extender.
    virtual bool HasSoundExtender() = 0;
    // The scene's volume of one sound channel.
    virtual void SetVolume(const eTag& channel, float volume) = 0;
    // The scene's holder of one-shot sounds, made on first use; null
    // without a scene.
    virtual InstantSoundList* Instant() = 0;
};

// The front in force: the scene's unless a test set another.
GAME_API SoundFront& CurrentFront();
// Puts the front in force (null for the scene's); the previous one, or null.
GAME_API SoundFront* SetFront(SoundFront* front);

}  // namespace Game::Sound
