// The scene's quant over many entities: one Quant of a created scene whose
// entities each have 1 to 4 NC_Quant handlers (entity i has i % 4 + 1, as
// in the dispatch benchmark), at 1,000, 10,000 and 50,000 entities; each
// quant sends NC_QuantBefore and NC_Quant, two passes over the entities.
// "allocs" (heap allocations per quant) stays 0.
//
// The work per entity is the same at every count: under
//     valgrind --tool=callgrind --cache-sim=yes
//         --toggle-collect='xScene::eScene::Quant()' ./scene_bench --benchmark_filter='BM_Scene_Quant/50000$' --benchmark_min_time=0.01
// a quant costs 148 instructions and 4.6 first-level data-cache misses
// per entity at 50,000 (150 and 4.7 at 1,000, where the scene extenders'
// own quant, the same at every count, weighs in), the passes' lists made
// again after the first quant left out. The time per entity still rises
// with the count once the entities no longer fit in the processor's
// caches, since each dispatch then waits on memory; each pass walks one
// list of the extenders it delivers to (scene/entity/internal/
// entity_quant_roster.h) and fetches the next one's table and extender
// while the current one runs. BM_Scene_QuantRatio puts the
// quant beside the hand-written floor of scene_quant_floor.h, of the same
// memory shape: per entity a separately allocated object, its extender
// table with one list per code and the attached array, and its handlers,
// walked in two passes with one virtual call per handler and none of the
// dispatch's bookkeeping. Its
// "ratio" (ours / floor) shows what the dispatch adds at each count; the
// floor's own "floor_ns_per_entity" shows what the memory costs.
// BM_Notify_QuantPassFloor (scene_notify.cpp) is the entity-core floor of
// 10,000 entities, reported in the same run of this program.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "scene_app_start.h"
#include "scene_quant_floor.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"

// The allocations counted so far by the program's allocation functions
// (scene_notify.cpp).
long CountedAllocations();

namespace {

using namespace xEntity;

class eQuantHandler : public eExtender {
public:
    const char* Name() const override { return "quant_handler"; }
    void OnNotify(eNotify&) override
    {
        if (Notify<NC_Quant>())
            ++count;
    }
    long count = 0;
};

class eQuantedEntity : public eEntity {
public:
    explicit eQuantedEntity(int handlers)
    {
        for (int i = 0; i < handlers; ++i)
            ExtenderAdd(new eQuantHandler);
    }
};

// The floor's handlers, of the real one's size.
using eFloorHandler = xSceneBench::eFloorHandler<sizeof(eQuantHandler)>;
struct eFloorHandlerA : eFloorHandler {
    void Quant() override { ++count; }
    long count = 0;
};
struct eFloorHandlerB : eFloorHandler {
    void Quant() override { count += 2; }
    long count = 0;
};

// The floor of as many entities, each with the same handlers as the
// scene's.
struct eFloorWorld {
    explicit eFloorWorld(int count)
    {
        for (int i = 0; i < count; ++i)
            switch (i % 4 + 1) {
            case 1: floor.Add({new eFloorHandlerA}); break;
            case 2: floor.Add({new eFloorHandlerA, new eFloorHandlerB}); break;
            case 3: floor.Add({new eFloorHandlerA, new eFloorHandlerB, new eFloorHandlerA}); break;
            default: floor.Add({new eFloorHandlerA, new eFloorHandlerB, new eFloorHandlerA, new eFloorHandlerB}); break;
            }
    }

    void Quant() const { floor.Quant(); }

    xSceneBench::eQuantFloor<sizeof(eQuantHandler), sizeof(eExtenders), sizeof(eQuantedEntity)> floor;
};

// A created scene with its entities spawned.
struct eSceneWorld {
    explicit eSceneWorld(int entities)
    {
        xSceneBench::AppStart();
        scene.Create();
        for (int i = 0; i < entities; ++i) {
            auto* entity = new eQuantedEntity(i % 4 + 1);
            scene.RegisterEntity(entity, true);
            entity->Spawn();
            handlers += i % 4 + 1;
        }
    }
    ~eSceneWorld() { scene.Destroy(); }

