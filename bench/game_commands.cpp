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
//     game_bench --benchmark_filter=CommandGold
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/triggerssystem/commands/commands_change_player_gold.h"
#include "heap_counting.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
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

}  // namespace
