#pragma once
// What one idle lair spawner does at a quant pass's start, in one place so
// that the pass's loop takes it whole: the checks its quant would make, then
// its executor's time counted (internal/spawn_idle_spawners.h). Included only
// where it runs: the pass, and the lair executor's own quant.
#include <cstdint>

#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/spawn/internal/spawn_idle_spawners.h"
#include "game/spawn/spawn_lair_executor.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"

namespace Game {

inline bool LairSpawnProgramExecutor::QuantCounting(xEntity::eEntity* owner, float delta, uint64_t stamp)
{
    if (!owner)
        return true;
    if (const Death* death = death_.Get(owner, stamp); death && !death->IsAlive())
        return true;
    const SpawnProgram* program = program_.Get();
    if (!program)
        return true;
    const float elapsed = elapsed_ + delta;
    if (elapsed >= program->spawnTime || (program->firstWave && firstExecute_))
        return false;
    elapsed_ = elapsed;
    return true;
}

inline void SpawnerExtender::Fetch(const Internal::IdleSpawners::Entry& entry)
{
    // It reaches past its first line.
    __builtin_prefetch(entry.lone);
    __builtin_prefetch(reinterpret_cast<const char*>(entry.lone) + 64);
}

inline bool SpawnerExtender::CountIdle(Internal::IdleSpawners::Entry& entry,
                                       const Internal::IdleSpawners::PassState& pass)
{
    // Whatever would make the pass reach it otherwise, or not at all, wakes
    // it: the pass then does what it does. (Its own quant entry it never
    // disables; its lists, and whether its owner is quanted, change only
    // through what wakes it.)
    xEntity::eEntity* owner = entry.owner;
    const xScene::eScene* scene = pass.scene;
    if (!scene || scene != entry.scene)
        return false;
    // What Quant does, up to the executor's time: a wave due or a program
    // lost wakes it.
    if (!pass.gameMode)
        return true;
    if (pass.stamp != entry.stamp) [[unlikely]] {
        if (entry.spawner->Owner() != owner)
            return false;
        entry.building = entry.spawner->building_.Get(owner, pass.stamp);
        entry.stamp = pass.stamp;
    }
    if (const Building* building = entry.building;
        building && !building->toBuildPieces.empty() && building->CurrentUpgrade() < 1)
        return true;
    LairSpawnProgramExecutor* lone = entry.lone;
    // A global one is not asked for its program, as in Quant.
    if (entry.mission) {
        const SpawnProgram* program = lone->Program();
        if (!program || !(program->id == lone->ProgramId()))
            return false;
    }
    return lone->QuantCounting(owner, pass.delta, pass.stamp);
}

}  // namespace Game
