// The spatial storage's broad phase beside Box2D's (b2BroadPhase) on the
// same moving boxes, and beside brute force at 1,000. Each quant moves a
// tenth of the boxes (seeded: the same boxes by the same steps for every
// contestant) and then finds the pairs: ours with an Update per moved area
// and one Collide (the pairs changed are tested anew, contacts begun and
// ended are reported), Box2D's with a MoveProxy per moved proxy and one
// UpdatePairs. The world grows with N, so that the density stays the same.
// A storage holds at most 32,768 areas (15-bit ids): 50,000 boxes stand in
// two worlds side by side, for every contestant alike.
// "allocs" counts the heap allocations per quant once the run is steady.
// Box2D's side does less than ours: it only finds the pairs of fattened
// boxes of the proxies that left theirs, with no shape test and no end of
// a contact; the two share the seeded boxes, moves and world sizes, and
// each pair benchmark times both in one run, quant by quant.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "scene_app_start.h"
#include "geometry/bounding_object.h"
#include "scene/spatial/spatial_storage.h"

#ifdef VARN_HAVE_BOX2D
#include <box2d/b2_broad_phase.h>
#endif

long CountedAllocations();

namespace {

using eBoxShape = xGeometry::eBoundingTemplate<xGeometry::eBox3>;

constexpr int kWorldLimit = 25000;  // boxes per world
constexpr float kSpacing = 10;      // ground per box: side kSpacing
constexpr int kWarmQuants = 200;

// One world's boxes and the seeded moves of every quant.
struct eWorld {
    explicit eWorld(int count, uint32_t seed) : random(seed)
    {
        side = std::sqrt(float(count)) * kSpacing;
        std::uniform_real_distribution<float> at(0, side), size(1, 6);
        for (int i = 0; i < count; ++i) {
            const float x = at(random), y = at(random), w = size(random), h = size(random);
            boxes.push_back({Vec3(x, y, 0), Vec3(x + w, y + h, 2)});
        }
    }
    // Moves a tenth of the boxes by up to 1 in each direction, turning them
    // back at the world's edge; fills the moved indices and steps.
    void Step()
    {
        moved.clear();
        std::uniform_int_distribution<int> pick(0, int(boxes.size()) - 1);
        std::uniform_real_distribution<float> step(-1, 1);
        for (size_t n = 0; n < boxes.size() / 10; ++n) {
            const int i = pick(random);
            xGeometry::eBox3& box = boxes[size_t(i)];
            float dx = step(random), dy = step(random);
            if (box.min.x + dx < 0 || box.max.x + dx > side)
                dx = -dx;
            if (box.min.y + dy < 0 || box.max.y + dy > side)
                dy = -dy;
            box.min = Vec3(box.min.x + dx, box.min.y + dy, 0);
            box.max = Vec3(box.max.x + dx, box.max.y + dy, 2);
            moved.push_back({i, dx, dy});
        }
    }
    struct eMove {
        int index;
        float dx, dy;
    };
    std::mt19937 random;
    float side = 0;
    std::vector<xGeometry::eBox3> boxes;
    std::vector<eMove> moved;
};

std::vector<std::unique_ptr<eWorld>> Worlds(int count)
{
    xSceneBench::AppStart();
    std::vector<std::unique_ptr<eWorld>> worlds;
    for (int left = count, seed = 1; left > 0; left -= kWorldLimit, ++seed)
        worlds.push_back(std::make_unique<eWorld>(std::min(left, kWorldLimit), uint32_t(seed)));
    return worlds;
}

// Ours: one storage per world.
struct eOurs {
    explicit eOurs(eWorld& world) : world(world), shapes(world.boxes.size()), areas(world.boxes.size())
    {
        storage.Create({Vec2(0, 0), Vec2(world.side, world.side)}, 2000);
        for (size_t i = 0; i < world.boxes.size(); ++i) {
            static_cast<xGeometry::eBox3&>(shapes[i]) = world.boxes[i];
            areas[i].Construct(&storage, &shapes[i], 1, 1);
            areas[i].Setup(nullptr, xSpatial::eArea::AF_Begin | xSpatial::eArea::AF_End);
            areas[i].Insert(-1);
        }
    }
    ~eOurs()
    {
        for (xSpatial::eArea& area : areas)
            area.Remove();
    }
    void Quant()
    {
        world.Step();
        for (const eWorld::eMove& move : world.moved) {
            static_cast<xGeometry::eBox3&>(shapes[size_t(move.index)]) = world.boxes[size_t(move.index)];
            areas[size_t(move.index)].Update();
        }
        storage.Collide();
    }
    eWorld& world;
    xSpatial::eStorage storage;
    std::vector<eBoxShape> shapes;
    std::vector<xSpatial::eArea> areas;
};

#ifdef VARN_HAVE_BOX2D
struct ePairCounter {
    void AddPair(void*, void*) { ++pairs; }
    long pairs = 0;
};

// Box2D: one broad phase per world.
struct eBox2D {
    explicit eBox2D(eWorld& world) : world(world)
    {
        for (size_t i = 0; i < world.boxes.size(); ++i)
            proxies.push_back(broadPhase.CreateProxy(Aabb(world.boxes[i]), &world.boxes[i]));
        broadPhase.UpdatePairs(&counter);
    }
    static b2AABB Aabb(const xGeometry::eBox3& box)
    {
        b2AABB aabb;
        aabb.lowerBound.Set(box.min.x, box.min.y);
        aabb.upperBound.Set(box.max.x, box.max.y);
        return aabb;
    }
    void Quant()
    {
        world.Step();
        for (const eWorld::eMove& move : world.moved)
            broadPhase.MoveProxy(proxies[size_t(move.index)], Aabb(world.boxes[size_t(move.index)]),
                                 b2Vec2(move.dx, move.dy));
        broadPhase.UpdatePairs(&counter);
    }
    eWorld& world;
    b2BroadPhase broadPhase;
    std::vector<int32> proxies;
    ePairCounter counter;
};
#endif

// Brute force: every pair of boxes compared each quant.
struct eBrute {
    explicit eBrute(eWorld& world) : world(world) {}
    void Quant()
    {
        world.Step();
        const std::vector<xGeometry::eBox3>& b = world.boxes;
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j)
                pairs += b[i].min.x < b[j].max.x && b[j].min.x < b[i].max.x && b[i].min.y < b[j].max.y &&
                         b[j].min.y < b[i].max.y;
    }
    eWorld& world;
    long pairs = 0;
};

