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
// TriggerBuildingExist: the same with "Building exist" over 300 buildings
// of the building observer (three kinds, two kingdoms, some in a mission
// zone), beside a floor loop with the same extender tests and zone
// intersections; the target is at most 1.3 with nothing allocated by the
// term.
//
// TriggerCheckHealth: the condition "Check health" over a tag of 50 units
// with health, the last of them deciding, that never holds; the floor
// computes the same percentages and comparisons; the target is at most 1.3
// with nothing allocated by the term. "term_ns_per_evaluation" and
// "term_ratio" give the term's own share, its keyword's action called
// directly as often: what the triggers' checks and the script add lies
// between the two ratios.
//
// Before anything is measured, 1,000 triggers whose condition holds must
// all fire in one quant: every trigger is due, and a broken path is never
// measured.
//
// StepSelect: the selection engine "step_select" with the steps tag,
// kingdom and zone over 10,000 entities (every other one tagged, two in
// three of the north, half of them in the zone), selected into a list
// kept across selections, beside a floor loop that applies the same tests
// in the same order into a vector with a hash set beside it (and writes
// the kingdom step's console line for each entry, as the step does); both
// must select the same entities before anything is measured. "ratio" is
// per selection over per floor selection, the target at most 1.3.
//
//     game_bench --benchmark_filter=TriggerTagsCount
//     game_bench --benchmark_filter=TriggerArrival
//     game_bench --benchmark_filter=TriggerBuildingExist
//     game_bench --benchmark_filter=TriggerCheckHealth
//     game_bench --benchmark_filter=StepSelect
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/event.h"
#include "bench/game_squad.h"
#include "bench/game_start.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/internal/triggerssystem_zone_reach.h"
#include "game/triggerssystem/terms/terms_arrival.h"
#include "game/triggerssystem/terms/terms_building_exist.h"
#include "game/triggerssystem/terms/terms_check_health.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/triggerssystem/triggerssystem_gatherer_kinds.h"
#include "game/triggerssystem/triggerssystem_step_select.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_entity_classes.h"
#include "geometry/matrix34.h"
#include "heap_counting.h"
#include "loombase/quant.h"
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
constexpr int kHealthUnits = 50;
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

// Fifty units of the tag with health of 200, from 2 % to 98 %, the last at
// 60 %.
void Wounded(xScene::eScene& scene)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kHealthUnits; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->ExtenderCreate("health");
        entity->Spawn();
        const float current = i + 1 == kHealthUnits ? 120.0f : float(i + 1) * 4.0f;
        Game::Extender<Game::Health>(entity)->SetValue(Utility::ValueBounds<float>(current, 0, 200.0f), true);
        xEntity::Tagged(entity, eTag("wounded"), true);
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

// Every trigger on, or every one off; else the run ends with the text.
void ExpectAll(const std::vector<xHelper::eTrigger*>& triggers, bool on, const char* otherwise)
{
    for (const xHelper::eTrigger* trigger : triggers)
        if (trigger->On() != on)
            Fail(otherwise);
}

// The figures per evaluation of the run: the triggers' time and the
// floor's in nanoseconds, the allocations of each.
void Report(benchmark::State& state, double triggerNs, double floorNs, double termAllocations,
            double floorAllocations)
{
    const double evaluations = double(state.iterations()) * kTriggers;
    state.counters["trigger_ns_per_evaluation"] = triggerNs / evaluations;
    state.counters["floor_ns_per_evaluation"] = floorNs / evaluations;
    state.counters["ratio"] = floorNs > 0 ? triggerNs / floorNs : 0.0;
    state.counters["trigger_allocs_per_evaluation"] = termAllocations / evaluations;
    state.counters["floor_allocs_per_evaluation"] = floorAllocations / evaluations;
}

// In game mode: triggers of a condition that holds must all fire in the one
// quant; then those of the condition that never holds, checked once, which
// every quant after checks again.
std::vector<xHelper::eTrigger*> Prepared(xScene::eScene& scene, const char* term, const char* holds,
                                        const char* never)
{
    scene.GameMode(true);
    std::vector<xHelper::eTrigger*> triggers = Triggers(term, holds);
    Start();
    Quant(scene);
    ExpectAll(triggers, true, "a trigger whose condition holds did not fire in the quant");
    triggers = Triggers(term, never);
    Start();
    Quant(scene);
    return triggers;
}

