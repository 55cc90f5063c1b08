// The lairs' spawner extenders in the scene's quant, alone.
//
// Lairs: one Quant of 200 lairs in game mode, each with a spawner extender
// running one lair executor whose wave is not yet due (the program's spawn
// time is far off; the lairs have no death extender, so that only the
// spawner extender takes the quant), beside the scene quant's hand-written
// floor (scene_quant_floor.h) at the same handler count, one per lair,
// whose handler adds the quant's time and compares it with a spawn time.
// "allocs" (heap allocations per quant) is 0.
//
// Dispatch: the same 200 entities, each with one extender whose quant only
// counts, beside the same floor: what the scene's dispatch alone costs at
// this count.
//
// The lairs together with the houses are in game_spawn.cpp.
#include <benchmark/benchmark.h>

#include "game_spawn_world.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity_notify_codes.h"

namespace {

using xSpawnBench::SpawnFloor;
using xSpawnBench::SpawnWorld;

constexpr int kLairs = 200;

// A handler of the spawner extender's size that only counts its quants.
class CountingHandler : public xEntity::eExtender {
public:
    const char* Name() const override { return "bench_lair_counter"; }
    void OnNotify(xEntity::eNotify&) override
    {
        if (Notify<xEntity::NC_Quant>())
            ++count;
    }
    long count = 0;
    char pad[sizeof(Game::SpawnerExtender) > sizeof(xEntity::eExtender) + sizeof(long)
                 ? sizeof(Game::SpawnerExtender) - sizeof(xEntity::eExtender) - sizeof(long)
                 : 1] = {};
};

class CountedEntity : public xEntity::eEntity {
public:
    CountedEntity() { ExtenderAdd(new CountingHandler); }
};

struct Counted : GameModeScene {
    Counted() : GameModeScene(xSpawnBench::kStepMs)
    {
        for (int i = 0; i < kLairs; ++i) {
            auto* entity = new CountedEntity;
            scene.RegisterEntity(entity, true);
            entity->Spawn();
        }
    }
};

void BM_GameSpawn_LairDispatch(benchmark::State& state)
{
    Counted counted;
    counted.Quant();
    counted.Quant();
    const SpawnFloor<xSpawnBench::kLairSize> floor(0, kLairs);
    xBench::QuantBesideFloor(state, counted, floor, kLairs, "lair");
}
BENCHMARK(BM_GameSpawn_LairDispatch)->Unit(benchmark::kMicrosecond);

void BM_GameSpawn_Lairs(benchmark::State& state)
{
    SpawnWorld world;
    for (int i = 0; i < kLairs; ++i)
        world.Lair();
    world.Quant();
    world.Quant();
    const SpawnFloor<xSpawnBench::kLairSize> floor(0, kLairs);
    xBench::QuantBesideFloor(state, world, floor, kLairs, "lair");
}
BENCHMARK(BM_GameSpawn_Lairs)->Unit(benchmark::kMicrosecond);

}  // namespace
