// Selection by the "advanced" engine beside a hand-written scan of the same
// entities with the same tests, into a reserved vector.
//   BM_Selection_FilteredRatio/n  "all" with an include "tag" term and an
//                                 exclude "player" term over n entities (every
//                                 second tagged, a quarter of the player left
//                                 out)
//   BM_Selection_ZoneRatio/n      "zone" over one circle zone holding about
//                                 half of the n entities, its members worked
//                                 out already; the scan walks the same
//                                 members
// Both forms are timed in one loop, in processor time of the thread: "ratio"
// is the selection over the scan,
// "ns_per_entity" the selection's time per entity of the scene, and
// "allocs" the heap allocations per selection once warm (the selector fills
// a vector of the caller's).
// The targets: ratio at most 1.5, ns_per_entity flat from 1,000 to 50,000
// (linear in the count), allocs 0.
#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_selection_advanced.h"
#include "scene/helper/helper_selection_terms.h"
#include "scene/helper/helper_selection_zones.h"
#include "scene/helper/helper_selector.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_players.h"
#include "scene_app_start.h"

// The allocations counted so far by the program's allocation functions
// (scene_notify.cpp).
long CountedAllocations();

namespace {

using namespace xHelper::xSelection;
using xEntity::eEntity;

constexpr int kRounds = 10;

// A scene of n entities on a square grid one unit apart, every second one
// tagged "x", players 0 to 3 in turn; a circle zone "pond" over the left
// half, its members worked out.
class eWorld {
public:
    explicit eWorld(int n) : count(n)
    {
        xSceneBench::AppStart();
        eQuantImpl::current = 1000;
        scene.Create();
        static const eEntity* prototype = new eEntity;
        int side = 1;
        while (side * side < n)
            ++side;
        const std::vector<eTag> tags{eTag("x")};
        for (int i = 0; i < n; ++i) {
            auto* entity = new eEntity;
            entity->MakeInstance(prototype, 0);
            scene.RegisterEntity(entity, true);
            entity->SetPlacementMatrix(
                Matrix34(Matrix34::ID.Rotation(), Vec3(float(i % side), float(i / side), 0)), nullptr);
            if (i % 2 == 0)
                xEntity::Tags(entity, tags);
            entity->Player(xEntity::ePlayerId(static_cast<unsigned char>(i % 4)));
        }
        auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
        zone->Id(pond);
        zone->Position(Vec3(0, float(side) / 2, 0));
        zone->Radius(float(side) * 0.8f);
        xHelper::GetActorsInZone(pond);

        filtered.Init(xHelper::eSelector::eS_Source, "");
        auto& engine = *static_cast<eASE_Generic*>(filtered.Engine());
        auto* group = static_cast<eGroup*>(engine.items.Item_Create("group"));
        group->gatherers.Item_Create("all");
        static_cast<eSF_Tag*>(group->include.Item_Create("tag"))->tag = tag;
        static_cast<eSF_Player*>(group->exclude.Item_Create("player"))->player = excluded;

        inZone.Init(xHelper::eSelector::eS_Source, "");
        auto& zoned = *static_cast<eASE_Generic*>(inZone.Engine());
        auto* zoneGroup = static_cast<eGroup*>(zoned.items.Item_Create("group"));
        static_cast<eSG_Zone*>(zoneGroup->gatherers.Item_Create("zone"))->zone = pond;
    }
    ~eWorld() { scene.Destroy(); }

    const int count;
    xScene::eScene scene;
    const eTag tag{"x"};
    const xEntity::ePlayerId excluded{1};
    const xHelper::eRemapableId pond{"pond"};
    xHelper::eSelector filtered;
    xHelper::eSelector inZone;
};

// The hand-written form of the filtered selection: the same entities the
// "all" gatherer proposes, the same tests, nothing of the engine.
void ScanFiltered(const eWorld& world, eEntities& out)
{
    out.clear();
    const xScene::ePlayers* players = xScene::ePlayers::Get();
    for (eEntity* entity : world.scene.Entities()) {
        if (!entity || (entity->Inactive() && xEntity::Linked(entity)))
            continue;
        if (players && players->IsSame(world.excluded, entity->Player()))
            continue;
        if (xEntity::Tagged(entity, world.tag))
            out.push_back(entity);
    }
}

void ScanZone(const eWorld& world, eEntities& out)
{
    out.clear();
    for (const auto& member : xHelper::GetActorsInZone(world.pond))
        if (eEntity* entity = member.Get())
            out.push_back(entity);
}

// The thread's processor time in seconds: other work on the machine does
// not count.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Times the selector and the scan in turn, many rounds per timing so that
// the clock's own cost stays small.
template <class Scan>
void Ratio(benchmark::State& state, const eWorld& world, const xHelper::eSelector& selector, Scan scan)
{
    eEntities ours, theirs;
    ours.reserve(size_t(world.count));
    theirs.reserve(size_t(world.count));
    selector.Entities(ours);
    scan(world, theirs);
    if (ours != theirs)
        state.SkipWithError("the selection and the scan differ");
    double selecting = 0, scanning = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long mark = CountedAllocations();
        const double t0 = ThreadSeconds();
        for (int i = 0; i < kRounds; ++i) {
            selector.Entities(ours);
            benchmark::DoNotOptimize(ours.data());
        }
        const double t1 = ThreadSeconds();
        allocations += CountedAllocations() - mark;
        for (int i = 0; i < kRounds; ++i) {
            scan(world, theirs);
            benchmark::DoNotOptimize(theirs.data());
        }
        scanning += ThreadSeconds() - t1;
        selecting += t1 - t0;
    }
    const double selections = double(state.iterations()) * kRounds;
    state.counters["ratio"] = selecting / scanning;
    state.counters["ns_per_entity"] = selecting / selections / double(world.count) * 1e9;
    state.counters["scan_ns_per_entity"] = scanning / selections / double(world.count) * 1e9;
    state.counters["allocs"] = double(allocations) / selections;
    state.counters["found"] = double(ours.size());
}

void BM_Selection_FilteredRatio(benchmark::State& state)
{
    const eWorld world(int(state.range(0)));
    Ratio(state, world, world.filtered, ScanFiltered);
}
BENCHMARK(BM_Selection_FilteredRatio)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_Selection_ZoneRatio(benchmark::State& state)
{
    const eWorld world(int(state.range(0)));
    Ratio(state, world, world.inZone, ScanZone);
}
BENCHMARK(BM_Selection_ZoneRatio)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace
