#pragma once
// The sound extender of an entity ("sound"): it owns the entity's sound
// group, attaches it when the entity spawns, quants it while it needs
// quants, moves its sounds with the entity and plays the global template
// an animation event names ("<name>_snd"). Stored as the group's block;
// an entity whose raw id has an effect template gets one made for it.
//
//     {sound {"generic" {desc {template "mill"}} {timer {range 3} {rand 2}}}}
//     if (auto* sound = Game::Extender<Game::Sound::eSound>(mill))
//         sound->PlayEvent(Game::Sound::kBuildingPeopleAmbient, false);
#include <memory>

#include "game/game_api.h"
#include "game/sound/sound_group.h"
#include "scene/entity/entity_extender.h"

namespace Game::Sound {

class GAME_API eSound : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    // Stored only with a group.
    uint32_t Options() const override { return group ? 0u : uint32_t(eO_NotStored); }
    const char* Name() const override { return "sound"; }
    const char* FullName() const override { return "sound"; }
    // NC_SetupRaw, NC_Rix, NC_Quant, NC_Spawn, NC_Placement and the
    // animation event, in that order.
    void OnNotify(xEntity::eNotify& notify) override;
    // The group's parameters; a change re-evaluates the quant use.
    void RIX_Handle() override;

    // The group's block (LoadGroup).
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // A group of the source's kind with the source group's settings.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eSound; }

    // The group's Play, when it handles the kind.
    void PlayEvent(const int& kind, bool instant);
    // The group's Stop, when it handles the kind.
    void StopEvent(const int& kind);
    // A group of the named kind (no match: generic), attached and quanted
    // as it needs.
    void SetGroupKind(const string& name);
    // Quants the extender exactly while the group needs them.
    void RefreshQuantUse();
    // A generic group of the raw id's effect template, when it has one.
    void SetupFromRaw();
    // Gives the group its entity.
    void AttachGroup();

    std::unique_ptr<SoundGroup> group;
};

// The global descriptions' effect template of the entity's raw id: true
// and its name, or false.
GAME_API bool FindRawSoundTemplate(const xEntity::eEntity* entity, string& name);
// Whether the entity's raw id has an effect template: the auto-creation
// test of "sound".
GAME_API bool HasRawSoundTemplate(const xEntity::eEntity* entity);

}  // namespace Game::Sound
