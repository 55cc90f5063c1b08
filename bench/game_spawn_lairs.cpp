// The lairs' spawner extenders in the scene's quant, alone.
//
// Lairs: one Quant of 200 lairs in game mode, each with a spawner extender
// running one lair executor whose wave is not yet due (the program's spawn
// time is far off; the lairs have no death extender, so that only the
// spawner extender takes the quant), beside the scene quant's hand-written
// floor (scene_quant_floor.h) at the same handler count, one per lair,
// whose handler adds the quant's time and compares it with a spawn time.
// The spawning target holds for the lairs alone as it does for the houses
// and lairs together (game_spawn.cpp): "ratio" (ours / floor) at most 1.5;
// "allocs" (heap allocations per quant) 0.
//
// Dispatch: the same 200 entities, each with one extender whose quant only
// counts, beside the same floor: what the scene's dispatch alone costs at
// this count.
//
// The lairs together with the houses are in game_spawn.cpp.
#include <benchmark/benchmark.h>

#include "game_spawn_world.h"
#include "quant_beside_floor.h"

namespace {

using xSpawnBench::SpawnFloor;
using xSpawnBench::SpawnWorld;

constexpr int kLairs = 200;

void BM_GameSpawn_LairDispatch(benchmark::State& state)
{
    xSpawnBench::CountedWorld counted(0, kLairs);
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
