// The scene's quant over many entities: one Quant of a created scene whose
// entities each have 1 to 4 NC_Quant handlers (entity i has i % 4 + 1, as
// in the dispatch benchmark), at 1,000, 10,000 and 50,000 entities.
// The work per entity is the same at every count, so "ns_per_entity" stays
// flat while the entities and their extenders fit in the processor's
// caches and rises once each dispatch waits on memory; "allocs" (heap
// allocations per quant) stays 0. Each quant sends NC_QuantBefore and
// NC_Quant: two passes over the entities. The hand-written floor of the same work is
// BM_Notify_QuantPassFloor (scene_notify.cpp), 10,000 entities, reported in
// the same run of this program.
#include <benchmark/benchmark.h>

#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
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

// A created scene with its entities spawned.
struct eSceneWorld {
    explicit eSceneWorld(int entities)
    {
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

}  // namespace
