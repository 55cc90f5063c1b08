// A mission's quests as their tick checks them. QuestTick: 500 launched
// quests, each with the victory condition "Tags count" over a tag of 10
// units (living and dead) that never holds and a tags counter over the
// same tag, all checked in one tick of the scene, beside a floor loop that
// for each quest updates a counter with the same count (the count made
// twice the value) and counts the list again with the same tests to
// compare directly; "ratio" (per quest check / per floor check) with the
// allocations per tick; the target is at most 1.5 with nothing allocated
// per tick.
//
// Before anything is measured, 500 quests whose victory holds must all be
// done in one tick: every quest is checked, and a broken path is never
// measured.
//
//     game_bench --benchmark_filter=QuestTick
//
// DayDelayQuant: 1,000 quest threads waiting in "sc_delay_days" for more
// days than ever come, all run on in one quant of the quest threads,
// beside a floor loop that calls the same keyword's evaluation on the same
// 1,000 days counters (the threads' own) directly; "ratio" (per thread run
// / per floor call) with the allocations per quant; the target is at most
// 1.5 with nothing allocated per quant. Before anything is measured, 1,000
// threads waiting for one day must all have gone on after it.
//
//     game_bench --benchmark_filter=DayDelayQuant
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/game_squad.h"
#include "bench/game_start.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/extenders/extenders_extender.h"
#include "game/questmanagement/questmanagement_quest_components.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "game/questmanagement/questmanagement_quest_wrappers.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/commands/commands_days_delay.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_arg_atom.h"
#include "heap_counting.h"
#include "loombase/quant.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_condition.h"
#include "scene/scene/scene.h"
#include "script/base.h"
#include "script/stack.h"
#include "tests/support/sdl_text.h"

