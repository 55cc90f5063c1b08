// A mission's trigger terms as the triggers check them. TriggerTagsCount:
// 1,000 triggers, each with the condition "Tags count" over a tag of 10
// units (living and dead) that never holds, all due in one quant of the
// scene, beside a floor loop that counts the same list with the same tests
// and compares directly as often; "ratio" (per trigger evaluation / per
// floor evaluation) with the allocations per evaluation; the target is at
// most 2 with nothing allocated by the term.
//
// TriggerArrival: 1,000 triggers, each with the condition "Arrival" of the
// type "Tagged entity" over a tag of 20 units standing in a round zone,
// asking for more of them than there are, so that it never holds and every
// check walks the whole tag; beside a floor loop that walks the same list
// with the same tag and zone tests and compares as often; the target is at
// most 1.3 with nothing allocated by the term. Beside them, as many checks
// of the library's term "false" give the triggers' own cost, and with it
// the least ratio that any term could reach ("least_ratio"); the keyword's
// value asked directly as often gives the term's own cost.
//
// Before anything is measured, 1,000 triggers whose condition holds must
// all fire in one quant: every trigger is due, and a broken path is never
// measured.
//
//     game_bench --benchmark_filter=TriggerTagsCount
//     game_bench --benchmark_filter=TriggerArrival
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/event.h"
#include "bench/game_start.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/terms/terms_arrival.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/units/units_entity_classes.h"
#include "heap_counting.h"
#include "loombase/quant.h"
#include "geometry/matrix34.h"
#include "rix/service.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "tests/support/sdl_text.h"

namespace {

constexpr int kTriggers = 1000;
constexpr int kUnits = 10;
// A check of every trigger is due after this much game time.
constexpr uint32_t kDue = 250;

void Fail(const char* what)
{
    std::fprintf(stderr, "game_terms: %s\n", what);
    std::abort();
}

// The same count with the same tests, over the same list, and the same
// comparison.
bool Floor(const eTag& tag, const string& operation, int32_t value)
{
    int32_t count = 0;
    for (const xEntity::eEntity* entity : xEntity::eTaggedEntities::SE_Find()->Entities())
        if (xEntity::Tagged(entity, tag))
            count += !Game::EntityClasses::IsUnit(entity) || Game::IsAlive(entity);
    return Game::CompareValues(operation, count, value);
}

// Ten units of the tag, every third dead.
void Squad(xScene::eScene& scene)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kUnits; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->ExtenderCreate("entityclasses");
        entity->ExtenderCreate("ideath");
        Game::Extender<Game::EntityClasses>(entity)->Add(eTag("unit"));
        xTest::eTextReader state(i % 3 == 2 ? "{is_alive 0}" : "{is_alive 1}");
        entity->ExtenderFind("ideath")->Load(state.reader);
        entity->Spawn();
        xEntity::Tagged(entity, eTag("squad"), true);
    }
}

// The triggers, each with its own term of the name and properties (none
// for null).
std::vector<xHelper::eTrigger*> Triggers(const char* term, const char* condition)
{
    xHelper::eTriggers& table = *xHelper::eTriggers::Get();
    table.Clear();
    std::vector<xHelper::eTrigger*> made;
    for (int i = 0; i < kTriggers; ++i) {
        auto* trigger = static_cast<xHelper::eTrigger*>(table.Item_Create("t" + std::to_string(i)));
        xHelper::eScriptTerm* item = xHelper::eScriptTerm::IR_Create(term);
        if (!item)
            Fail("a term is not registered");
        if (condition) {
            xTest::eTextReader properties(condition);
            xRix::xService::Load(item, properties.reader);
        }
        dynamic_cast<xHelper::eScriptTriggerCondition*>(trigger->Condition())->Items().push_back(item);
        made.push_back(trigger);
    }
    return made;
}

// The game runs already: the triggers compile and start as the game
// mode's start has them.
void Start()
{
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();
}

void Quant(xScene::eScene& scene)
{
    eQuantImpl::current += kDue;
    scene.Quant();
}

void TriggerTagsCount(benchmark::State& state)
{
    StartGameOnce();
    const uint32_t savedTime = eQuantImpl::current;
    xScene::eScene scene;
    scene.Create();
    Squad(scene);
    if (Game::TriggerSystem::ST_TagsCount::Count("squad") != 7 || Floor(eTag("squad"), "<<", 7))
        Fail("the count is not that of the living units");
    // Seven living: "<<" 8 holds, and every trigger fires in the one quant.
    scene.GameMode(true);
    std::vector<xHelper::eTrigger*> triggers =
        Triggers("Tags count", "{properties {Tag squad} {Operation \"<<\"} {Value 8}}");
    Start();
    Quant(scene);
    for (const xHelper::eTrigger* trigger : triggers)
        if (!trigger->On())
            Fail("a trigger whose condition holds did not fire in the quant");
    // "<<" 7 never holds: every trigger checks at every quant.
    triggers = Triggers("Tags count", "{properties {Tag squad} {Operation \"<<\"} {Value 7}}");
    Start();
    Quant(scene);

    using clock = std::chrono::steady_clock;
    clock::duration checked{}, floor{};
    uint64_t termAllocations = 0, floorAllocations = 0;
    const eTag squad("squad");
    const string operation = "<<";
    for (auto _ : state) {
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        Quant(scene);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        for (int i = 0; i < kTriggers; ++i)
            benchmark::DoNotOptimize(Floor(squad, operation, 7));
        const auto t2 = clock::now();
        termAllocations += a1 - a0;
        floorAllocations += xBench::Allocations() - a1;
        checked += t1 - t0;
        floor += t2 - t1;
    }
    for (const xHelper::eTrigger* trigger : triggers)
        if (trigger->On())
            Fail("a trigger whose condition never holds fired");
    const double evaluations = double(state.iterations()) * kTriggers;
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["trigger_ns_per_evaluation"] = ns(checked).count() / evaluations;
    state.counters["floor_ns_per_evaluation"] = ns(floor).count() / evaluations;
    state.counters["ratio"] = floor.count() > 0 ? double(checked.count()) / double(floor.count()) : 0.0;
    state.counters["trigger_allocs_per_evaluation"] = double(termAllocations) / evaluations;
    state.counters["floor_allocs_per_evaluation"] = double(floorAllocations) / evaluations;
    xHelper::eTriggers::Get()->Clear();
    scene.Destroy();
    eQuantImpl::current = savedTime;
}
BENCHMARK(TriggerTagsCount)->Unit(benchmark::kMillisecond);