// The quants of the benchmark, each checking every trigger, beside as many
// floor evaluations; the triggers' condition never holds.
template <class FloorCall>
void Measure(benchmark::State& state, xScene::eScene& scene, const std::vector<xHelper::eTrigger*>& triggers,
             FloorCall floorCall)
{
    using clock = std::chrono::steady_clock;
    clock::duration checked{}, floor{};
    uint64_t termAllocations = 0, floorAllocations = 0;
    for (auto _ : state) {
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        Quant(scene);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        for (int i = 0; i < kTriggers; ++i)
            benchmark::DoNotOptimize(floorCall());
        const auto t2 = clock::now();
        termAllocations += a1 - a0;
        floorAllocations += xBench::Allocations() - a1;
        checked += t1 - t0;
        floor += t2 - t1;
    }
    ExpectAll(triggers, false, "a trigger whose condition never holds fired");
    using ns = std::chrono::duration<double, std::nano>;
    Report(state, ns(checked).count(), ns(floor).count(), double(termAllocations), double(floorAllocations));
}

void TriggerTagsCount(benchmark::State& state)
{
    StartGameOnce();
    const uint32_t savedTime = eQuantImpl::current;
    xScene::eScene scene;
    scene.Create();
    Squad(scene, kUnits);
    if (Game::TriggerSystem::ST_TagsCount::Count("squad") != 7 || Floor(eTag("squad"), "<<", 7))
        Fail("the count is not that of the living units");
    // Seven living: "<<" 8 holds; "<<" 7 never does, and every trigger
    // checks at every quant.
    const std::vector<xHelper::eTrigger*> triggers =
        Prepared(scene, "Tags count", "{properties {Tag squad} {Operation \"<<\"} {Value 8}}",
                 "{properties {Tag squad} {Operation \"<<\"} {Value 7}}");
    const eTag squad("squad");
    const string operation = "<<";
    Measure(state, scene, triggers, [&] { return Floor(squad, operation, 7); });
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
    // All twenty are there: every trigger fires in the one quant; one more
    // than there are never holds, and every check walks the tag.
    std::vector<xHelper::eTrigger*> triggers = Prepared(
        scene, "Arrival", "{properties {zone ford} {\"Observe type\" \"Tagged entity\"} {Tag column} {Count 20}}",
        "{properties {zone ford} {\"Observe type\" \"Tagged entity\"} {Tag column} {Count 21}}");
    const eTag column("column");
    Measure(state, scene, triggers, [&] { return ArrivalFloor(column, *ford, kArrivals + 1); });
    using clock = std::chrono::steady_clock;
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
    state.counters["keyword_ns_per_evaluation"] = ns(direct).count() / evaluations;
    // The least ratio any term can reach here: the checks' own cost added
    // to the floor's.
    const double floorNs = state.counters["floor_ns_per_evaluation"];
    const double machineryNs = ns(machinery).count() / evaluations;
    state.counters["machinery_ns_per_evaluation"] = machineryNs;
    state.counters["least_ratio"] = floorNs > 0 ? (machineryNs + floorNs) / floorNs : 0.0;
    xHelper::eTriggers::Get()->Clear();
    scene.Destroy();
    eQuantImpl::current = savedTime;
}
BENCHMARK(TriggerArrival)->Unit(benchmark::kMillisecond);

constexpr int kBuildings = 300;
const char* const kKinds[] = {"buildings/farm", "buildings/mill", "buildings/tower"};

// Farms, mills and towers of north and south in turn on a line of 10 m
// steps, a round zone "yard" of 60 m about the 500 m mark; every fourth
// building under its first construction, every seventh being upgraded.
void Town(xScene::eScene& scene)
{
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
    auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    zone->Id(xHelper::eRemapableId("yard"));
    zone->Radius(60);
    zone->Position(Vec3(500, 0, 0));
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kBuildings; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->RawId(xEntity::xRaw::eId(kKinds[i % 3]));
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(float(i) * 10.0f, 0, 0)), nullptr);
        for (const char* name : {"building", "health", "entitynationality", "upgrades"})
            entity->ExtenderCreate(name);
        // Whole, or the first quant pulls it down.
        Game::Extender<Game::Health>(entity)->SetValue(Utility::ValueBounds<float>(100.0f, 0.0f, 100.0f), true);
        auto* nation = Game::Extender<Game::EntityNationality>(entity);
        nation->SetKingdomInPlace(Game::KingdomDescriptor(eTag(i % 2 ? "south" : "north")));
        nation->SetFatherLand(nation->FatherLand());
        entity->Spawn();
        Game::BuildingObserver::Get()->Add(entity);
        auto* building = Game::Extender<Game::Building>(entity);
        building->in_build = i % 4 == 3 || i % 7 == 0;
        if (i % 7 == 0)
            Game::Extender<Game::Upgrades>(entity)->currentupgrade = 1;
    }
}

