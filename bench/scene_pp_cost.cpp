// The pather's cost model. The land walk of 100,000 random 50-unit segments
// over a 1024 × 1024 heightmap beside a hand-written grid walk (the classic
// incremental DDA) over the same node words, which must give the same
// costs; the ratio of the two is the figure to keep (target 1.3 or less).
// Then EvaluateCost of 10,000 straight paths on the pather benchmark scene
// (scene_pp_world.h), as reported.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "scene/land/land_heightmap.h"
#include "scene/pp/internal/pp_land.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_linear_path.h"
#include "scene/pp/pp_profile.h"
#include "scene_pp_land_walk.h"
#include "scene_pp_world.h"

namespace {

constexpr int kSide = 1024;
constexpr int kSegments = 100000;
constexpr float kLength = 50;
constexpr int kPaths = 10000;

struct eSegment {
    Vec2 from, to;
};

// A 1024 × 1024 heightmap of seeded classes, a profile that pays for some,
// and the segments, all inside the grid.
struct eLandCase {
    eLandCase()
    {
        std::mt19937 random(7);
        land.GrowMove({kSide, kSide}, {0, 0}, false);
        std::uniform_int_distribution<int> pp(0, 3), slope(0, 3);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                xScene::xLand::eCell cell;
                cell.SetPPClass(pp(random));
                cell.SetSlopeClass(slope(random));
                land.DirectAccess({x, y}) = cell;
            }
        for (int i = 0; i < xPather::eProfile::ClassCount; ++i) {
            profile.TerrainPenalty(i) = 0.25f * float(i);
            profile.SlopePenalty(i) = 0.125f * float(i);
        }
        const float side = float(kSide) * 0.5f;
        std::uniform_real_distribution<float> at(kLength, side - kLength), angle(0, 6.2831853f);
        for (int i = 0; i < kSegments; ++i) {
            const Vec2 from(at(random), at(random));
            const float a = angle(random);
            segments.push_back({from, Vec2(from.x + std::cos(a) * kLength, from.y + std::sin(a) * kLength)});
        }
    }
    xScene::xLand::eHeightmap land;
    xPather::eProfile profile{"bench"};
    std::vector<eSegment> segments;
};

const eLandCase& Case()
{
    static const eLandCase* made = new eLandCase;
    return *made;
}

void BM_LandWalk(benchmark::State& state)
{
    const eLandCase& c = Case();
    for (auto _ : state) {
        float total = 0;
        for (const eSegment& s : c.segments)
            total += xPather::xInternal::LandStep(&c.land, c.profile, s.from, s.to);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSegments);
}
BENCHMARK(BM_LandWalk)->Unit(benchmark::kMillisecond);

void BM_LandWalkPeerGridDDA(benchmark::State& state)
{
    const eLandCase& c = Case();
    // The two must agree before the peer's time means anything.
    double ours = 0, peer = 0;
    for (const eSegment& s : c.segments) {
        ours += xPather::xInternal::LandStep(&c.land, c.profile, s.from, s.to);
        peer += xSceneBench::GridWalk(c.land, c.profile, s.from, s.to);
    }
    if (std::fabs(ours - peer) > 1e-4 * std::fabs(peer)) {
        state.SkipWithError("the walks disagree");
        return;
    }
    for (auto _ : state) {
        float total = 0;
        for (const eSegment& s : c.segments)
            total += xSceneBench::GridWalk(c.land, c.profile, s.from, s.to);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSegments);
}
BENCHMARK(BM_LandWalkPeerGridDDA)->Unit(benchmark::kMillisecond);

void BM_StraightPathCost(benchmark::State& state)
{
    const xSceneBench::ePatherWorld& world = xSceneBench::PatherWorld();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> at(1, xSceneBench::ePatherWorld::kSide - 2), step(-60, 60);
    std::vector<eSegment> paths;
    for (int i = 0; i < kPaths; ++i) {
        const Vec2 from(at(random), at(random));
        paths.push_back({from, Vec2(from.x + step(random), from.y + step(random))});
    }
    const xPather::eHandle handle(world.foot);
    int blocked = 0;
    for (auto _ : state) {
        float total = 0;
        blocked = 0;
        for (const eSegment& p : paths) {
            const float cost = xPather::eLinearPath(handle, p.from, p.to).EvaluateCost(nullptr);
            blocked += cost >= xPather::eProfile::Impassable;
            total += cost;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["blocked"] = blocked;
    state.SetItemsProcessed(int64_t(state.iterations()) * kPaths);
}
BENCHMARK(BM_StraightPathCost)->Unit(benchmark::kMillisecond);

}  // namespace
