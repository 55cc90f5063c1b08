#pragma once
// The unit spawner type: units leaving a lair's door, with a name, a tag, a
// kingdom, a level and the first order the default AI task gives them.
//
//     Game::SpawnerTypeUnit goblins;
//     goblins.raw = xEntity::xRaw::eId("goblin");
//     goblins.SetTask(1);                              // "attack"
//     xEntity::eEntity* unit = goblins.SpawnAtDoor(lair);
#include <cstdint>
#include <memory>

#include "game/game_api.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/spawn/spawn_type.h"
#include "game/spawn/spawn_type_mixins.h"

namespace Game {

class DefaultAITask;

class GAME_API SpawnerTypeUnit : public SpawnTypeImp,
                                 public NamedEntitySpawn,
                                 public TaggedEntitySpawn,
                                 public NationalitySelectedSpawn {
public:
    SpawnerTypeUnit();
    ~SpawnerTypeUnit() override;

    // The prerequisites', "name", "tag", "raw", "Nationality", "level", the
    // level "AI task" ("task" and the task's own), "postspawn" (and, while
    // loading or storing, "postspawn_i").
    void HandleProperties() override;
    // A unit of the selected kingdom at the position, named, tagged, of the
    // level, facing away from the owner, with its first order; null when no
    // kingdom fits, the spawn failed or the name is taken.
    xEntity::eEntity* Spawn(xEntity::eEntity* owner, const Vec3& position) override;
    // Spawn at the owner's door point (the owner's position without one,
    // after the console line).
    xEntity::eEntity* SpawnAtDoor(xEntity::eEntity* owner) override;
    // A lair executor.
    std::unique_ptr<SpawnProgramExecutor> CreateExecutor(const eTag& programId, xEntity::eEntity* owner,
                                                         SpawnProgramCollectionBase* collection) override;
    // With post-spawn set, n units at the owner's position.
    void PostSpawnAll(xEntity::eEntity* owner, int n) override;
    bool HasPostSpawn() const override { return postSpawn; }
    bool CanSpawn(const xEntity::eEntity* owner) const override { return prerequisites.CheckAll(owner); }

    // The task object made for the type (none when the type has no
    // registration); an object of that type already held is kept.
    void SetTask(int32_t type);
    DefaultAITask* Task() const { return task_.get(); }

    int32_t level = 0;
    int32_t taskType = 0;
    SpawnProgramPrerequsityCollection prerequisites;
    bool postSpawn = true;

private:
    std::unique_ptr<DefaultAITask> task_;
};

}  // namespace Game