// The same walk with the same tests and intersections, and the same
// comparison.
bool BuildingFloor(Game::BuildingObserver& observer, const xEntity::xRaw::eId& raw, const eTag& kingdom,
                   const xHelper::eZone& zone, const string& operation, int32_t wanted)
{
    const std::vector<Game::Building*>& extenders = observer.BuildingExtenders();
    const std::vector<xEntity::eEntity*>& buildings = observer.Buildings();
    int32_t count = 0;
    for (size_t i = 0; i < buildings.size(); ++i) {
        const xEntity::eEntity* entity = buildings[i];
        if (!entity || entity->RawId() != raw)
            continue;
        const auto* nation = Game::Extender<Game::EntityNationality>(entity);
        if (!nation || nation->FatherLand().tag != kingdom || !Game::TriggerSystem::ReachesInto(zone, *entity))
            continue;
        const Game::Building* building = extenders[i];
        count += building && (!building->in_build || building->IsUpgrading());
    }
    return Game::CompareValues(operation, count, wanted);
}

void TriggerBuildingExist(benchmark::State& state)
{
    using Game::TriggerSystem::ST_Building_Exist;
    StartGameOnce();
    const uint32_t savedTime = eQuantImpl::current;
    xScene::eScene scene;
    scene.Create();
    // The observer begins its list anew when the game mode starts.
    scene.GameMode(true);
    Town(scene);
    // North's working farms in the yard, as the floor counts them; the term
    // must find as many.
    const xHelper::eZone* yard = xHelper::eMissionZones::Get()->Find(xHelper::eRemapableId("yard"));
    Game::BuildingObserver& observer = *Game::BuildingObserver::Get();
    const xEntity::xRaw::eId farm("buildings/farm");
    int32_t farms = 0;
    while (farms < kBuildings && !BuildingFloor(observer, farm, eTag("north"), *yard, "==", farms))
        ++farms;
    if (farms == 0 || farms >= kBuildings || !ST_Building_Exist::Holds("north", "buildings/farm", "yard", farms, "=="))
        Fail("the term and the floor do not count the same farms");
    const string holds = "{properties {Kingdom north} {Building \"buildings/farm\"} {Zone yard} {Count " +
                         std::to_string(farms) + "} {Operation \"==\"}}";
    const string never = "{properties {Kingdom north} {Building \"buildings/farm\"} {Zone yard} {Count " +
                         std::to_string(farms + 1) + "} {Operation \"==\"}}";
    std::vector<xHelper::eTrigger*> triggers = Triggers("Building exist", holds.c_str());
    Start();
    Quant(scene);
    ExpectAll(triggers, true, "a trigger whose condition holds did not fire in the quant");
    triggers = Triggers("Building exist", never.c_str());
    Start();
    Quant(scene);

    // The 300 buildings' own quants are no part of an evaluation: a quant
    // with the triggers switched off is timed beside each one with them on,
    // and taken off.
    const auto enable = [&](bool on) {
        for (xHelper::eTrigger* trigger : triggers)
            trigger->Disabled(!on);
    };
    using clock = std::chrono::steady_clock;
    clock::duration checked{}, idle{}, floor{};
    int64_t termAllocations = 0;
    uint64_t floorAllocations = 0;
    const eTag north("north");
    const string operation = "==";
    for (auto _ : state) {
        enable(false);
        const uint64_t i0 = xBench::Allocations();
        const auto s0 = clock::now();
        Quant(scene);
        const auto s1 = clock::now();
        const uint64_t i1 = xBench::Allocations();
        enable(true);
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        Quant(scene);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        for (int i = 0; i < kTriggers; ++i)
            benchmark::DoNotOptimize(BuildingFloor(observer, farm, north, *yard, operation, farms + 1));
        const auto t2 = clock::now();
        termAllocations += int64_t(a1 - a0) - int64_t(i1 - i0);
        floorAllocations += xBench::Allocations() - a1;
        checked += t1 - t0;
        idle += s1 - s0;
        floor += t2 - t1;
    }
    ExpectAll(triggers, false, "a trigger whose condition never holds fired");
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["scene_ns_per_quant"] = ns(idle).count() / double(state.iterations());
    Report(state, ns(checked - idle).count(), ns(floor).count(), double(termAllocations), double(floorAllocations));
    xHelper::eTriggers::Get()->Clear();
    scene.Destroy();
    eQuantImpl::current = savedTime;
}
BENCHMARK(TriggerBuildingExist)->Unit(benchmark::kMillisecond);

