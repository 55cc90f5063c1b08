// The entity spawners and the lairs in the scene's quant, and a wave
// through the door.
//
// Quant: one Quant of 500 houses and 200 lairs together in game mode. Each
// house has an entity spawner whose crowd timer is armed and whose schedule
// holds three spawns, none due (a wave is on its way); the spawner looks up
// its owner's death and health, tests its timer and walks its schedule.
// Each lair has a spawner extender running one lair executor of "wolves",
// whose wave is not yet due (the program's spawn time is far off): it
// counts the quant's time and compares it with the spawn time. Only the
// spawners take the quant. Beside it runs the scene quant's hand-written
// floor (scene_quant_floor.h) at the same handler count, 700, one per
// entity, each doing what its entity's idle quant does: a house's handler
// tests a timer and three deadlines against the clock, a lair's adds the
// quant's time and compares it with a spawn time. "ratio" (ours / floor,
// so also per entity) at most 1.5; "allocs" (heap allocations per quant) 0.
//
// Dispatch: as many entities, each with one extender (of the house's or the
// lair's size) whose quant only counts, beside the same floor: what the
// scene's dispatch alone costs at this count.
//
// Houses: the 500 houses alone beside their 500 floor handlers.
//
// Wave: a wave of 20 with no in-crowd delay, all 20 spawned through the
// door in one quant (placed, of the house's kingdom, told 74 and 75);
// "ns_per_spawn" reported. The spawned units are deleted between the timed
// quants.
//
// The lairs alone and the scene's dispatch alone are in game_spawn_lairs.cpp.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "game_spawn_world.h"
#include "quant_beside_floor.h"

namespace {

using xSpawnBench::SpawnFloor;
using xSpawnBench::SpawnWorld;

constexpr int kHouses = 500;
constexpr int kLairs = 200;
constexpr int kWave = 20;

void BM_GameSpawn_Quant(benchmark::State& state)
{
    SpawnWorld world;
    for (int i = 0; i < kHouses; ++i)
        world.WaitingHouse();
    for (int i = 0; i < kLairs; ++i)
        world.Lair();
    world.Quant();
    world.Quant();
    const SpawnFloor<xSpawnBench::kHandlerSize> floor(kHouses, kLairs);
    xBench::QuantBesideFloor(state, world, floor, kHouses + kLairs, "entity");
}
BENCHMARK(BM_GameSpawn_Quant)->Unit(benchmark::kMicrosecond);

void BM_GameSpawn_Dispatch(benchmark::State& state)
{
    xSpawnBench::CountedWorld counted(kHouses, kLairs);
    counted.Quant();
    counted.Quant();
    const SpawnFloor<xSpawnBench::kHandlerSize> floor(kHouses, kLairs);
    xBench::QuantBesideFloor(state, counted, floor, kHouses + kLairs, "entity");
}
BENCHMARK(BM_GameSpawn_Dispatch)->Unit(benchmark::kMicrosecond);

void BM_GameSpawn_Houses(benchmark::State& state)
{
    SpawnWorld world;
    for (int i = 0; i < kHouses; ++i)
        world.WaitingHouse();
    world.Quant();
    world.Quant();
    const SpawnFloor<xSpawnBench::kHouseSize> floor(kHouses, 0);
    xBench::QuantBesideFloor(state, world, floor, kHouses, "house");
}
BENCHMARK(BM_GameSpawn_Houses)->Unit(benchmark::kMicrosecond);

void BM_GameSpawn_Wave(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    SpawnWorld world;
    Game::EntitySpawner* spawner = world.House();
    spawner->SetCount(kWave, kWave);
    spawner->SetInCrowdPeriod(0.0f, 0.0f);
    spawner->crowdTimer.deadline = xSpawnBench::kNever;
    world.Quant();
    clock::duration spent{};
    size_t spawned = 0;
    for (auto _ : state) {
        spawner->SpawnWave();
        const auto t0 = clock::now();
        world.Quant();
        spent += clock::now() - t0;
        state.PauseTiming();
        const std::vector<xEntity::eEntity*> alive = spawner->Alive();
        spawned += alive.size();
        for (xEntity::eEntity* unit : alive)
            xEntity::Delete(unit, xEntity::DM_PLAIN);
        world.Quant();
        state.ResumeTiming();
    }
    state.counters["spawned_per_wave"] = double(spawned) / double(state.iterations());
    state.counters["ns_per_spawn"] = std::chrono::duration<double>(spent).count() / double(spawned) * 1e9;
}
BENCHMARK(BM_GameSpawn_Wave)->Unit(benchmark::kMicrosecond);

}  // namespace
