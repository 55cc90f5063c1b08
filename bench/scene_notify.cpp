// Notification dispatch to an entity's extenders beside a hand-written
// floor: a flat vector of objects called through one virtual call each.
// Dispatch with 1, 8 and 32 extenders on one entity, and a quant-like pass
// (NC_Quant to each of 10,000 entities with 1 to 4 handlers each). The Ratio
// benchmarks time both forms in one loop; "ratio" is ours over the floor.
// Every benchmark counts the heap allocations made while it is timed
// ("allocs"): dispatch allocates nothing once the lists exist.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify_codes.h"

#include "heap_counting.h"

// The allocations counted so far by the program's allocation functions
// (heap_counting.cpp), for the other benchmarks of the program.
long CountedAllocations() { return long(xBench::Allocations()); }

namespace {

using namespace xEntity;

// A handler that counts its quants.
class eCounter : public eExtender {
public:
    const char* Name() const override { return "counter"; }
    void OnNotify(eNotify&) override
    {
        if (Notify<NC_Quant>())
            ++count;
    }
    long count = 0;
};

class eBenchEntity : public eEntity {
public:
    explicit eBenchEntity(int handlers)
    {
        for (int i = 0; i < handlers; ++i)
            ExtenderAdd(new eCounter);
    }
};

// The floor: the same work through one virtual call per object. Two
// classes take turns, so that the compiler cannot turn the call into a
// direct one.
struct eFloorObject {
    virtual ~eFloorObject() = default;
    virtual void Quant() = 0;
    long count = 0;
};
struct eFloorA : eFloorObject {
    void Quant() override { ++count; }
};
struct eFloorB : eFloorObject {
    void Quant() override { count += 2; }
};

std::vector<std::unique_ptr<eFloorObject>> FloorObjects(int count)
{
    std::vector<std::unique_ptr<eFloorObject>> objects;
    for (int i = 0; i < count; ++i) {
        if (i % 2)
            objects.push_back(std::make_unique<eFloorB>());
        else
            objects.push_back(std::make_unique<eFloorA>());
    }
    return objects;
}

void FloorPass(const std::vector<std::unique_ptr<eFloorObject>>& objects)
{
    for (const auto& object : objects)
        object->Quant();
}

constexpr int Entities = 10000;
int HandlersOf(int entity) { return entity % 4 + 1; }

struct eWorld {
    eWorld()
    {
        for (int i = 0; i < Entities; ++i) {
            entities.push_back(std::make_unique<eBenchEntity>(HandlersOf(i)));
            handlers += HandlersOf(i);
        }
        floor = FloorObjects(handlers);
    }
    std::vector<std::unique_ptr<eBenchEntity>> entities;
    std::vector<std::unique_ptr<eFloorObject>> floor;
    int handlers = 0;
};

void QuantPass(const eWorld& world)
{
    for (const auto& entity : world.entities)
        NC_Quant().Send(entity.get());
}

// Counts the allocations of the timed part.
class eAllocCount {
public:
    eAllocCount() : start_(CountedAllocations()) {}
    void Report(benchmark::State& state) const
    {
        state.counters["allocs"] = double(CountedAllocations() - start_) / double(state.iterations());
    }

private:
    long start_;
};

void BM_Notify_Dispatch(benchmark::State& state)
{
    eBenchEntity entity(int(state.range(0)));
    NC_Quant().Send(&entity);
    const eAllocCount allocs;
    for (auto _ : state)
        NC_Quant().Send(&entity);
    allocs.Report(state);
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Notify_Dispatch)->Arg(1)->Arg(8)->Arg(32);

void BM_Notify_DispatchFloor(benchmark::State& state)
{
    const auto objects = FloorObjects(int(state.range(0)));
    for (auto _ : state) {
        FloorPass(objects);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Notify_DispatchFloor)->Arg(1)->Arg(8)->Arg(32);

void BM_Notify_DispatchRatio(benchmark::State& state)
{
    const int count = int(state.range(0));
    eBenchEntity entity(count);
    const auto objects = FloorObjects(count);
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floor{};
    for (auto _ : state) {
        // Many rounds per timing, so that the clock's own cost stays small.
        const auto t0 = clock::now();
        for (int i = 0; i < 100; ++i)
            NC_Quant().Send(&entity);
        const auto t1 = clock::now();
        for (int i = 0; i < 100; ++i) {
            FloorPass(objects);
            benchmark::ClobberMemory();
        }
        floor += clock::now() - t1;
        ours += t1 - t0;
    }
    const double calls = double(state.iterations()) * 100 * count;
    state.counters["ours_ns_per_handler"] = std::chrono::duration<double>(ours).count() / calls * 1e9;
    state.counters["floor_ns_per_handler"] = std::chrono::duration<double>(floor).count() / calls * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_Notify_DispatchRatio)->Arg(1)->Arg(8)->Arg(32);

void BM_Notify_QuantPass(benchmark::State& state)
{
    const eWorld world;
    QuantPass(world);
    const eAllocCount allocs;
    for (auto _ : state)
        QuantPass(world);
    allocs.Report(state);
    state.SetItemsProcessed(int64_t(state.iterations()) * world.handlers);
}
BENCHMARK(BM_Notify_QuantPass)->Unit(benchmark::kMicrosecond);

void BM_Notify_QuantPassFloor(benchmark::State& state)
{
    const eWorld world;
    for (auto _ : state) {
        FloorPass(world.floor);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * world.handlers);
}
BENCHMARK(BM_Notify_QuantPassFloor)->Unit(benchmark::kMicrosecond);

void BM_Notify_QuantPassRatio(benchmark::State& state)
{
    const eWorld world;
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        QuantPass(world);
        const auto t1 = clock::now();
        FloorPass(world.floor);
        benchmark::ClobberMemory();
        floor += clock::now() - t1;
        ours += t1 - t0;
    }
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_Notify_QuantPassRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
