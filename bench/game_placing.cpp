// Placing buildings in a city.
//
// BSPFQuant/n: one quant of the building spawn place finder (one request,
// 25 candidates; in the city of 100 a request now and then finds a place at
// its edge, "found") in a city of n listed buildings on a
// 10-unit grid with 50 sewers and 20 prohibited zones. Beside it runs the
// floor: the same box tests (the prohibited circles, the widened box
// against every build area until one meets it, the sewers) over plain
// arrays of the build areas, for the first 25 cells of the spiral. "ratio"
// (ours / floor) at most 2; "us_per_quant" under 1,000 at 500 buildings.
// "rtree_us" reports a Boost.Geometry R-tree of the build areas answering
// the same tests.
//
// FindPlaceAllFail/kind: the spawn place finder's search in the city of
// 500 at its centre, for a building kind (0: nothing fits, the wanted point
// and 120 ring cells) and a unit kind (1: refused inside the build areas,
// found in the gaps between them); reported.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/buildings/buildings_constructor.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_prohibited_zones.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/spawn/spawn_building_place_finder.h"
#include "game/spawn/spawn_place_finder.h"
#include "geometry/obb2.h"
#include "geometry/primitives.h"
#include "geometry/sphere.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_zones.h"
#include "scene/helper/helper_zone.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clipper.h"
#include "scene/scene/scene_clippers.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_storage.h"
#include "tests/support/sdl_text.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<float, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;

constexpr float kSpacing = 10.0f;
constexpr float kHalf = 4.0f;
constexpr float kPatternHalf = 2.0f;
constexpr int kSewers = 50;
constexpr int kZones = 20;

std::string AreaText(float x, float y, float h)
{
    return "{area \"build_area\" {static} {obb2 {center " + std::to_string(x) + " " + std::to_string(y) +
           "} {axis 1 0} {extent " + std::to_string(h) + " " + std::to_string(h) + "}}}";
}

void LoadZones(xEntity::eEntity* entity, const std::string& text)
{
    auto* zones = static_cast<xEntity::eZones*>(entity->ExtenderCreate("zones"));
    xTest::eTextReader r(text.c_str());
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        zones->LoadLocal(it);
}

struct City {
    explicit City(int count)
    {
        StartGameOnce();
        scene.Create();
        xSpatial::eSpatialExtender::Get()->Main().Create({Vec2(-2000, -2000), Vec2(2000, 2000)}, 8000);
        auto* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
            Vec4(-1000, -1000, 1000, 1000);
        clippers->Update();
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId("bench_house"));
        prototype->ExtenderCreate("building");
        LoadZones(prototype, AreaText(0, 0, kPatternHalf));
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("bench_house")].prototype = prototype;
        // The city fills a square about the origin, row by row.
        int side = 1;
        while (side * side < count)
            ++side;
        const float origin = -kSpacing * float(side - 1) * 0.5f;
        for (int i = 0; i < count; ++i) {
            const float x = origin + kSpacing * float(i % side);
            const float y = origin + kSpacing * float(i / side);
            Game::BuildingObserver::Get()->Add(Placed(x, y, kHalf, "building"));
            areas.push_back({Vec2(x, y), Vec2(1, 0), Vec2(kHalf, kHalf)});
        }
        // Sewers and prohibited circles outside the city, where every test
        // must still look at them.
        for (int i = 0; i < kSewers; ++i) {
            const float x = -origin + 40.0f + 10.0f * float(i);
            Placed(x, 300, 2, "sewers");
            sewers.push_back({Vec2(x, 300), Vec2(1, 0), Vec2(2, 2)});
        }
        auto* prohibited = Game::ProhibitedBuildingsZones::Get();
        for (int i = 0; i < kZones; ++i) {
            auto* zone = static_cast<xHelper::eZoneCircle*>(prohibited->zones.Item_Create("circle"));
            zone->Id(xHelper::eRemapableId("bench_" + std::to_string(i)));
            zone->Position(Vec3(-origin + 40.0f + 12.0f * float(i), -300, 0));
            zone->Radius(5);
            circles.push_back({Vec2(zone->Position().x, zone->Position().y), 5.0f});
        }
        eQuantImpl::delta = 0.04f;
    }
    ~City()
    {
        scene.Destroy();
        GlobalDestroy("mod");
    }
    xEntity::eEntity* Placed(float x, float y, float h, const char* extender)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->ExtenderCreate(extender);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        LoadZones(entity, AreaText(x, y, h));
        entity->Spawn();
        return entity;
    }

    xScene::eScene scene;
    std::vector<xGeometry::eObb2> areas;
    std::vector<xGeometry::eObb2> sewers;
    std::vector<xGeometry::eCircle2> circles;
};