template <class Contestant>
void Run(benchmark::State& state)
{
    const std::vector<std::unique_ptr<eWorld>> worlds = Worlds(int(state.range(0)));
    std::vector<std::unique_ptr<Contestant>> runs;
    for (const auto& world : worlds)
        runs.push_back(std::make_unique<Contestant>(*world));
    for (int quant = 0; quant < kWarmQuants; ++quant)
        for (auto& run : runs)
            run->Quant();
    const long before = CountedAllocations();
    long quants = 0;
    for (auto _ : state) {
        for (auto& run : runs)
            run->Quant();
        ++quants;
    }
    state.counters["allocs"] = double(CountedAllocations() - before) / double(std::max(quants, 1L));
}

void BM_SpatialCollide(benchmark::State& state) { Run<eOurs>(state); }
BENCHMARK(BM_SpatialCollide)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

#ifdef VARN_HAVE_BOX2D
void BM_Box2DBroadPhase(benchmark::State& state) { Run<eBox2D>(state); }
BENCHMARK(BM_Box2DBroadPhase)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// Both on the same boxes, quant by quant; "ratio" is our time over Box2D's.
void BM_SpatialOverBox2D(benchmark::State& state)
{
    const std::vector<std::unique_ptr<eWorld>> ourWorlds = Worlds(int(state.range(0)));
    const std::vector<std::unique_ptr<eWorld>> theirWorlds = Worlds(int(state.range(0)));
    std::vector<std::unique_ptr<eOurs>> ours;
    std::vector<std::unique_ptr<eBox2D>> theirs;
    for (size_t i = 0; i < ourWorlds.size(); ++i) {
        ours.push_back(std::make_unique<eOurs>(*ourWorlds[i]));
        theirs.push_back(std::make_unique<eBox2D>(*theirWorlds[i]));
    }
    for (int quant = 0; quant < kWarmQuants; ++quant)
        for (size_t i = 0; i < ours.size(); ++i) {
            ours[i]->Quant();
            theirs[i]->Quant();
        }
    using eClock = std::chrono::steady_clock;
    eClock::duration oursTime{}, theirTime{};
    for (auto _ : state) {
        const eClock::time_point start = eClock::now();
        for (auto& run : ours)
            run->Quant();
        const eClock::time_point middle = eClock::now();
        for (auto& run : theirs)
            run->Quant();
        oursTime += middle - start;
        theirTime += eClock::now() - middle;
    }
    state.counters["ratio"] = double(oursTime.count()) / double(std::max<eClock::rep>(theirTime.count(), 1));
}
BENCHMARK(BM_SpatialOverBox2D)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
#endif

#ifdef VARN_HAVE_BOX2D
constexpr int kQueryWarmQuants = 20;

