#pragma once
// The effect extender "fx": turns an entity into a visual effect. Its views
// (sprites, meshes, lights) hang on the skeleton's root bone and start in
// timed groups after the entity spawns; the effect plays an optional sound,
// keeps its sprites turned to the entity's heading, puts a fire out once it
// stands in water, and deletes the entity once its views have finished.
//
//     {entity {"fx" {sound "fx/boom"} {sprite ...}   // starts at spawn
//                 {delay 0.5} {sprite ...}           // 0.5 s later
//                 {delay 1 0.2} {light ...}}}        // 0.8 to 1.2 s after that
//     xEntity::eEntity* caster = xEntity::FXSpawner(effect);   // null once gone
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "loombase/random_parameter.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API eFxExtender : public eExtender {
public:
    // The bits of Flags().
    enum : uint8_t {
        F_ENDLESS = 1,      // never deleted by the effect
        F_FROM_EDITOR = 2,  // made by the effect editor: never deleted by the effect
        F_FIRE = 4,         // put out in water
        F_STARTED = 8,      // every delay group has started
        F_GROUND = 16,      // the block asked for the ground constraint
    };

    // A group of views started together: from its first view up to the
    // next group's first view (the last group: to the end of the root bone).
    struct eDelay {
        // The delay after the previous group, in seconds.
        eRandomParameter delay;
        // The delay this effect drew; the centre in a prototype.
        float drawn = 0;
        // The index of the group's first view among the root bone's views.
        uint16_t first = 0;
    };

    eFxExtender() = default;
    eFxExtender(const eFxExtender&) = delete;
    eFxExtender& operator=(const eFxExtender&) = delete;
    ~eFxExtender() override;

    const char* Name() const override { return "fx"; }
    int GetFastId() const override { return FastId(); }
    static int FastId();

    // NC_Spawn, NC_Quant, NC_GetPlacement, NC_Placement, NC_CreateInstance;
    // at owner set the constraint (none unless the block asked for ground).
    void OnNotify(eNotify& notify) override;
    // The block of the entity's description, read with "/texture/fx/" as
    // the default bitmap folder.
    void Load(xIo::xSdl::eReader& reader) override;
    eResource* NewObject(unsigned long key) const override { return new eFxExtender; }
    // Copies the sound, the flags, the next group and the groups; a group
    // with a spread draws its delay from the engine randomizer.
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    const std::vector<eDelay>& Delays() const { return delays_; }
    eEntity* Spawner() const;
    const string& Sound() const { return sound_; }
    uint32_t SpawnedAt() const { return spawnedAt_; }
    uint32_t EndsAt() const { return endsAt_; }
    uint16_t NextGroup() const { return nextGroup_; }
    uint8_t Flags() const { return flags_; }

    // Starts every group from the next one on whose summed delays have
    // passed since the spawn; past the last group the walk is not made again.
    void StartDueGroups();
    // Now plus the latest end of an animated sprite view of the root bone
    // that tells its owner of its end; now when there is none.
    void ComputeEnd();
    // No light view still lit and no view but sprites alive, on any bone.
    bool ViewsFinished() const;

private:
    // Starts the root bone's views from first up to (not including) last.
    void StartViews(size_t first, size_t last) const;
    void OnSpawn();
    void OnQuant();

    std::vector<eDelay> delays_;
    eSoftLink<eEntity> spawner_;
    string sound_;
    uint32_t spawnedAt_ = 0;
    uint32_t endsAt_ = 0;
    uint16_t nextGroup_ = 0;
    uint8_t flags_ = 0;
};

// The entity that made the effect; null for null, for an entity without an
// effect extender, and once the spawner is gone.
SCENE_API eEntity* FXSpawner(eEntity* entity);

}  // namespace xEntity
