// The mission zones' members on a warm cache, and the waypoints' choice.
//   BM_Zones_ActorsInZone/n   GetActorsInZone(id) with n mission zones, the
//                             members worked out already; 16 ids spread over
//                             the zones are asked in turn
//   BM_Zones_Floor/n          a hand-written floor: a hash map from the id's
//                             tag to a member vector, the same ids asked
//   BM_Waypoints_Transition   GetTransitionFor over a fan of 8 weighted
//                             transitions, once warm; "allocs" is the heap
//                             allocations per choice
// The targets: the count of zones does not matter (10,000 within 1.2x of
// 10), and the look-up is within 2x of the floor. The look-up reads the
// scene's current extenders, one slot of the zones' index by id and the
// zone's own cache entry, where the floor pays for one table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "scene_app_start.h"

// The allocations counted so far by the program's allocation functions
// (scene_notify.cpp).
long CountedAllocations();

namespace {

constexpr int kAsked = 16;
constexpr int kEntities = 64;

// A scene with n circle zones "z<i>" in a row and entities spread over
// them, every zone's members worked out.
struct eZoneWorld {
    explicit eZoneWorld(int n)
    {
        xSceneBench::AppStart();
        eQuantImpl::current = 1000;
        scene.Create();
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        for (int i = 0; i < kEntities; ++i) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(prototype, 0);
            scene.RegisterEntity(entity, true);
            const float x = float(i % n) * 10;
            entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 0, 0)), nullptr);
        }
        xHelper::eMissionZones& zones = *xHelper::eMissionZones::Get();
        for (int i = 0; i < n; ++i) {
            auto* zone = static_cast<xHelper::eZoneCircle*>(zones.Item_Create("circle"));
            zone->Id(xHelper::eRemapableId("z" + std::to_string(i)));
            zone->Position(Vec3(float(i) * 10, 0, 0));
            zone->Radius(2);
        }
        for (int k = 0; k < kAsked; ++k)
            asked.emplace_back("z" + std::to_string(k * n / kAsked));
        for (int i = 0; i < n; ++i)
            xHelper::GetActorsInZone(xHelper::eRemapableId("z" + std::to_string(i)));
    }
    ~eZoneWorld() { scene.Destroy(); }

    xScene::eScene scene;
    std::vector<xHelper::eRemapableId> asked;
};

void BM_Zones_ActorsInZone(benchmark::State& state)
{
    eZoneWorld world(int(state.range(0)));
    size_t k = 0;
    for (auto _ : state) {
        const auto& members = xHelper::GetActorsInZone(world.asked[k]);
        benchmark::DoNotOptimize(members.data());
        k = (k + 1) % kAsked;
    }
}
BENCHMARK(BM_Zones_ActorsInZone)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

void BM_Zones_Floor(benchmark::State& state)
{
    const int n = int(state.range(0));
    eZoneWorld world(n);
    std::unordered_map<const void*, std::vector<eSoftLink<xEntity::eEntity>>> members;
    xHelper::eMissionZones& zones = *xHelper::eMissionZones::Get();
    for (int i = 0; i < zones.Size(); ++i)
        members[&zones.Zone(i)->Id().Tag().str()] = xHelper::GetActorsInZone(zones.Zone(i)->Id());
    size_t k = 0;
    for (auto _ : state) {
        const auto found = members.find(&world.asked[k].Tag().str());
        benchmark::DoNotOptimize(found->second.data());
        k = (k + 1) % kAsked;
    }
}
BENCHMARK(BM_Zones_Floor)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

void BM_Waypoints_Transition(benchmark::State& state)
{
    xSceneBench::AppStart();
    xScene::eScene scene;
    scene.Create();
    auto* hub = new xHelper::xWaypoint::eWaypoint;
    hub->Id(xHelper::eRemapableId("hub"));
    for (int i = 0; i < 8; ++i)
        hub->Transitions().emplace_back(xHelper::eRemapableId("spoke" + std::to_string(i)));
    xHelper::xWaypoint::eWaypoints::Get()->Insert(hub);
    const xHelper::eRemapableId previous("spoke3");
    benchmark::DoNotOptimize(hub->GetTransitionFor(nullptr, previous));
    const long before = CountedAllocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(hub->GetTransitionFor(nullptr, previous));
    state.counters["allocs"] =
        benchmark::Counter(double(CountedAllocations() - before), benchmark::Counter::kAvgIterations);
    scene.Destroy();
}
BENCHMARK(BM_Waypoints_Transition);

}  // namespace
