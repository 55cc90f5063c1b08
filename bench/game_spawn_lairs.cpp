// The lairs' spawner extenders in the scene's quant.
//
// Quant: one Quant of 200 lairs in game mode, each with a spawner extender
// running one lair executor whose wave is not yet due (the program's spawn
// time is far off): per lair the extender tests its owner's first
// construction, checks that its executor keeps its program, and the
// executor looks for its owner's death (the lairs here have none, so that
// only the spawner extender takes the quant), counts the quant's time and
// compares it with the spawn time. Beside it
// runs the scene quant's hand-written floor (scene_quant_floor.h) at the
// same handler count, one per lair, whose handler adds the quant's time and
// compares it with a spawn time. "allocs" (heap allocations per quant) is
// 0. The "ratio" (ours / floor) stands near 3: the floor's handler does the
// executor's sum inline, while each lair here goes from its spawner
// extender through the executor list to a separately allocated executor,
// two virtual calls and two extender look-ups of the owner, all of which
// the stored form and the factory of executors ask for.
//
// Dispatch: the same 200 entities, each with one extender whose quant only
// counts, beside the same floor: what the scene's dispatch alone costs at
// this count, whose "ratio" already lies above 1.5.
#include <benchmark/benchmark.h>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_spawner_extender.h"
#include "game/spawn/spawn_type_unit.h"
#include "loombase/quant.h"
#include "game_mode_scene.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "scene_quant_floor.h"

namespace {

constexpr int kLairs = 200;
constexpr uint32_t kStepMs = 40;
constexpr float kFarOff = 1.0e9f;

const xEntity::eFactoryEntry nationality("bench_lair_nationality",
                                         [] () -> xEntity::eExtender* { return new Game::EntityNationality; });

using FloorHandler = xSceneBench::eFloorHandler<sizeof(Game::SpawnerExtender)>;
struct FloorLair : FloorHandler {
    void Quant() override
    {
        elapsed += eQuantImpl::delta;
        if (elapsed >= spawnTime)
            elapsed = 0.0f;
    }
    float elapsed = 0.0f;
    float spawnTime = kFarOff;
};

struct LairFloor {
    LairFloor()
    {
        for (int i = 0; i < kLairs; ++i)
            floor.Add({new FloorLair});
    }
    void Quant() const { floor.Quant(); }

    xSceneBench::eQuantFloor<sizeof(Game::SpawnerExtender), sizeof(xEntity::eExtenders), sizeof(xEntity::eEntity)>
        floor;
};

struct Wilds : GameModeScene {
    Wilds() : GameModeScene(kStepMs)
    {
        Game::SpawnProgram* wolves = Game::SpawnProgramCollection::Get()->CreateItem("wolves");
        wolves->SetSpawnType(Game::SpawnProgramData::kUnits);
        wolves->UnitType()->raw = xEntity::xRaw::eId("wolf");
        wolves->SetCountText("2 4");
        wolves->spawnTime = kFarOff;
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        for (int i = 0; i < kLairs; ++i) {
            auto* lair = new xEntity::eEntity;
            lair->MakeInstance(prototype, 0);
            scene.RegisterEntity(lair, true);
            for (const char* name : {"bench_lair_nationality", "spawner_extender"})
                lair->ExtenderCreate(name);
            Game::Extender<Game::EntityNationality>(lair)->descriptor = Game::KingdomDescriptor(eTag("north"));
            lair->Spawn();
            Game::Extender<Game::SpawnerExtender>(lair)->SetSpawnPrograms("wolves");
        }
    }
};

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
    Counted() : GameModeScene(kStepMs)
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
    const LairFloor floor;
    xBench::QuantBesideFloor(state, counted, floor, kLairs, "lair");
}
BENCHMARK(BM_GameSpawn_LairDispatch)->Unit(benchmark::kMicrosecond);

void BM_GameSpawn_LairQuant(benchmark::State& state)
{
    Wilds wilds;
    wilds.Quant();
    wilds.Quant();
    const LairFloor floor;
    xBench::QuantBesideFloor(state, wilds, floor, kLairs, "lair");
}
BENCHMARK(BM_GameSpawn_LairQuant)->Unit(benchmark::kMicrosecond);

}  // namespace