// The same percentages with the same tests over the same list, the last
// entity with health deciding, and the same comparison, decoded once.
bool HealthFloor(const eTag& tag, const string& operation, float health)
{
    const bool less = operation == "<<";
    bool any = false;
    bool result = false;
    for (const xEntity::eEntity* entity : xEntity::eTaggedEntities::SE_Find()->Entities()) {
        if (!xEntity::Tagged(entity, tag))
            continue;
        any = true;
        const Game::Health* extender = Game::Extender<Game::Health>(entity);
        if (!extender || !(extender->Max() > 0.0f))
            continue;
        const float percentage = extender->Current() / extender->Max() * 100.0f;
        const float a = percentage >= 0.0f ? std::floor(percentage + 0.5f) : std::ceil(percentage - 0.5f);
        const float b = health >= 0.0f ? std::floor(health + 0.5f) : std::ceil(health - 0.5f);
        if (less)
            result = a < b;
    }
    return any && result;
}

void TriggerCheckHealth(benchmark::State& state)
{
    StartGameOnce();
    const uint32_t savedTime = eQuantImpl::current;
    xScene::eScene scene;
    scene.Create();
    Wounded(scene);
    using Game::TriggerSystem::SC_CheckHealth;
    if (SC_CheckHealth::Holds("<<", "wounded", 60.0f) != std::optional<bool>(false) ||
        HealthFloor(eTag("wounded"), "<<", 60.0f) || !HealthFloor(eTag("wounded"), "<<", 61.0f))
        Fail("the last unit's share is not 60 %");
    // The last at 60 %: "<<" 61 holds; "<<" 60 never does.
    const std::vector<xHelper::eTrigger*> triggers =
        Prepared(scene, "Check health", "{properties {Tag wounded} {Operation \"<<\"} {Health 61}}",
                 "{properties {Tag wounded} {Operation \"<<\"} {Health 60}}");

    const eTag wounded("wounded");
    const string operation = "<<";
    Measure(state, scene, triggers, [&] { return HealthFloor(wounded, operation, 60.0f); });
    // The term's own share: its keyword's action called as often, without
    // the triggers' checks and the script around it.
    using clock = std::chrono::steady_clock;
    const string tag = "wounded";
    const auto t0 = clock::now();
    for (benchmark::IterationCount n = 0; n < state.iterations(); ++n)
        for (int i = 0; i < kTriggers; ++i)
            benchmark::DoNotOptimize(SC_CheckHealth::Holds(operation, tag, 60.0f));
    const double evaluations = double(state.iterations()) * kTriggers;
    const double term = std::chrono::duration<double, std::nano>(clock::now() - t0).count() / evaluations;
    state.counters["term_ns_per_evaluation"] = term;
    state.counters["term_ratio"] = term / state.counters["floor_ns_per_evaluation"];
    xHelper::eTriggers::Get()->Clear();
    scene.Destroy();
    eQuantImpl::current = savedTime;
}
BENCHMARK(TriggerCheckHealth)->Unit(benchmark::kMillisecond);

constexpr int kSelectEntities = 10000;

