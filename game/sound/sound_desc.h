#pragma once
// A sound descriptor: one sound, named directly or through a template of
// variants of the global sound descriptions, looped or not, positional (3D)
// or ambient, and the handle of the sound it last started for itself.
// Stored as the block "desc" holding "template" or "param".
//
//     Game::Sound::SoundDesc door(globalSounds);
//     door.param.name = "environment/door"; door.param.posi = true;
//     door.Play(false, position);          // the descriptor owns the sound
//     door.Play(true, position);           // a one-shot the scene frees
//     door.Stop();
#include "audio/sound_handle.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec3.h"

namespace DXML {
class Node;
}

namespace Game::Sound {

class GlobalSoundDesc;

struct GAME_API SoundDescParam : Utility::ISDLSerialized {
    string name;
    bool looped = false;
    // Positional at a point; false is an ambient sound.
    bool posi = false;
    // Of the sound started through this record; never stored.
    xAudio::xSound::eHandle hnd;

    // "name" (written when not empty), "looped" and "posi" (written when
    // true, read as true when present); "hnd" and other items skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // The attributes of a variant: "name" (required: the reader's
    // missing-value error), "looped" and "posi" when present.
    void LoadXML(const DXML::Node& node);
};

class GAME_API SoundDesc : public Utility::ISDLSerialized {
public:
    explicit SoundDesc(GlobalSoundDesc* global) : global(global) {}
    // Every field, the handle included: for containers that move descriptors.
    SoundDesc(const SoundDesc& other) = default;
    // Every field but the handle, which becomes -1; the sound the target
    // owned plays on.
    SoundDesc& operator=(const SoundDesc& other);
    // A sound still playing while the scene is ready goes to the scene's
    // instant sounds, which let it end.
    ~SoundDesc() override;

    // Starts the sound: a fresh variant of the template first (none: the
    // name is cleared and nothing plays). An instant play never loops and
    // hands its sound to the scene's instant sounds, keeping the handle.
    // An ambient sound starts only when a sample is free.
    void Play(bool instant, const Vec3& position);
    // Stops and frees the sound when the scene is ready; the handle
    // becomes -1 in any case.
    void Stop();
    bool IsPlaying() const;
    // Moves a positional sound.
    void UpdatePosition(const Vec3& position);
    // Appends "[template]name [looped 3D active]" when the name or the
    // template is set.
    void Dump(string& out) const;
    // "template name" and "name" (choices: the templates and the ".wav"
    // files of "environment"), "looped" and "ambient" (not positional) in
    // the current reflection request; true when any changed.
    bool Serve();
    // Whether the audio provider has a sample free for an ambient sound.
    static bool CanPlay2D();

    // The items of a "desc" block: "template" or "param", others ignored.
    void Load(xIo::xSdl::eReader& reader) override;
    // The block "desc" with "template" when set, otherwise "param".
    void Store(xIo::xSdl::eWriter& writer) const override;

    SoundDescParam param;
    string templateName;
    GlobalSoundDesc* global = nullptr;
};

}  // namespace Game::Sound
