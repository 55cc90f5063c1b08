// The trigger table's quant: 1,000 autoreset triggers in game mode, each
// checking the "and" of "true" and "script.expr" {< 3 5} every 250 ms of
// game time, at quants of 16 ms, so about 64 checks a quant.
//   BM_Triggers_Quant        the table's quant (a 16 ms step each time)
//   BM_Triggers_QuantFloor   (a) a hand-written floor: the same due-time
//                            walk over 1,000 timers with a C++ predicate
//   BM_Triggers_Idle         the table's quant when no check is due
//   BM_Triggers_IdleFloor    the floor's walk when nothing is due
//   BM_Triggers_Check        one condition check through the instance
//   BM_Triggers_CheckStack   (b) the same atoms run on one reused stack
// "allocs" is the heap allocations per iteration once warm; "checks" the
// checks per quant.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "loombase/quant.h"
#include "scene/helper/helper_script_term_builtins.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene_app_start.h"
#include "script/collection.h"
#include "script/load.h"
#include "script/stack.h"

// The allocations counted so far by the program's allocation functions
// (scene_notify.cpp).
long CountedAllocations();

namespace {

constexpr int kTriggers = 1000;
constexpr uint32_t kQuant = 16;

// A scene in game mode holding the triggers, their first checks done.
struct eTriggerWorld {
    eTriggerWorld()
    {
        xSceneBench::AppStart();
        eQuantImpl::current = 1000;
        scene.Create();
        xHelper::eTriggers& table = *xHelper::eTriggers::Get();
        for (int i = 0; i < kTriggers; ++i) {
            auto* trigger = static_cast<xHelper::eTrigger*>(table.Item_Create("t" + std::to_string(i)));
            trigger->Autoreset(true);
            auto& condition = *dynamic_cast<xHelper::eScriptTriggerCondition*>(trigger->Condition());
            auto* both = new xHelper::eST_Sequence(xHelper::eST_Sequence::ST_And);
            both->Items().push_back(xHelper::eScriptTerm::IR_Create("true"));
            auto* expr = new xHelper::eST_ScriptExpr;
            expr->text = "{< 3 5}";
            both->Items().push_back(static_cast<xHelper::eScriptTerm*>(expr));
            condition.Items().push_back(static_cast<xHelper::eScriptTerm*>(both));
        }
        scene.GameMode(true);
        for (int i = 0; i < 40; ++i)
            Step(kQuant);
    }
    ~eTriggerWorld() { scene.Destroy(); }
    void Step(uint32_t ms)
    {
        eQuantImpl::current += ms;
        xHelper::eTriggers::SE_Find()->Quant();
    }
    xScene::eScene scene;
};

eTriggerWorld& World()
{
    static eTriggerWorld& world = *new eTriggerWorld;
    return world;
}

void BM_Triggers_Quant(benchmark::State& state)
{
    eTriggerWorld& world = World();
    const long before = CountedAllocations();
    for (auto _ : state)
        world.Step(kQuant);
    state.counters["allocs"] = double(CountedAllocations() - before) / double(state.iterations());
    state.counters["checks"] = double(kTriggers) * kQuant / 250.0;
}
BENCHMARK(BM_Triggers_Quant);

void BM_Triggers_Idle(benchmark::State& state)
{
    eTriggerWorld& world = World();
    world.Step(kQuant);
    const long before = CountedAllocations();
    for (auto _ : state)
        world.Step(0);
    state.counters["allocs"] = double(CountedAllocations() - before) / double(state.iterations());
}
BENCHMARK(BM_Triggers_Idle);

// The floor's timers: the same phase, period and catch-up as a trigger's.
struct eFloor {
    eFloor()
    {
        due.resize(kTriggers);
        for (int i = 0; i < kTriggers; ++i)
            due[size_t(i)] = 1000 + uint32_t(i) * 250 / kTriggers;
    }
    int Step(uint32_t ms)
    {
        now += ms;
        int checks = 0;
        for (uint32_t& time : due) {
            if (int32_t(now - time) < 0)
                continue;
            time += 250;
            benchmark::DoNotOptimize(three);
            on += (three < five) && truth;
            ++checks;
        }
        return checks;
    }
    std::vector<uint32_t> due;
    uint32_t now = 1000;
    int three = 3, five = 5;
    bool truth = true;
    long on = 0;
};

void BM_Triggers_QuantFloor(benchmark::State& state)
{
    eFloor floor;
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.Step(kQuant));
    benchmark::DoNotOptimize(floor.on);
}
BENCHMARK(BM_Triggers_QuantFloor);

void BM_Triggers_IdleFloor(benchmark::State& state)
{
    eFloor floor;
    floor.Step(kQuant);
    for (auto _ : state)
        benchmark::DoNotOptimize(floor.Step(0));
}
BENCHMARK(BM_Triggers_IdleFloor);

const xScript::eAtom* FirstCode()
{
    auto* trigger = xHelper::eTriggers::SE_Find()->Trigger(0);
    return dynamic_cast<xHelper::eScriptTriggerCondition*>(trigger->Condition())->code.get();
}

void BM_Triggers_Check(benchmark::State& state)
{
    World();
    const xScript::eAtom* code = FirstCode();
    xHelper::eTriggerThreads& threads = *xHelper::eTriggerThreads::SE_Find();
    const long before = CountedAllocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(threads.Evaluate(code));
    state.counters["allocs"] = double(CountedAllocations() - before) / double(state.iterations());
}
BENCHMARK(BM_Triggers_Check);

void BM_Triggers_CheckStack(benchmark::State& state)
{
    World();
    xHelper::eTriggerThreads& threads = *xHelper::eTriggerThreads::SE_Find();
    const xScript::eAtom* code = FirstCode();
    const xScript::eChangeCollection scope(threads.Collection(), threads.Base());
    xScript::eStack* stack = xScript::eStack::Create(&threads);
    for (auto _ : state) {
        stack->SetCode(code);
        stack->Exec();
        benchmark::DoNotOptimize(stack->Result());
    }
    stack->Destroy();
}
BENCHMARK(BM_Triggers_CheckStack);

}  // namespace
