// The shared game utilities against plain loops, in one run. First the
// zone-and-kingdom criteria over 5,000 units of four kingdoms spread over
// a 512-unit map, with a mission zone of radius 100 at its middle and one kingdom named,
// beside a floor that reads each unit's kingdom tag and compares it. Then
// the cut-scene names' look-up of every listed name (1,000 files) beside
// std::lower_bound on the same sorted names. Reported: time per entity or
// name, and heap allocations per operation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bench/game_kingdom_units.h"
#include "bench/game_start.h"
#include "game/css/css_data_base.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/utility/utility_zone_kingdom.h"
#include "heap_counting.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "scene_mounted_folder.h"

namespace {

constexpr int kUnits = 5000;
constexpr int kNames = 1000;

// Shared by the criteria benchmark and its floor, so both walk units made by the same steps. The
// scene is created before the kingdoms, the zone and the units that are put into it.
struct CriteriaWorld {
    CriteriaWorld()
    {
        StartGameOnce();
        scene.Create();
        kingdoms = CreateKingdoms(4);
        auto* ford = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
        ford->Position(Vec3(0, 0, 0));
        ford->Radius(100);
        // This id is what ties the circle to the criteria, which ask for "ford" by name; change
        // one and the other must follow.
        ford->Id(xHelper::eRemapableId("ford"));
        eSeededSpread spread(512.0f);
        // Kingdoms are dealt in turn, 1,250 units to each, so neighbours in the list belong to
        // different kingdoms and the answer keeps changing along the walk.
        for (int i = 0; i < kUnits; ++i)
            units.push_back(SpawnKingdomUnit(scene, kingdoms[size_t(i % 4)], spread.Next(), {"ideath"}));
    }
    ~CriteriaWorld() { scene.Destroy(); }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::vector<xEntity::eEntity*> units;
};

void BM_GameUtilities_Matches(benchmark::State& state)
{
    CriteriaWorld world;
    const Game::ZoneKingdomCriteria criteria("kingdom1", "ford");
    // SkipWithError does not leave the function, so the return is needed to keep the loop from
    // running without a zone.
    if (!criteria.zone) {
        state.SkipWithError("no zone");
        return;
    }
    // Declared outside the loop so that the last pass's count can be reported; each pass starts it
    // again from 0.
    int matched = 0;
    {
        xBench::eAllocationCount allocations(state, kUnits);
        for (auto _ : state) {
            matched = 0;
            for (const xEntity::eEntity* unit : world.units)
                matched += criteria.Matches(unit) ? 1 : 0;
            benchmark::DoNotOptimize(matched);
        }
    }
    state.counters["matched"] = matched;
    // The rate counts 5,000 units per iteration and is then inverted into seconds per unit: a pass
    // of 50 us gives 50e-6 / 5,000 = 10e-9, which the console prints as 10n.
    state.counters["ns_per_entity"] =
        benchmark::Counter(double(kUnits), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameUtilities_Matches)->Unit(benchmark::kMicrosecond);

void BM_GameUtilities_MatchesFloor(benchmark::State& state)
{
    CriteriaWorld world;
    // Built once, so that the loop pays only for reading each unit's tag and comparing it;
    // position is not tested here.
    const eTag wanted("kingdom1");
    xBench::eAllocationCount allocations(state, kUnits);
    for (auto _ : state) {
        int matched = 0;
        for (const xEntity::eEntity* unit : world.units)
            matched += Game::EntityKingdomDescriptor(unit).tag == wanted ? 1 : 0;
        benchmark::DoNotOptimize(matched);
    }
    state.counters["ns_per_entity"] =
        benchmark::Counter(double(kUnits), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameUtilities_MatchesFloor)->Unit(benchmark::kMicrosecond);

// The cut-scene folder of 1,000 entities, listed once.
struct NamesWorld {
    static xSceneBench::eMountedFolder::eFiles Files()
    {
        xSceneBench::eMountedFolder::eFiles files;
        // 7919 and 10007 share no factor, so the 1,000 numbers are all different, and they come
        // out of order: 0, 7919, 5831, 3743.
        for (int i = 0; i < kNames; ++i)
            files.emplace_back("entity/css/scene" + std::to_string(i * 7919 % 10007) + ".def", "{entity}");
        return files;
    }
    // The folder is declared before the names, so it is built first and its files are there when
    // Refresh lists them.
    NamesWorld() : folder("game_utilities_bench", Files())
    {
        StartGameOnce();
        names.Refresh();
        sorted = names.Names();
    }
    xSceneBench::eMountedFolder folder;
    Game::CSSDataBase names;
    std::vector<string> sorted;
};

void BM_GameUtilities_CutSceneFind(benchmark::State& state)
{
    NamesWorld world;
    // The time per name is divided by the fixed kNames, so a list of another length would falsify
    // it.
    if (world.sorted.size() != size_t(kNames)) {
        state.SkipWithError("the names were not listed");
        return;
    }
    xBench::eAllocationCount allocations(state, kNames);
    for (auto _ : state) {
        int found = 0;
        // Find answers with an index, so 0 is a hit too and only a negative result is a miss.
        for (const string& name : world.sorted)
            found += world.names.Find(name) >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["ns_per_name"] =
        benchmark::Counter(double(kNames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameUtilities_CutSceneFind)->Unit(benchmark::kMicrosecond);

void BM_GameUtilities_CutSceneFindFloor(benchmark::State& state)
{
    NamesWorld world;
    // The binary search needs ascending order, and nothing here sorts the list: it relies on the
    // order in which Names() gave it.
    const std::vector<string>& sorted = world.sorted;
    xBench::eAllocationCount allocations(state, kNames);
    for (auto _ : state) {
        int found = 0;
        for (const string& name : sorted) {
            const auto at = std::lower_bound(sorted.begin(), sorted.end(), name);
            // lower_bound gives the first name not less than the one sought, so the end is ruled
            // out before reading it, and equality tells a hit from a mere successor.
            found += at != sorted.end() && *at == name ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["ns_per_name"] =
        benchmark::Counter(double(kNames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameUtilities_CutSceneFindFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
