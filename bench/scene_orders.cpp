// One quant of 10,000 entities that each run an order executor with three
// queued orders, beside a floor of one virtual call per entity; the entity
// core's dispatch floor (scene_notify.cpp) runs in the same program. The
// Ratio benchmark times both in one loop; "ratio" is ours over the floor.
// "allocs" counts the heap allocations per timed quant: the steady state
// allocates nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_order_executor.h"
#include "scene/entity/entity_order_single.h"

// The allocation counter of scene_notify.cpp.
long CountedAllocations();

namespace {

using namespace xEntity;
using namespace xEntity::xOrder;

// An order that never ends: each quant is one continue step of the top order.
class eEndless : public eSingle {
public:
    eReport Exec(eCommand) override
    {
        ++steps;
        return eR_Running;
    }
    long steps = 0;
};

constexpr int Entities = 10000;
constexpr int OrdersEach = 3;

// What one entity of the world carries; extend here to give every entity
// more behaviour.
void Populate(eEntity& entity)
{
    auto* executor = static_cast<eExecutor*>(entity.ExtenderCreate("order_executor"));
    for (int i = 0; i < OrdersEach; ++i)
        executor->Add(new eEndless, eExecutor::eA_Back);
}

struct eOrdersWorld {
    eOrdersWorld()
    {
        for (int i = 0; i < Entities; ++i) {
            entities.push_back(std::make_unique<eEntity>());
            Populate(*entities.back());
        }
    }
    std::vector<std::unique_ptr<eEntity>> entities;
};

void OrdersQuant(const eOrdersWorld& world)
{
    for (const auto& entity : world.entities)
        NC_Quant().Send(entity.get());
}

// The floor: one virtual call per entity, through two classes in turn.
struct eStep {
    virtual ~eStep() = default;
    virtual void Run() = 0;
    long runs = 0;
};
struct eStepOne final : eStep {
    void Run() override { runs += 1; }
};
struct eStepTwo final : eStep {
    void Run() override { runs += 3; }
};

struct eFloorWorld {
    eFloorWorld()
    {
        for (int i = 0; i < Entities; ++i)
            steps.push_back(i & 1 ? std::unique_ptr<eStep>(new eStepTwo) : std::unique_ptr<eStep>(new eStepOne));
    }
    void Quant() const
    {
        for (const auto& step : steps)
            step->Run();
    }
    std::vector<std::unique_ptr<eStep>> steps;
};

void BM_Orders_Quant(benchmark::State& state)
{
    const eOrdersWorld world;
    OrdersQuant(world);
    const long start = CountedAllocations();
    for (auto _ : state)
        OrdersQuant(world);
    state.counters["allocs"] = double(CountedAllocations() - start) / double(state.iterations());
    state.SetItemsProcessed(int64_t(state.iterations()) * Entities);
}
BENCHMARK(BM_Orders_Quant)->Unit(benchmark::kMicrosecond);

void BM_Orders_QuantFloor(benchmark::State& state)
{
    const eFloorWorld floor;
    for (auto _ : state) {
        floor.Quant();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * Entities);
}
BENCHMARK(BM_Orders_QuantFloor)->Unit(benchmark::kMicrosecond);

void BM_Orders_QuantRatio(benchmark::State& state)
{
    const eOrdersWorld world;
    const eFloorWorld floor;
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, base{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        OrdersQuant(world);
        const auto t1 = clock::now();
        floor.Quant();
        benchmark::ClobberMemory();
        base += clock::now() - t1;
        ours += t1 - t0;
    }
    state.counters["ns_per_entity"] = std::chrono::duration<double>(ours).count() / double(state.iterations()) /
                                      Entities * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(base).count();
}
BENCHMARK(BM_Orders_QuantRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
