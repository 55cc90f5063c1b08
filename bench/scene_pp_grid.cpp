// The grid search on the pather benchmark scene (scene_pp_world.h): seeded
// requests of 10, 50 and 200 units between free points, planned by the
// pather beside a hand-written floor, a plain 8-neighbour A* with a binary
// heap over the same search box, node words and heuristic, each move priced
// in plain code (the hand-written land walk and the capsule-against-box
// test with the buildings of a flat 3.2-unit bucket grid). The ratio of the
// two per request is the figure to keep (target 3 or less); the searches
// allocate nothing once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/primitives.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_goals.h"
#include "scene/pp/pp_grider.h"
#include "scene/pp/pp_path.h"
#include "scene_pp_grid_floor.h"
#include "scene_pp_world.h"

// The program's allocations so far (scene_notify.cpp counts them).
long CountedAllocations();

namespace {

using xSceneBench::eFloor;

constexpr int kRequests = 32;

struct eRequest {
    Vec2 from, to;
};

// Requests of the length between points that are free for the mover.
std::vector<eRequest> Requests(float length)
{
    const xSceneBench::ePatherWorld& world = xSceneBench::PatherWorld();
    const xPather::eHandle handle(world.foot);
    std::mt19937 random(uint32_t(length) * 7919u + 3);
    const float side = xSceneBench::ePatherWorld::kSide;
    std::uniform_real_distribution<float> at(length + 20, side - length - 20), turn(0, 6.2831853f);
    std::vector<eRequest> requests;
    while (int(requests.size()) < kRequests) {
        const Vec2 from(at(random), at(random));
        const float a = turn(random);
        const Vec2 to(from.x + std::cos(a) * length, from.y + std::sin(a) * length);
        if (!xPather::IsPositionBlocked(handle, from) && !xPather::IsPositionBlocked(handle, to))
            requests.push_back({from, to});
    }
    return requests;
}


void Report(benchmark::State& state, int64_t expansions)
{
    state.counters["expansions/request"] = double(expansions) / kRequests;
    state.counters["s/expansion"] =
        benchmark::Counter(double(expansions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(int64_t(state.iterations()) * kRequests);
}

// Plans every request once; the expansions and the reached costs.
int64_t Ours(const std::vector<eRequest>& requests, xPather::ePath& path, std::vector<float>* costs)
{
    const xPather::eHandle handle(xSceneBench::PatherWorld().foot);
    int64_t expansions = 0;
    for (const eRequest& r : requests) {
        xPather::xGoal::eSinglePoint goal(path, handle, r.from, r.to);
        xPather::eGrider grider;
        grider.Search(goal);
        expansions += grider.Expansions();
        if (costs)
            costs->push_back(path.IsValid() ? path.Cost() : -1);
    }
    return expansions;
}

void BM_GridSearch(benchmark::State& state)
{
    const std::vector<eRequest> requests = Requests(float(state.range(0)));
    xPather::ePath path;
    Ours(requests, path, nullptr);
    int64_t expansions = 0;
    const long before = CountedAllocations();
    for (auto _ : state)
        expansions = Ours(requests, path, nullptr);
    state.counters["allocs/request"] = double(CountedAllocations() - before) / double(state.iterations() * kRequests);
    Report(state, expansions);
}
BENCHMARK(BM_GridSearch)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_GridSearchFloor(benchmark::State& state)
{
    const std::vector<eRequest> requests = Requests(float(state.range(0)));
    eFloor floor(xSceneBench::PatherWorld());
    // The two searches must agree before the floor's time means anything.
    xPather::ePath path;
    std::vector<float> costs;
    const int64_t ours = Ours(requests, path, &costs);
    int64_t expansions = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        float cost = 0;
        expansions += floor.Search(requests[i].from, requests[i].to, cost);
        if (std::fabs(cost - costs[i]) > 1e-3f * std::max(1.0f, cost)) {
            state.SkipWithError("the searches disagree");
            return;
        }
    }
    // The land walks round differently in the last bits, which may reorder
    // near ties of the heap; the searches stay the same size.
    if (std::abs(double(expansions - ours)) > 0.01 * double(ours)) {
        state.SkipWithError("the searches expand differently");
        return;
    }
    state.counters["ours expansions/request"] = double(ours) / kRequests;
    const long before = CountedAllocations();
    for (auto _ : state) {
        expansions = 0;
        for (const eRequest& r : requests) {
            float cost = 0;
            expansions += floor.Search(r.from, r.to, cost);
            benchmark::DoNotOptimize(cost);
        }
    }
    state.counters["allocs/request"] = double(CountedAllocations() - before) / double(state.iterations() * kRequests);
    Report(state, expansions);
}
BENCHMARK(BM_GridSearchFloor)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