// Entities on a line of 1 m steps, every other one tagged "host", two in
// three of the north and the rest of the south; the round zone "field"
// holds the middle half.
void Field(xScene::eScene& scene)
{
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
    auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    zone->Id(xHelper::eRemapableId("field"));
    zone->Radius(float(kSelectEntities) / 4);
    zone->Position(Vec3(float(kSelectEntities) / 2, 0, 0));
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kSelectEntities; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(float(i), 0, 0)), nullptr);
        entity->ExtenderCreate("entitynationality");
        auto* nation = Game::Extender<Game::EntityNationality>(entity);
        nation->SetKingdomInPlace(Game::KingdomDescriptor(eTag(i % 3 == 2 ? "south" : "north")));
        nation->SetFatherLand(nation->FatherLand());
        entity->Spawn();
        if (i % 2 == 0)
            xEntity::Tagged(entity, eTag("host"), true);
    }
}

// The same three steps by hand: the tag's entities appended unless the set
// beside the list holds them, then the kingdom's test with its console
// line, then the zone's, each keeping the order.
void SelectFloor(const eTag& tag, const eTag& kingdom, const xHelper::eZone& zone,
                 std::vector<xEntity::eEntity*>& out)
{
    std::unordered_set<const xEntity::eEntity*> present;
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(tag))
        if (entity && present.insert(entity).second)
            out.push_back(entity);
    size_t kept = 0;
    for (xEntity::eEntity* entity : out) {
        const auto* nation = Game::Extender<Game::EntityNationality>(entity);
        const bool keep = nation && nation->FatherLand().tag == kingdom;
        if (nation)
            Game::TriggerSystem::ConsoleLine("K == " + nation->FatherLand().Name() + "; stored kingdom == " +
                                             kingdom.str() + " result == " + (keep ? "0" : "1"));
        if (keep)
            out[kept++] = entity;
        else
            present.erase(entity);
    }
    out.resize(kept);
    kept = 0;
    for (xEntity::eEntity* entity : out) {
        if (zone.Inside(entity))
            out[kept++] = entity;
        else
            present.erase(entity);
    }
    out.resize(kept);
}

void StepSelect(benchmark::State& state)
{
    using namespace Game::TriggerSystem;
    StartGameOnce();
    xScene::eScene scene;
    scene.Create();
    Field(scene);
    eASE_StepSelect engine;
    static_cast<SelectionGathererTag*>(engine.items.Item_Create("tag"))->tag = "host";
    static_cast<SelectionGathererKingdom*>(engine.items.Item_Create("kingdom"))->kingdom = eTag("north");
    static_cast<SelectionGathererZone*>(engine.items.Item_Create("zone"))->zone = "field";
    const xHelper::eZone* field = xHelper::eMissionZones::Get()->Find(xHelper::eRemapableId("field"));
    const eTag host("host");
    const eTag north("north");
    std::vector<xEntity::eEntity*> selected, floored;
    engine.Select(&selected, false);
    SelectFloor(host, north, *field, floored);
    // Fewer than the tagged: the kingdom and the zone took some away.
    if (selected != floored || selected.empty() || selected.size() >= size_t(kSelectEntities) / 2)
        Fail("the engine and the floor do not select the same entities");

    using clock = std::chrono::steady_clock;
    clock::duration selecting{}, floor{};
    uint64_t engineAllocations = 0, floorAllocations = 0;
    for (auto _ : state) {
        selected.clear();
        floored.clear();
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        engine.Select(&selected, false);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        SelectFloor(host, north, *field, floored);
        const auto t2 = clock::now();
        engineAllocations += a1 - a0;
        floorAllocations += xBench::Allocations() - a1;
        selecting += t1 - t0;
        floor += t2 - t1;
        benchmark::DoNotOptimize(selected.data());
        benchmark::DoNotOptimize(floored.data());
    }
    if (selected != floored)
        Fail("the engine and the floor do not select the same entities");
    using ns = std::chrono::duration<double, std::nano>;
    const double selections = double(state.iterations());
    state.counters["select_ns"] = ns(selecting).count() / selections;
    state.counters["floor_ns"] = ns(floor).count() / selections;
    state.counters["ratio"] = floor.count() > 0 ? ns(selecting).count() / ns(floor).count() : 0.0;
    state.counters["select_allocs"] = double(engineAllocations) / selections;
    state.counters["floor_allocs"] = double(floorAllocations) / selections;
    state.counters["selected"] = double(selected.size());
    scene.Destroy();
}
BENCHMARK(StepSelect)->Unit(benchmark::kMillisecond);

}  // namespace
