// A mission's trigger terms as the triggers check them, each benchmark
// with 1,000 triggers all due in one quant of the scene beside a floor loop
// that walks the same list with the same tests and compares directly as
// often; "ratio" (per trigger evaluation / per floor evaluation) with the
// allocations per evaluation.
//
// TriggerTagsCount: the condition "Tags count" over a tag of 10 units
// (living and dead) that never holds; the target is at most 2 with nothing
// allocated by the term.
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
//     game_bench --benchmark_filter='Trigger(TagsCount|CheckHealth)'
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "bench/game_start.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/terms/terms_check_health.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/units/units_entity_classes.h"
#include "heap_counting.h"
#include "loombase/quant.h"
#include "rix/service.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "tests/support/sdl_text.h"

namespace {

constexpr int kTriggers = 1000;
constexpr int kUnits = 10;
constexpr int kHealthUnits = 50;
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

// The triggers, each with its own term of the kind over the units.
template <class Term>
std::vector<xHelper::eTrigger*> Triggers(const char* condition)
{
    xHelper::eTriggers& table = *xHelper::eTriggers::Get();
    table.Clear();
    std::vector<xHelper::eTrigger*> made;
    for (int i = 0; i < kTriggers; ++i) {
        auto* trigger = static_cast<xHelper::eTrigger*>(table.Item_Create("t" + std::to_string(i)));
        auto* term = new Term;
        xTest::eTextReader properties(condition);
        xRix::xService::Load(term, properties.reader);
        dynamic_cast<xHelper::eScriptTriggerCondition*>(trigger->Condition())->Items().push_back(term);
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

// In game mode: triggers of a condition that holds must all fire in the one
// quant; then those of the condition that never holds, checked once, which
// every quant after checks again.
template <class Term>
std::vector<xHelper::eTrigger*> Prepared(xScene::eScene& scene, const char* holds, const char* never)
{
    scene.GameMode(true);
    std::vector<xHelper::eTrigger*> triggers = Triggers<Term>(holds);
    Start();
    Quant(scene);
    for (const xHelper::eTrigger* trigger : triggers)
        if (!trigger->On())
            Fail("a trigger whose condition holds did not fire in the quant");
    triggers = Triggers<Term>(never);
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
    // Seven living: "<<" 8 holds; "<<" 7 never does.
    const std::vector<xHelper::eTrigger*> triggers = Prepared<Game::TriggerSystem::ST_TagsCount>(
        scene, "{properties {Tag squad} {Operation \"<<\"} {Value 8}}",
        "{properties {Tag squad} {Operation \"<<\"} {Value 7}}");

    const eTag squad("squad");
    const string operation = "<<";
    Measure(state, scene, triggers, [&] { return Floor(squad, operation, 7); });
    xHelper::eTriggers::Get()->Clear();
    scene.Destroy();
    eQuantImpl::current = savedTime;
}
BENCHMARK(TriggerTagsCount)->Unit(benchmark::kMillisecond);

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
        Prepared<SC_CheckHealth>(scene, "{properties {Tag wounded} {Operation \"<<\"} {Health 61}}",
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

}  // namespace