    xScene::eScene scene;
    long handlers = 0;
};

void BM_Scene_Quant(benchmark::State& state)
{
    const int entities = int(state.range(0));
    eSceneWorld world(entities);
    world.scene.Quant();
    const long start = CountedAllocations();
    for (auto _ : state)
        world.scene.Quant();
    const double quants = double(state.iterations());
    state.counters["allocs"] = double(CountedAllocations() - start) / quants;
    state.counters["ns_per_entity"] =
        benchmark::Counter(quants * entities, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_handler"] =
        benchmark::Counter(quants * double(world.handlers), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(int64_t(state.iterations()) * entities);
}
BENCHMARK(BM_Scene_Quant)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The quant and the floor in turns, at each count.
void BM_Scene_QuantRatio(benchmark::State& state)
{
    const int entities = int(state.range(0));
    eSceneWorld world(entities);
    const eFloorWorld floorWorld(entities);
    world.scene.Quant();
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        world.scene.Quant();
        const auto t1 = clock::now();
        floorWorld.Quant();
        benchmark::ClobberMemory();
        floor += clock::now() - t1;
        ours += t1 - t0;
    }
    const double quants = double(state.iterations());
    state.counters["ns_per_entity"] = std::chrono::duration<double>(ours).count() / quants / entities * 1e9;
    state.counters["floor_ns_per_entity"] = std::chrono::duration<double>(floor).count() / quants / entities * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_Scene_QuantRatio)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The checksum cases, kept apart from the dispatch cases above.
#include "advanced/crc.h"
#include "scene/scene/scene_syncer.h"

namespace {

// The quant with the sync checksum every quant, as a multiplayer game runs
// it, beside the quant without it: each iteration runs one quant alone and
// one followed by the scene's checksum, timed apart. "checksum_share" is
// what the checksum adds to the quant (with / without - 1).
void BM_Scene_QuantChecksum(benchmark::State& state)
{
    const int entities = int(state.range(0));
    eSceneWorld world(entities);
    world.scene.Quant();
    using clock = std::chrono::steady_clock;
    clock::duration without{}, with{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        world.scene.Quant();
        const auto t1 = clock::now();
        world.scene.Quant();
        eSyncer syncer;
        world.scene.Sync(syncer);
        benchmark::DoNotOptimize(syncer.CRC().Value());
        const auto t2 = clock::now();
        without += t1 - t0;
        with += t2 - t1;
    }
    const double quants = double(state.iterations());
    state.counters["ns_per_entity"] = std::chrono::duration<double>(without).count() / quants / entities * 1e9;
    state.counters["with_checksum_ns_per_entity"] =
        std::chrono::duration<double>(with).count() / quants / entities * 1e9;
    state.counters["checksum_share"] =
        std::chrono::duration<double>(with).count() / std::chrono::duration<double>(without).count() - 1.0;
}
BENCHMARK(BM_Scene_QuantChecksum)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What the checksum cannot go below with its values kept as they are: a
// hand-written gathering of the 63 bytes an entity without synced
// extenders feeds (its id, two flags as 32-bit words, player, actor id,
// orientation, position and placement frame) from separately allocated
// objects laid out as the entities keep them, into blocks of 4 KB that are
// folded as the syncer folds them, beside the same quant. "floor_share"
// is that over the quant's time.
struct eFloorSynced {
    char head[80];
    void* extenders = nullptr;
    uint32_t state = 0;
    uint16_t id = 0, actor = 0, frame = 0;
    uint8_t player = 0, mask = 0;
    uint16_t terrain = 0;
    float orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float position[3] = {};
    char tail[sizeof(xEntity::eEntity) > 152 ? sizeof(xEntity::eEntity) - 152 : 8];
};

void BM_Scene_QuantChecksumFloor(benchmark::State& state)
{
    constexpr size_t kEntityBytes = 63, kBlock = 4096;
    const int entities = int(state.range(0));
    eSceneWorld world(entities);
    world.scene.Quant();
    std::vector<std::unique_ptr<eFloorSynced>> synced;
    for (int i = 0; i < entities; ++i) {
        synced.push_back(std::make_unique<eFloorSynced>());
        synced.back()->id = uint16_t(i);
        synced.back()->position[0] = float(i);
    }
    uint8_t block[kBlock];
    using clock = std::chrono::steady_clock;
    clock::duration quant{}, gather{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        world.scene.Quant();
        const auto t1 = clock::now();
        uint32_t crc = 0xFFFFFFFFu;
        size_t used = 0;
        for (const auto& e : synced) {
            if (used + kEntityBytes > kBlock) {
                crc = eCRC::Update(crc, block, used);
                used = 0;
            }
            uint8_t* at = block + used;
            const int32_t inactive = int32_t(e->state & 1), operatable = int32_t((e->state >> 1) & 1);
            std::memcpy(at, &e->id, 2);
            std::memcpy(at + 2, &inactive, 4);
            at[6] = e->player;
            std::memcpy(at + 7, &e->actor, 2);
            std::memcpy(at + 9, &operatable, 4);
            std::memcpy(at + 13, e->orientation, 36);
            std::memcpy(at + 49, e->position, 12);
            std::memcpy(at + 61, &e->frame, 2);
            used += kEntityBytes;
        }
        benchmark::DoNotOptimize(eCRC::Update(crc, block, used));
        const auto t2 = clock::now();
        quant += t1 - t0;
        gather += t2 - t1;
    }
    const double quants = double(state.iterations());
    state.counters["ns_per_entity"] = std::chrono::duration<double>(quant).count() / quants / entities * 1e9;
    state.counters["floor_ns_per_entity"] = std::chrono::duration<double>(gather).count() / quants / entities * 1e9;
    state.counters["floor_share"] =
        std::chrono::duration<double>(gather).count() / std::chrono::duration<double>(quant).count();
}
BENCHMARK(BM_Scene_QuantChecksumFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
