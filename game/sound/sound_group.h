#pragma once
// A sound group: the sound behaviour of one entity. It owns the entity's
// sound descriptors, answers the sound events it handles, keeps its
// positioned sounds on the entity and restarts looped sounds that stopped.
// Groups are made by kind and stored as one block that starts with the
// kind's text ("generic").
//
//     std::unique_ptr<Game::Sound::SoundGroup> group;
//     Game::Sound::CreateGroup(Game::Sound::kGroupGeneric, &g_sceneSoundsMuted, global, group);
//     group->SetEntity(unit);                 // an untimed group sounds once here
//     if (group->NeedsQuant()) group->Quant();
//     Game::Sound::StoreGroup(group.get(), writer, nullptr);
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec3.h"

namespace xEntity {
class eEntity;
}
class eResource;

namespace Game::Sound {

class GlobalSoundDesc;

class GAME_API SoundGroup : public Utility::ISDLSerialized {
public:
    SoundGroup(int kind, const uint8_t* silenced) : silenced(silenced), kind(kind) {}
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    // Fresh descriptors bound to the global descriptions, settings at rest.
    virtual void Reset(GlobalSoundDesc* global) = 0;
    // Starts the sound of the event at the entity.
    virtual void Play(int event, bool instant) = 0;
    // Plays the event when the group answers it (Handles), else nothing.
    virtual void PlayHandled(int event, bool instant)
    {
        if (Handles(event))
            Play(event, instant);
    }
    // Stops the sound of the event.
    virtual void Stop(int event) = 0;
    // Moves the positioned sounds to the entity.
    virtual void UpdatePosition() = 0;
    // Attaches the group to its entity (null: detached).
    virtual void SetEntity(xEntity::eEntity* owner) { entity = owner; }
    // Whether the group answers the event.
    virtual bool Handles(int event) const = 0;
    // Appends what the group holds and plays; nothing while silenced.
    virtual void Dump(string& out) const = 0;
    // Serves the current reflection request; true when it changed anything.
    virtual bool Serve() = 0;
    // Takes the source's settings (a group of the same kind).
    virtual void CopyFrom(const SoundGroup& source) = 0;
    // Whether the owner must call Quant.
    virtual bool NeedsQuant() const { return false; }
    virtual void Quant() {}
    // Whether StoreGroup writes the group.
    virtual bool IsStored(const eResource* base) const { return true; }

    // Whether the scene's sounds are muted.
    bool Silenced() const { return silenced && *silenced; }
    // The entity's position; the origin while detached.
    Vec3 Where() const;

    xEntity::eEntity* entity = nullptr;
    // The scene-sound mute flag; not owned.
    const uint8_t* silenced;
    int kind;
};

// Keeps a group of the kind in the slot; otherwise the slot's group is
// deleted and a new one of the kind, reset, takes its place (none for a
// kind without groups).
GAME_API void CreateGroup(int kind, const uint8_t* silenced, GlobalSoundDesc* global,
                          std::unique_ptr<SoundGroup>& slot);
// A group of the source's kind in the slot, with the source's settings;
// nothing for a null source.
GAME_API void CloneGroup(const SoundGroup* source, const uint8_t* silenced, GlobalSoundDesc* global,
                         std::unique_ptr<SoundGroup>& slot);
// The group's block: its kind's text, then its items; nothing for a null
// group or one that is not stored.
GAME_API void StoreGroup(const SoundGroup* group, xIo::xSdl::eWriter& writer, const eResource* base);
// Reads the first item of the block the reader stands in: its name is the
// kind's text (no match: generic); a kind without groups leaves the slot
// empty and its block is skipped.
GAME_API void LoadGroup(xIo::xSdl::eReader& reader, const uint8_t* silenced, GlobalSoundDesc* global,
                        std::unique_ptr<SoundGroup>& slot);

}  // namespace Game::Sound
