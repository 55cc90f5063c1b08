// A mission command's keyword as a trigger runs it. 10,000 runs of the
// compiled call {SC_Change_pl_gold  "north" 1} on a script stack beside
// the same work called directly (the kingdom found by name, its money set,
// the event sent): what the script adds to the command's own cost. "ratio"
// (script / direct) with the allocations per run of each; the target is at
// most 1.5.
//
// Before anything is measured, both ways must move the money by one: a
// broken path is never measured.
//
// TermTagsCount: the trigger condition {expr {st_tags_count "horde" "<<" 1}}
// evaluated as the trigger's check runs it, over a tag on 5,000 entities
// (living units, dead units, buildings), beside a floor loop that counts
// the same list with the same tests; "ratio" (term / floor) with the
// allocations per evaluation; the target is at most 1.3 with nothing
// allocated.
//
//     game_bench --benchmark_filter=CommandGold
//     game_bench --benchmark_filter=TermTagsCount
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/commands/commands_change_player_gold.h"
#include "game/triggerssystem/commands/commands_tags_count.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_trigger_threads.h"
#include "heap_counting.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
#include "tests/support/sdl_text.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kRuns = 10000;
const char* const kCall = "{SC_Change_pl_gold  \"north\" 1}";

void Fail(const char* what)
{
    std::fprintf(stderr, "game_commands: %s\n", what);
    std::abort();
}

// The keyword's work without the script: what the call comes down to.
void Direct(const string& name, int gold)
{
    Game::Kingdom* kingdom = Game::Kingdoms::Get()->FindByName(name);
    kingdom->Set(0, kingdom->Get(0) + float(gold));
    Game::TriggerSystem::GoldChangedByMission data(kingdom, gold);
    eEvent(Game::TriggerSystem::SC_ChangePlayerGold::kGoldChanged, &data).Send();
}

void Scripted(xScript::eInstance& instance, const xScript::eAtom& call)
{
    xScript::eStack* stack = xScript::eStack::Create(&instance);
    stack->SetCode(&call);
    xRix::eValue result;
    instance.Execute(stack, false, &result);
}

void CommandGold(benchmark::State& state)
{
    xTest::CreateStartModules();
    Game::RegisterAll();
    xScene::eScene scene;
    scene.Create();
    Game::Kingdom* north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    xScript::eInstance instance(nullptr, nullptr, &xScript::StaticBase());
    std::unique_ptr<xScript::eAtom> call;
    {
        xScript::eChangeCollection scope(nullptr, &xScript::StaticBase());
        string error;
        call.reset(xScript::LoadAtom(kCall, &error));
        if (!call || !error.empty())
            Fail("the call did not load");
    }
    Scripted(instance, *call);
    if (north->Gold() != 1.0f)
        Fail("the scripted call did not move the money");
    Direct("north", 1);
    if (north->Gold() != 2.0f)
        Fail("the direct call did not move the money");

    using clock = std::chrono::steady_clock;
    clock::duration scripted{}, direct{};
    uint64_t scriptedAllocations = 0, directAllocations = 0;
    const string name = "north";
    for (auto _ : state) {
        north->Set(0, 0.0f);
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        for (int i = 0; i < kRuns; ++i)
            Scripted(instance, *call);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        for (int i = 0; i < kRuns; ++i)
            Direct(name, 1);
        const auto t2 = clock::now();
        scriptedAllocations += a1 - a0;
        directAllocations += xBench::Allocations() - a1;
        scripted += t1 - t0;
        direct += t2 - t1;
        benchmark::DoNotOptimize(north->Gold());
    }
    const double runs = double(state.iterations()) * kRuns;
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["script_ns_per_run"] = ns(scripted).count() / runs;
    state.counters["direct_ns_per_run"] = ns(direct).count() / runs;
    state.counters["ratio"] = direct.count() > 0 ? double(scripted.count()) / double(direct.count()) : 0.0;
    state.counters["script_allocs_per_run"] = double(scriptedAllocations) / runs;
    state.counters["direct_allocs_per_run"] = double(directAllocations) / runs;
    call.reset();
    scene.Destroy();
}
BENCHMARK(CommandGold)->Unit(benchmark::kMillisecond);

constexpr int kHorde = 5000;
constexpr int kChecks = 1000;
const char* const kCondition = "{expr {st_tags_count \"horde\" \"<<\" 1}}";

// The same count with the same tests, over the same list.
bool Floor(const eTag& tag)
{
    int32_t count = 0;
    for (const xEntity::eEntity* entity : xEntity::eTaggedEntities::SE_Find()->Entities())
        if (xEntity::Tagged(entity, tag))
            count += !Game::EntityClasses::IsUnit(entity) || Game::IsAlive(entity);
    return Game::CompareValues("<<", count, 1);
}

// A third living units, a third dead units, a third buildings.
void Horde(xScene::eScene& scene)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kHorde; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->ExtenderCreate("entityclasses");
        entity->ExtenderCreate("ideath");
        Game::Extender<Game::EntityClasses>(entity)->Add(eTag(i % 3 == 2 ? "building" : "unit"));
        xTest::eTextReader state(i % 3 == 1 ? "{is_alive 0}" : "{is_alive 1}");
        entity->ExtenderFind("ideath")->Load(state.reader);
        entity->Spawn();
        xEntity::Tagged(entity, eTag("horde"), true);
    }
}

void TermTagsCount(benchmark::State& state)
{
    xTest::CreateStartModules();
    Game::RegisterAll();
    xScene::eScene scene;
    scene.Create();
    Horde(scene);
    // Compiled and checked as the mission's triggers are.
    xHelper::eTriggerThreads* threads = xHelper::eTriggerThreads::Get();
    std::unique_ptr<xScript::eAtom> condition = threads->Compile(kCondition, nullptr);
    if (!condition)
        Fail("the condition did not compile");
    const eTag horde("horde");
    if (Game::TriggerSystem::ST_TagsCount::Count("horde") != 2 * kHorde / 3 || Floor(horde))
        Fail("the count is not that of the living units and the buildings");
    auto check = [&] { return threads->Evaluate(condition.get()); };
    // A broken path that never holds is not measured either.
    const std::unique_ptr<xScript::eAtom> more = threads->Compile("{expr {st_tags_count \"horde\" \">\" 1}}", nullptr);
    if (check() || !more || !threads->Evaluate(more.get()))
        Fail("the condition does not follow the count");

    using clock = std::chrono::steady_clock;
    clock::duration term{}, floor{};
    uint64_t termAllocations = 0;
    for (auto _ : state) {
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        for (int i = 0; i < kChecks; ++i)
            benchmark::DoNotOptimize(check());
        const auto t1 = clock::now();
        termAllocations += xBench::Allocations() - a0;
        for (int i = 0; i < kChecks; ++i)
            benchmark::DoNotOptimize(Floor(horde));
        floor += clock::now() - t1;
        term += t1 - t0;
    }
    const double checks = double(state.iterations()) * kChecks;
    using us = std::chrono::duration<double, std::micro>;
    state.counters["term_us_per_check"] = us(term).count() / checks;
    state.counters["floor_us_per_check"] = us(floor).count() / checks;
    state.counters["ratio"] = floor.count() > 0 ? double(term.count()) / double(floor.count()) : 0.0;
    state.counters["term_allocs_per_check"] = double(termAllocations) / checks;
    condition.reset();
    scene.Destroy();
}
BENCHMARK(TermTagsCount)->Unit(benchmark::kMillisecond);

}  // namespace