namespace {

constexpr int kQuests = 500;
constexpr int kUnits = 10;
// A tick of the quests is due after this much game time.
constexpr uint32_t kDue = 250;

void Fail(const char* what)
{
    std::fprintf(stderr, "game_quests: %s\n", what);
    std::abort();
}

// The count of the tag's entities that are not units or are alive.
int32_t Count(const eTag& tag)
{
    int32_t count = 0;
    for (const xEntity::eEntity* entity : xEntity::eTaggedEntities::SE_Find()->Entities())
        if (xEntity::Tagged(entity, tag))
            count += !Game::EntityClasses::IsUnit(entity) || Game::IsAlive(entity);
    return count;
}

// What a quest's check does, directly: its counter updated, its victory
// counted and compared.
struct FloorQuest {
    float count = 0;
};

bool Floor(FloorQuest& quest, const eTag& tag, const string& operation, int32_t value)
{
    const float counted = float(Count(tag));
    quest.count = counted + counted;
    return Game::CompareValues(operation, Count(tag), value);
}

// The quests, launched, each with its own "Tags count" over the squad and
// a tags counter over it; made ready as the game mode's start has them.
std::vector<Game::SC_Quest*> Quests(const char* condition)
{
    Game::Quests& quests = *Game::Quests::Get();
    quests.Clear();
    std::vector<Game::SC_Quest*> made;
    for (int i = 0; i < kQuests; ++i) {
        auto* quest = static_cast<Game::SC_Quest*>(quests.Item_Create("q" + std::to_string(i)));
        auto* count = new Game::TriggerSystem::ST_TagsCount;
        xTest::eTextReader properties(condition);
        xRix::xService::Load(count, properties.reader);
        static_cast<Game::ScriptQuestConditionWrapper*>(quest->VictoryCondition())->Terms()->Items().push_back(count);
        xTest::eTextReader counter("{Counter_type tags} {tag squad}");
        xRix::xService::Load(&quest->data, counter.reader);
        quest->launched = true;
        made.push_back(quest);
    }
    quests.Init();
    return made;
}

void Tick(xScene::eScene& scene)
{
    eQuantImpl::current += kDue;
    scene.Quant();
}

void QuestTick(benchmark::State& state)
{
    StartGameOnce();
    const uint32_t savedTime = eQuantImpl::current;
    xScene::eScene scene;
    scene.Create();
    Squad(scene, kUnits);
    if (Count(eTag("squad")) != 7)
        Fail("the count is not that of the living units");
    scene.GameMode(true);
    // Seven living: "<<" 8 holds, and every quest is done in the one tick.
    std::vector<Game::SC_Quest*> quests = Quests("{properties {Tag squad} {Operation \"<<\"} {Value 8}}");
    Tick(scene);
    for (const Game::SC_Quest* quest : quests)
        if (quest->state != Game::SC_Quest::kVictory || !quest->data.Counter() || quest->data.Counter()->count != 14)
            Fail("a quest whose victory holds was not done in the tick");
    // "<<" 7 never holds: every quest is checked at every tick.
    quests = Quests("{properties {Tag squad} {Operation \"<<\"} {Value 7}}");
    Tick(scene);

    using clock = std::chrono::steady_clock;
    clock::duration checked{}, floor{};
    uint64_t questAllocations = 0, floorAllocations = 0;
    const eTag squad("squad");
    const string operation = "<<";
    std::vector<FloorQuest> floorQuests(kQuests);
    for (auto _ : state) {
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        Tick(scene);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        for (FloorQuest& quest : floorQuests)
            benchmark::DoNotOptimize(Floor(quest, squad, operation, 7));
        const auto t2 = clock::now();
        questAllocations += a1 - a0;
        floorAllocations += xBench::Allocations() - a1;
        checked += t1 - t0;
        floor += t2 - t1;
    }
    for (const Game::SC_Quest* quest : quests)
        if (quest->state != Game::SC_Quest::kActive)
            Fail("a quest whose victory never holds was done");
    const double ticks = double(state.iterations());
    const double checks = ticks * kQuests;
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["quest_ns_per_check"] = ns(checked).count() / checks;
    state.counters["floor_ns_per_check"] = ns(floor).count() / checks;
    state.counters["ratio"] = floor.count() > 0 ? double(checked.count()) / double(floor.count()) : 0.0;
    state.counters["quest_allocs_per_tick"] = double(questAllocations) / ticks;
    state.counters["floor_allocs_per_tick"] = double(floorAllocations) / ticks;
    Game::Quests::Get()->Clear();
    scene.Destroy();
    eQuantImpl::current = savedTime;
}
BENCHMARK(QuestTick)->Unit(benchmark::kMillisecond);

constexpr int kThreads = 1000;

// The threads' code: the wait, then a mark of how many went on.
int wentOn = 0;
void WentOn() { ++wentOn; }

std::unique_ptr<xScript::eAtom> DelayCode(Game::QuestThreads& threads, const char* days)
{
    std::unique_ptr<xScript::eAtom> code = threads.Compile(string("{block {sc_delay_days  ") + days + "} {vhBenchWentOn}}");
    if (!code)
        Fail("the delay does not compile");
    return code;
}

void DayDelayQuant(benchmark::State& state)
{
    StartGameOnce();
    static const bool marked = (xScript::StaticBase().AtomRegister("vhBenchWentOn", &Utility::MakePlainAtom<&WentOn>), true);
    (void)marked;
    wentOn = 0;
    const uint32_t savedTime = eQuantImpl::current;
    xScene::eScene scene;
    scene.Create();
    scene.GameMode(true);
    Game::QuestThreads& threads = *Game::QuestThreads::Get();
    // One day: every thread goes on after it.
    std::unique_ptr<xScript::eAtom> once = DelayCode(threads, "1");
    for (int i = 0; i < kThreads; ++i)
        threads.Run(once.get(), nullptr);
    const Game::DayEvent day(2);
    eEvent(Game::EVENT_NEW_DAY, &day).Send();
    Tick(scene);
    if (wentOn != kThreads || !threads.Running().empty())
        Fail("a thread waiting for one day did not go on after it");
    // More days than ever come.
    std::unique_ptr<xScript::eAtom> code = DelayCode(threads, "1000000");
    for (int i = 0; i < kThreads; ++i)
        threads.Run(code.get(), nullptr);
    Tick(scene);
    if (threads.ThreadsCount() != kThreads)
        Fail("the threads do not wait");
    // The keyword's atom and each thread's counter, where its frame keeps it.
    const xScript::eAtom* delay = nullptr;
    std::vector<void*> counters;
    for (const auto& thread : threads.Threads())
        for (const xScript::eStack::eFrame& frame : thread.stack->Frames())
            if (dynamic_cast<const Game::TriggerSystem::eAtomDayDelay*>(frame.atom) && frame.data) {
                delay = frame.atom;
                counters.push_back(frame.data);
            }
    if (!delay || counters.size() != size_t(kThreads))
        Fail("a waiting thread keeps no counter");
    xRix::eValue days;
    xRix::Pack(1000000.0f, &days);

    using clock = std::chrono::steady_clock;
    clock::duration ran{}, floor{};
    uint64_t quantAllocations = 0, floorAllocations = 0;
    for (auto _ : state) {
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        threads.Quant();
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        for (void* counter : counters) {
            xRix::eValue result;
            benchmark::DoNotOptimize(delay->Eval(&result, &days, &days + 1, counter, nullptr));
        }
        const auto t2 = clock::now();
        quantAllocations += a1 - a0;
        floorAllocations += xBench::Allocations() - a1;
        ran += t1 - t0;
        floor += t2 - t1;
    }
    if (threads.ThreadsCount() != kThreads || wentOn != kThreads)
        Fail("a thread stopped waiting");
    const double quants = double(state.iterations());
    const double runs = quants * kThreads;
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["thread_ns_per_run"] = ns(ran).count() / runs;
    state.counters["floor_ns_per_call"] = ns(floor).count() / runs;
    state.counters["ratio"] = floor.count() > 0 ? double(ran.count()) / double(floor.count()) : 0.0;
    state.counters["quant_allocs"] = double(quantAllocations) / quants;
    state.counters["floor_allocs_per_quant"] = double(floorAllocations) / quants;
    threads.StopAll();
    scene.Destroy();
    eQuantImpl::current = savedTime;
}
BENCHMARK(DayDelayQuant)->Unit(benchmark::kMillisecond);

}  // namespace