// Box queries: the same seeded boxes asked of both, over the worlds after
// a few quants of moves. Ours is the query of a shape that is not stored
// (Intersect of an area that is not filed: the pyramid, whole leaves taken
// at once, the shape test for the rest); Box2D's is its tree's query,
// whose callback tests the proxy's own box (the tree holds fattened
// boxes), so that both find exactly the stored boxes that meet the query
// box, edges included. Small queries are of the boxes' own size, large
// ones take some hundred boxes.
struct eQueries {
    eQueries(const eWorld& world, bool large, uint32_t seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> at(0, world.side), size(large ? 60 : 1, large ? 120 : 6);
        for (int i = 0; i < 256; ++i) {
            const float x = at(random), y = at(random), w = size(random), h = size(random);
            boxes.push_back({Vec3(x, y, -1), Vec3(x + w, y + h, 3)});
        }
    }
    std::vector<xGeometry::eBox3> boxes;
};

long OurQueries(eOurs& ours, const eQueries& queries, std::vector<const xSpatial::eArea*>& found)
{
    eBoxShape shape;
    xSpatial::eArea probe(ours.storage, &shape, 0, 1);
    long count = 0;
    for (const xGeometry::eBox3& box : queries.boxes) {
        static_cast<xGeometry::eBox3&>(shape) = box;
        found.clear();
        probe.Intersect(found, 0);
        count += long(found.size());
    }
    return count;
}

struct eBox2DQuery {
    bool QueryCallback(int32 proxy)
    {
        const auto* box = static_cast<const xGeometry::eBox3*>(broadPhase->GetUserData(proxy));
        if (box->min.x <= query.max.x && query.min.x <= box->max.x && box->min.y <= query.max.y &&
            query.min.y <= box->max.y)
            found->push_back(box);
        return true;
    }
    const b2BroadPhase* broadPhase;
    xGeometry::eBox3 query;
    std::vector<const xGeometry::eBox3*>* found;
};

long TheirQueries(eBox2D& theirs, const eQueries& queries, std::vector<const xGeometry::eBox3*>& found)
{
    eBox2DQuery callback{&theirs.broadPhase, {}, &found};
    long count = 0;
    for (const xGeometry::eBox3& box : queries.boxes) {
        callback.query = box;
        found.clear();
        theirs.broadPhase.Query(&callback, eBox2D::Aabb(box));
        count += long(found.size());
    }
    return count;
}

// Both on the same boxes and queries; "ratio" is our time over Box2D's,
// "found" the boxes found per query.
void BM_QueryOverBox2D(benchmark::State& state)
{
    const bool large = state.range(1) != 0;
    const std::vector<std::unique_ptr<eWorld>> ourWorlds = Worlds(int(state.range(0)));
    const std::vector<std::unique_ptr<eWorld>> theirWorlds = Worlds(int(state.range(0)));
    std::vector<std::unique_ptr<eOurs>> ours;
    std::vector<std::unique_ptr<eBox2D>> theirs;
    std::vector<eQueries> queries;
    for (size_t i = 0; i < ourWorlds.size(); ++i) {
        ours.push_back(std::make_unique<eOurs>(*ourWorlds[i]));
        theirs.push_back(std::make_unique<eBox2D>(*theirWorlds[i]));
        queries.emplace_back(*ourWorlds[i], large, uint32_t(100 + i));
    }
    for (int quant = 0; quant < kQueryWarmQuants; ++quant)
        for (size_t i = 0; i < ours.size(); ++i) {
            ours[i]->Quant();
            theirs[i]->Quant();
        }
    std::vector<const xSpatial::eArea*> ourFound;
    std::vector<const xGeometry::eBox3*> theirFound;
    long found = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        const long mine = OurQueries(*ours[i], queries[i], ourFound);
        if (mine != TheirQueries(*theirs[i], queries[i], theirFound)) {
            state.SkipWithError("the two find different boxes");
            return;
        }
        found += mine;
    }
    using eClock = std::chrono::steady_clock;
    eClock::duration oursTime{}, theirTime{};
    for (auto _ : state) {
        const eClock::time_point start = eClock::now();
        for (size_t i = 0; i < ours.size(); ++i)
            benchmark::DoNotOptimize(OurQueries(*ours[i], queries[i], ourFound));
        const eClock::time_point middle = eClock::now();
        for (size_t i = 0; i < ours.size(); ++i)
            benchmark::DoNotOptimize(TheirQueries(*theirs[i], queries[i], theirFound));
        oursTime += middle - start;
        theirTime += eClock::now() - middle;
    }
    state.counters["ratio"] = double(oursTime.count()) / double(std::max<eClock::rep>(theirTime.count(), 1));
    state.counters["found"] = double(found) / double(256 * ours.size());
}
BENCHMARK(BM_QueryOverBox2D)
    ->ArgNames({"boxes", "large"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Unit(benchmark::kMicrosecond);
#endif

void BM_BruteForce(benchmark::State& state) { Run<eBrute>(state); }
BENCHMARK(BM_BruteForce)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
