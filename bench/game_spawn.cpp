// The entity spawners in the scene's quant, and a wave through the door.
//
// Quant: one Quant of 500 houses in game mode, each with an entity spawner
// whose crowd timer is armed and whose schedule holds three spawns, none
// due (a wave is on its way); the spawner looks up its owner's death and
// health, tests its timer and walks its schedule. Only the spawner takes
// the quant. Beside it runs the scene quant's hand-written floor
// (scene_quant_floor.h) at the same handler count, one per house, whose
// handler tests a timer and three deadlines against the clock. "ratio"
// (ours / floor) at most 1.5; "allocs" (heap allocations per quant) 0.
//
// Wave: a wave of 20 with no in-crowd delay, all 20 spawned through the
// door in one quant (placed, of the house's kingdom, told 74 and 75);
// "ns_per_spawn" reported. The spawned units are deleted between the timed
// quants.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "heap_counting.h"
#include "loombase/quant.h"
#include "game_mode_scene.h"
#include "quant_beside_floor.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene.h"
#include "scene_quant_floor.h"

namespace {

constexpr int kHouses = 500;
constexpr int kWave = 20;
constexpr uint32_t kStepMs = 40;

const xEntity::eFactoryEntry nationality("bench_spawn_nationality",
                                         [] () -> xEntity::eExtender* { return new Game::EntityNationality; });

using FloorHandler = xSceneBench::eFloorHandler<sizeof(Game::EntitySpawner)>;
struct FloorSchedule : FloorHandler {
    void Quant() override
    {
        const uint64_t now = eQuantImpl::current;
        if (timer != 0 && now >= timer)
            timer = 0;
        for (uint64_t& entry : due)
            if (entry != 0 && now >= entry)
                entry = 0;
    }
    uint64_t timer = uint64_t(1) << 40;
    uint64_t due[3] = {uint64_t(1) << 40, uint64_t(1) << 40, uint64_t(1) << 40};
};

struct ScheduleFloor {
    ScheduleFloor()
    {
        for (int i = 0; i < kHouses; ++i)
            floor.Add({new FloorSchedule});
    }
    void Quant() const { floor.Quant(); }

    xSceneBench::eQuantFloor<sizeof(Game::EntitySpawner), sizeof(xEntity::eExtenders), sizeof(xEntity::eEntity)>
        floor;
};

struct Town : GameModeScene {
    Town() : GameModeScene(kStepMs)
    {
        auto* peasant = new xEntity::eEntity;
        peasant->RawId(xEntity::xRaw::eId("peasant"));
        peasant->ExtenderCreate("bench_spawn_nationality");
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("peasant")].prototype = peasant;
    }

    // A house of the north with a door and a spawner of peasants.
    Game::EntitySpawner* House()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* house = new xEntity::eEntity;
        house->MakeInstance(prototype, 0);
        scene.RegisterEntity(house, true);
        for (const char* name : {"entityspawner", "health", "bench_spawn_nationality"})
            house->ExtenderCreate(name);
        Game::Extender<Game::Health>(house)->SetValue(Utility::ValueBounds<float>(100.0f, 0.0f, 100.0f), true);
        auto* nation = Game::Extender<Game::EntityNationality>(house);
        nation->descriptor = Game::KingdomDescriptor(eTag("north"));
        nation->SetFatherLand(nation->descriptor);
        house->CreateSkeleton();
        auto* door = new xBone::eBone;
        door->Name(eTag("door_p"));
        door->LinkTo(house->Skeleton());
        house->Spawn();
        auto* spawner = Game::Extender<Game::EntitySpawner>(house);
        spawner->crowdMembers = {xEntity::xRaw::eId("peasant")};
        return spawner;
    }
};

void BM_GameSpawn_Quant(benchmark::State& state)
{
    Town town;
    for (int i = 0; i < kHouses; ++i) {
        Game::EntitySpawner* spawner = town.House();
        spawner->crowdTimer.deadline = uint64_t(1) << 40;
        for (int s = 0; s < 3; ++s)
            spawner->ScheduleSpawn(xEntity::xRaw::eId("peasant"), 1.0e6f, eTag());
    }
    town.Quant();
    town.Quant();
    const ScheduleFloor floor;
    xBench::QuantBesideFloor(state, town, floor, kHouses, "house");
}
BENCHMARK(BM_GameSpawn_Quant)->Unit(benchmark::kMicrosecond);

void BM_GameSpawn_Wave(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    Town town;
    Game::EntitySpawner* spawner = town.House();
    spawner->SetCount(kWave, kWave);
    spawner->SetInCrowdPeriod(0.0f, 0.0f);
    spawner->crowdTimer.deadline = uint64_t(1) << 40;
    town.Quant();
    clock::duration spent{};
    size_t spawned = 0;
    for (auto _ : state) {
        spawner->SpawnWave();
        const auto t0 = clock::now();
        town.Quant();
        spent += clock::now() - t0;
        state.PauseTiming();
        const std::vector<xEntity::eEntity*> alive = spawner->Alive();
        spawned += alive.size();
        for (xEntity::eEntity* unit : alive)
            xEntity::Delete(unit, xEntity::DM_PLAIN);
        town.Quant();
        state.ResumeTiming();
    }
    state.counters["spawned_per_wave"] = double(spawned) / double(state.iterations());
    state.counters["ns_per_spawn"] = std::chrono::duration<double>(spent).count() / double(spawned) * 1e9;
}
BENCHMARK(BM_GameSpawn_Wave)->Unit(benchmark::kMicrosecond);

}  // namespace