constexpr int kArrivals = 20;

// The same walk of the tag with the same tests, and the same comparison.
bool ArrivalFloor(const eTag& tag, const xHelper::eZone& zone, int32_t count)
{
    int32_t left = count;
    for (const xEntity::eEntity* entity : xEntity::eTaggedEntities::SE_Find()->Entities())
        if (xEntity::Tagged(entity, tag))
            left -= zone.Inside(entity) ? 1 : 0;
    return left < 1;
}

// Twenty units of the tag, standing in the ford.
void Column(xScene::eScene& scene)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kArrivals; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->Spawn();
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(float(i % 5), float(i / 5), 0)), nullptr);
        xEntity::Tagged(entity, eTag("column"), true);
    }
}

void TriggerArrival(benchmark::State& state)
{
    StartGameOnce();
    const uint32_t savedTime = eQuantImpl::current;
    xScene::eScene scene;
    scene.Create();
    auto* ford = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    ford->Id(xHelper::eRemapableId("ford"));
    ford->Radius(10);
    ford->Position(Vec3(2, 2, 0));
    Column(scene);
    if (!ArrivalFloor(eTag("column"), *ford, kArrivals) || ArrivalFloor(eTag("column"), *ford, kArrivals + 1))
        Fail("the column does not stand in the ford");
    // All twenty are there: every trigger fires in the one quant.
    scene.GameMode(true);
    std::vector<xHelper::eTrigger*> triggers =
        Triggers("Arrival", "{properties {zone ford} {\"Observe type\" \"Tagged entity\"} {Tag column} {Count 20}}");
    Start();
    Quant(scene);
    for (const xHelper::eTrigger* trigger : triggers)
        if (!trigger->On())
            Fail("a trigger whose condition holds did not fire in the quant");
    // One more than there are: never, and every check walks the tag.
    triggers =
        Triggers("Arrival", "{properties {zone ford} {\"Observe type\" \"Tagged entity\"} {Tag column} {Count 21}}");
    Start();
    Quant(scene);

    using clock = std::chrono::steady_clock;
    clock::duration checked{}, floor{};
    uint64_t termAllocations = 0, floorAllocations = 0;
    const eTag column("column");
    for (auto _ : state) {
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        Quant(scene);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        for (int i = 0; i < kTriggers; ++i)
            benchmark::DoNotOptimize(ArrivalFloor(column, *ford, kArrivals + 1));
        const auto t2 = clock::now();
        termAllocations += a1 - a0;
        floorAllocations += xBench::Allocations() - a1;
        checked += t1 - t0;
        floor += t2 - t1;
    }
    for (const xHelper::eTrigger* trigger : triggers)
        if (trigger->On())
            Fail("a trigger whose condition never holds fired");
    // What the triggers cost without a term of the game: as many checks of
    // the library's "false", in the same scene and as often.
    triggers = Triggers("false", nullptr);
    Start();
    Quant(scene);
    clock::duration machinery{};
    for (int64_t i = 0; i < int64_t(state.iterations()); ++i) {
        const auto t0 = clock::now();
        Quant(scene);
        machinery += clock::now() - t0;
    }
    // The keyword's own value, asked directly as often: the term without
    // the script that calls it.
    clock::duration direct{};
    const string zoneName = "ford", tagName = "column";
    for (int64_t i = 0; i < int64_t(state.iterations()); ++i) {
        const auto t0 = clock::now();
        for (int k = 0; k < kTriggers; ++k)
            benchmark::DoNotOptimize(Game::TriggerSystem::SC_Arrival::TaggedInside(zoneName, tagName, kArrivals + 1));
        direct += clock::now() - t0;
    }
    const double evaluations = double(state.iterations()) * kTriggers;
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["trigger_ns_per_evaluation"] = ns(checked).count() / evaluations;
    state.counters["floor_ns_per_evaluation"] = ns(floor).count() / evaluations;
    state.counters["ratio"] = floor.count() > 0 ? double(checked.count()) / double(floor.count()) : 0.0;
    state.counters["trigger_allocs_per_evaluation"] = double(termAllocations) / evaluations;
    state.counters["floor_allocs_per_evaluation"] = double(floorAllocations) / evaluations;
    state.counters["keyword_ns_per_evaluation"] = ns(direct).count() / evaluations;
    // The least ratio any term can reach here: the checks' own cost added
    // to the floor's.
    state.counters["machinery_ns_per_evaluation"] = ns(machinery).count() / evaluations;
    state.counters["least_ratio"] =
        floor.count() > 0 ? double((machinery + floor).count()) / double(floor.count()) : 0.0;
    xHelper::eTriggers::Get()->Clear();
    scene.Destroy();
    eQuantImpl::current = savedTime;
}
BENCHMARK(TriggerArrival)->Unit(benchmark::kMillisecond);

}  // namespace
