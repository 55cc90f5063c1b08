// One quant of 10,000 entities that each run an order executor with three
// queued orders and a state machine of 12 states in a ring (home at one
// end, far at the other, no threads): each quant every machine is asked for
// the end it heads for with an action; once served it asks for the other
// end, so that every quant each machine plans a path, walks six states and
// serves one request. Beside a floor of one virtual call per entity; the
// entity core's dispatch floor (scene_notify.cpp) runs in the same program.
// The Ratio benchmark times both in one loop; "ratio" is ours over the
// floor. "allocs" counts the heap allocations per timed quant: the steady
// state allocates nothing; "served" the requests served per entity and
// quant.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_fsm.h"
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
constexpr int States = 12;

// s0 (home) ... s6 (far) ... s11, each leading to both neighbours.
std::string RingBlock()
{
    std::string text = "{start \"s0\"} {request \"home\"} {request \"far\"}";
    for (int i = 0; i < States; ++i) {
        text += "{state \"s" + std::to_string(i) + "\"";
        text += " {to \"s" + std::to_string((i + 1) % States) + "\"}";
        text += " {to \"s" + std::to_string((i + States - 1) % States) + "\"}";
        if (i == 0)
            text += " {tag \"home\"}";
        if (i == States / 2)
            text += " {tag \"far\"}";
        text += "}";
    }
    return text;
}

// What one entity of the world carries; extend here to give every entity
// more behaviour.
void Populate(eEntity& entity, const std::string& ring)
{
    auto* executor = static_cast<eExecutor*>(entity.ExtenderCreate("order_executor"));
    for (int i = 0; i < OrdersEach; ++i)
        executor->Add(new eEndless, eExecutor::eA_Back);
    auto* fsm = static_cast<xFsm::eFsm*>(entity.ExtenderCreate("fsm"));
    xIo::eBufferStream source(ring.data(), ring.size());
    xIo::xSdl::eReader reader(&source);
    fsm->Load(reader);
    NC_Spawn().Send(&entity);
}

struct eOrdersWorld {
    eOrdersWorld()
    {
        const std::string ring = RingBlock();
        for (int i = 0; i < Entities; ++i) {
            entities.push_back(std::make_unique<eEntity>());
            Populate(*entities.back(), ring);
        }
        far.assign(Entities, true);
    }
    std::vector<std::unique_ptr<eEntity>> entities;
    // The end each machine heads for, and the requests served so far.
    mutable std::vector<bool> far;
    mutable long served = 0;
};

const eTag kHome("home");
const eTag kFar("far");

void OrdersQuant(const eOrdersWorld& world)
{
    for (size_t i = 0; i < world.entities.size(); ++i) {
        eEntity* entity = world.entities[i].get();
        xFsm::eFsm* fsm = xEntity::Fsm(entity);
        if (fsm->Request(xFsm::eRT_Action, world.far[i] ? kFar : kHome)) {
            world.far[i] = !world.far[i];
            ++world.served;
            fsm->Request(xFsm::eRT_Action, world.far[i] ? kFar : kHome);
        }
        NC_Quant().Send(entity);
    }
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
    // Warm up: every scratch list reaches its size.
    for (int i = 0; i < 4; ++i)
        OrdersQuant(world);
    world.served = 0;
    const long start = CountedAllocations();
    for (auto _ : state)
        OrdersQuant(world);
    state.counters["allocs"] = double(CountedAllocations() - start) / double(state.iterations());
    state.counters["served"] = double(world.served) / double(state.iterations()) / Entities;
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