struct Callback : Game::BuildingSpawnPlaceFinderCallbackInterface {
    void OnPlaceFound(const xEntity::xRaw::eId&, const Vec3&) override { ++found; }
    int found = 0;
};

// The floor's refusal of one candidate: the same tests in the same order.
bool FloorRefuses(const City& city, const Vec2& at)
{
    const xGeometry::eObb2 own{at, Vec2(1, 0), Vec2(kPatternHalf, kPatternHalf)};
    for (const xGeometry::eCircle2& circle : city.circles)
        if (xGeometry::Intersecting(own, circle))
            return true;
    const xGeometry::eObb2 widened{at, Vec2(1, 0), Vec2(kPatternHalf * 1.5f, kPatternHalf * 1.5f)};
    for (const xGeometry::eObb2& area : city.areas)
        if (xGeometry::Intersecting(widened, area))
            return true;
    for (const xGeometry::eObb2& sewer : city.sewers)
        if (xGeometry::Intersecting(widened, sewer))
            return true;
    return false;
}

void BM_GamePlacing_BSPFQuant(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    City city(int(state.range(0)));
    Game::BuildingSpawnPlaceFinder* finder = Game::BuildingSpawnPlaceFinder::Get();
    Callback callback;
    const Vec3 centre(0, 0, 0);
    bgi::rtree<Box, bgi::quadratic<16>> tree;
    for (const xGeometry::eObb2& area : city.areas)
        tree.insert(Box(Point(area.center.x - area.extent.x, area.center.y - area.extent.y),
                        Point(area.center.x + area.extent.x, area.center.y + area.extent.y)));
    const auto& spiral = Game::BuildingSpawnPlaceFinder::Spiral();
    clock::duration ours{}, floor{}, rtree{};
    int refused = 0;
    int steps = 0;
    for (auto _ : state) {
        if (finder->Queued(false) == 0 || steps % 70 == 0) {
            finder->Destroy();
            finder->RequestPlace(xEntity::xRaw::eId("bench_house"), centre, 0.0f, &callback,
                                 Game::KingdomDescriptor(eTag("north")), false, 0.0f);
        }
        const auto t0 = clock::now();
        finder->Quant();
        const auto t1 = clock::now();
        for (int k = 0; k < 25; ++k) {
            const auto& cell = spiral[size_t(k)];
            refused += FloorRefuses(city, Vec2(float(cell.first) * 3.0f, float(cell.second) * 3.0f));
        }
        const auto t2 = clock::now();
        for (int k = 0; k < 25; ++k) {
            const auto& cell = spiral[size_t(k)];
            const float x = float(cell.first) * 3.0f;
            const float y = float(cell.second) * 3.0f;
            const float h = kPatternHalf * 1.5f;
            const Box query(Point(x - h, y - h), Point(x + h, y + h));
            refused += tree.qbegin(bgi::intersects(query)) != tree.qend();
        }
        const auto t3 = clock::now();
        ours += t1 - t0;
        floor += t2 - t1;
        rtree += t3 - t2;
        ++steps;
    }
    benchmark::DoNotOptimize(refused);
    const double n = double(state.iterations());
    auto us = [&](clock::duration d) { return std::chrono::duration<double>(d).count() / n * 1e6; };
    state.counters["us_per_quant"] = us(ours);
    state.counters["floor_us"] = us(floor);
    state.counters["rtree_us"] = us(rtree);
    state.counters["ratio"] = us(ours) / us(floor);
    state.counters["found"] = callback.found;
    finder->Destroy();
}
BENCHMARK(BM_GamePlacing_BSPFQuant)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_GamePlacing_FindPlaceAllFail(benchmark::State& state)
{
    City city(500);
    auto* walker = city.Placed(5000, 5000, 1, "buildingpiece");
    // A unit kind: a circle zone that meets every build area's box test;
    // a building kind: the prototype, refused by the construction rules.
    const xEntity::eEntity* kind = state.range(0) == 0 ? xEntity::xRaw::eId("bench_house").Entity() : walker;
    int found = 0;
    for (auto _ : state) {
        bool ok = false;
        Game::SpawnPlaceFinder::FindPlace(Vec3(0, 0, 0), kind, ok);
        found += ok;
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_GamePlacing_FindPlaceAllFail)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
