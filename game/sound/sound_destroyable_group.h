#pragma once
// The destroyable-building sound group: one descriptor for each of eight
// building events. The three damage states (75 %, 50 % and 25 % of the
// building's life) sound one at a time; the building's destruction silences
// every other sound first.
//
//     Game::Sound::DestroyableBGroup group(&g_sceneSoundsMuted);
//     group.Reset(global);
//     group.SetEntity(building);
//     group.Play(Game::Sound::kBuilding50Live, false);   // the 75 % sound stops
#include <array>

#include "game/sound/sound_desc.h"
#include "game/sound/sound_group.h"

namespace Game::Sound {

class GAME_API DestroyableBGroup final : public SoundGroup {
public:
    struct Entry {
        int event = -1;
        SoundDesc desc{nullptr};
    };
    static constexpr size_t kEntries = 8;

    explicit DestroyableBGroup(const uint8_t* silenced);
    // Every sound stops.
    ~DestroyableBGroup() override;

    // Items named by an event's text, each holding the event's descriptor;
    // an item whose event has no entry is skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    // Never stored: the group comes from the entity's definition.
    void Store(xIo::xSdl::eWriter&) const override {}
    // The entries of 6, 7, 9, 10, 12, 16, 15 and 14, in that order.
    void Reset(GlobalSoundDesc* global) override;
    // Nothing while silenced, detached or for an event without entry. The
    // destruction stops the others first; an instant play always sounds;
    // an entry that plays is left; a damage state stops the others.
    void Play(int event, bool instant) override;
    // Play finds the entry itself.
    void PlayHandled(int event, bool instant) override { Play(event, instant); }
    // The event's sound unless silenced; 7 and the damage states also stop
    // the damage states, silenced or not.
    void Stop(int event) override;
    void UpdatePosition() override;
    // On the first attachment the sound that plays restarts at the entity.
    void SetEntity(xEntity::eEntity* owner) override;
    bool Handles(int event) const override { return Find(event) != nullptr; }
    void Dump(string& out) const override;
    bool Serve() override;
    // Entry by entry, the source's descriptors.
    void CopyFrom(const SoundGroup& source) override;
    bool IsStored(const eResource*) const override { return false; }

    const Entry* Find(int event) const;
    Entry* Find(int event);

    // Held in the group: an event's sound is one step from it.
    std::array<Entry, kEntries> entries;

private:
    void StopAll();
    void StopDamageStates();
    // The first entry whose sound plays, or null.
    Entry* Playing();
};

}  // namespace Game::Sound
