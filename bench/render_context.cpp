// A render context's frame and its layer lookups.
// - Render of the application's full operation list, every layer empty,
//   beside a floor loop that makes the same three virtual calls (pre,
//   process, post) on 32 plain objects. Target: at most twice the floor.
// - eLayerId lookups in a context of 32 operations (a table by description
//   index that Add keeps) beside a linear scan of the operations' names.
//   Target: at most half the scan.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/operation.h"
#include "render/context/operation_id.h"

namespace {

using clock_type = std::chrono::steady_clock;

// The application's render order, without the rows of other libraries.
const char* const kOrder[] = {
    "sprite.batching", "sorting.stripe",   "sprite.mesh",  "line.mesh",      "shadowcaster",    "water_reflection",
    "fogofwar",        "zpass",            "clear",        "background",     "entity_opaque",   "entity_opaque_biased",
    "ground",          "occlusion_test",   "entity_alphatest", "groundstatic", "grounddecal",   "grounddynamic",
    "groundshadow",    "waterscissor",     "water",        "alpha",          "alphazwrite",     "glow",
    "refraction",      "debug",            "info",         "pp_bloom",       "pp_motion_blur",  "dialog"};

// The floor: plain objects with the same three hooks, each a real call
// (kept out of line, as the library's hooks are to the context).
class ePlain {
public:
    virtual ~ePlain() = default;
    [[gnu::noinline]] virtual void Pre() { benchmark::ClobberMemory(); }
    [[gnu::noinline]] virtual void Process() { benchmark::ClobberMemory(); }
    [[gnu::noinline]] virtual void Post() { benchmark::ClobberMemory(); }
    bool disabled = false;
};

void SetRatio(benchmark::State& state, clock_type::duration ours, clock_type::duration floor, const char* unit)
{
    const double n = double(state.iterations());
    state.counters[std::string("ns_per_") + unit] = std::chrono::duration<double>(ours).count() / n * 1e9;
    state.counters[std::string("floor_ns_per_") + unit] = std::chrono::duration<double>(floor).count() / n * 1e9;
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
}

void BM_RenderBesideFloor(benchmark::State& state)
{
    xRender::eContext context;
    for (const char* name : kOrder)
        context.Add(xRender::eOperationId(name), xRender::OP_NONE);
    // "clear" draws on a device: the frame here measures the context.
    context.Operation(xRender::eOperationId("clear"))->Disable(true);
    std::vector<std::unique_ptr<ePlain>> plain;
    for (int i = 0; i < 32; ++i)
        plain.push_back(std::make_unique<ePlain>());

    clock_type::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        context.Render();
        const auto t1 = clock_type::now();
        for (auto& p : plain)
            if (!p->disabled)
                p->Pre();
        for (auto& p : plain)
            if (!p->disabled)
                p->Process();
        for (auto& p : plain)
            if (!p->disabled)
                p->Post();
        benchmark::ClobberMemory();
        floor += clock_type::now() - t1;
        ours += t1 - t0;
    }
    SetRatio(state, ours, floor, "frame");
}
BENCHMARK(BM_RenderBesideFloor);

void BM_LayerLookupBesideNameScan(benchmark::State& state)
{
    xRender::eContext context;
    for (const char* name : kOrder)
        context.Add(xRender::eOperationId(name), xRender::OP_NONE);
    context.Add(xRender::eOperationId("layer_none"), xRender::OP_NONE);  // adds nothing
    context.Add(xRender::eOperationId("water"), xRender::OP_NONE);       // two of one name
    context.Add(xRender::eOperationId("debug"), xRender::OP_NONE);
    const xRender::eLayerId asked[] = {xRender::L_OPAQUE, xRender::L_ENTITY, xRender::L_ALPHA,
                                       xRender::L_DEBUG,  xRender::L_INFO,   xRender::L_DIALOG,
                                       xRender::L_WATER,  xRender::L_ONGROUNDDYNAMIC};
    constexpr int kAsked = 8;

    clock_type::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (const xRender::eLayerId& id : asked)
            benchmark::DoNotOptimize(id(&context));
        const auto t1 = clock_type::now();
        for (const xRender::eLayerId& id : asked) {
            xRender::eOperation* found = nullptr;
            for (xRender::eOperation* operation : context.Operations())
                if (std::strcmp(operation->IR_Name(), id.Description()->name) == 0) {
                    found = operation;
                    break;
                }
            benchmark::DoNotOptimize(found);
        }
        floor += clock_type::now() - t1;
        ours += t1 - t0;
    }
    state.counters["lookups"] = kAsked;
    SetRatio(state, ours, floor, "8_lookups");
}
BENCHMARK(BM_LayerLookupBesideNameScan);

}  // namespace
