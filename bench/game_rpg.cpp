// The RPG module's costs, each beside a floor in the same run.
// Totals: GetDps and GetDefence of the three combat kinds and GetMaxHealth
// of 10,000 modules (no owner: factors 1), beside the same formulas over
// flat structs; "ratio" (ours / floor) is the target, at most 3, and
// "allocs" stays 0.
// Timers: one pass of the scene's timer storage over 10,000 running perk
// timers, none due, beside a loop of deadline compares; "ratio" at most 2.
// Perks: ApplyPerk then RemovePerk of one perk on a unit holding 10, the
// parked instance deleted by the unit's next quant (outside the timing);
// "allocs" one per apply.
// Shared perk: GetSharedPerkInstance of perks of live time 30 and period 5,
// found at the end of a table of 100, rebinding the scene's one shared
// instance; "allocs/op" stays 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/game_mode_scene.h"
#include "bench/game_perks.h"
#include "game/magic/magic_perk_access.h"
#include "game/magic/magic_perk_instance.h"
#include "game/magic/magic_perks_storage.h"
#include "game/magic/magic_rpg_module.h"
#include "game/utility/utility_main_timers_storage.h"
#include "heap_counting.h"
#include "scene/entity/entity.h"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr int kUnits = 10000;
// The least a combat kind's dps counts in the floor's sum: a kind whose cash and row parts add up
// to 0.5 is taken as 1. Defence has a bound of 0 instead.
constexpr float kMinDps = 1.0f;

// The floor's record: the three blocks the module reads.
struct Flat {
    // One value per combat kind, index 0 to 2. The cash part differs from unit to unit, while the
    // row part is the same for all of them in this run.
    std::array<float, 3> cashDps, cashDefence, rowDps, rowDefence, cashAttribute, rowAttribute, bonus;
    float cashStamina, cashMaxHealth, bonusStamina, rowStamina, rowMaxHealth;
};

// Adds up dps, defence and maximum health as one number per pass. For unit 4 of the data below,
// kind 0 gives 0 + 0 + (5 + 3 + 0) = 8 dps, kind 1 gives a defence of max(0, -4 + 1) = 0, and the
// health is 0 + 0 + (0 + 10 + 100) = 110.
float FloorSum(const std::vector<Flat>& units)
{
    float sum = 0.0f;
    for (const Flat& u : units) {
        for (size_t i = 0; i < 3; ++i) {
            sum += std::max(kMinDps, u.cashDps[i] + u.cashAttribute[i] + (u.rowDps[i] + u.rowAttribute[i] + u.bonus[i]));
            sum += std::max(0.0f, u.cashDefence[i] + u.rowDefence[i]);
        }
        sum += u.cashStamina + u.cashMaxHealth + (u.bonusStamina + u.rowStamina + u.rowMaxHealth);
    }
    return sum;
}

void BM_GameRpg_Totals(benchmark::State& state)
{
    // The modules keep a pointer to this row, so it must outlive them; being static, it is also
    // built once however often the library calls the function.
    static const Game::EffectorValues row = [] {
        Game::EffectorValues values;
        values.dps = {5.0f, 4.0f, 3.0f};
        values.defence = {2.0f, 1.0f, 0.0f};
        values.strength = 3.0f;
        values.stamina = 10.0f;
        values.maxhealth = 100.0f;
        return values;
    }();
    // Each module is an allocation of its own, reached through a pointer, while the flat records
    // lie side by side; the ratio includes that difference.
    std::vector<std::unique_ptr<Game::RPGModule>> modules;
    std::vector<Flat> flats(kUnits);
    for (int i = 0; i < kUnits; ++i) {
        auto module = std::make_unique<Game::RPGModule>();
        module->row = &row;
        // Unit i gets one kind of each, i % 3, with dps 0 to 6 and defence 0 to -4. Unit 8 has 1
        // dps and -3 defence in kind 2. The flat record must get the same numbers, or the two sums
        // would do different work.
        module->cash.SetDps(i % 3, float(i % 7), nullptr, false);
        module->cash.SetDefence(i % 3, -float(i % 5), nullptr, false);
        modules.push_back(std::move(module));
        Flat& f = flats[size_t(i)];
        // What is not set below stays zero, such as the bonus and the cash attributes, because the
        // module is given only a row and cash dps and defence.
        f = Flat{};
        f.cashDps[size_t(i % 3)] = float(i % 7);
        f.cashDefence[size_t(i % 3)] = -float(i % 5);
        f.rowDps = row.dps;
        f.rowDefence = row.defence;
        // The attribute that adds to each kind's dps, in the order of the kinds: strength for 0,
        // agility for 1, intellect for 2.
        f.rowAttribute = {row.strength, row.agility, row.intellect};
        f.rowStamina = row.stamina;
        f.rowMaxHealth = row.maxhealth;
    }
    // Both sides run in the same iteration, so each needs its own sum of clock time.
    clock_type::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock_type::now();
        float sum = 0.0f;
        for (const auto& module : modules) {
            for (int32_t i = 0; i < 3; ++i)
                sum += module->GetDps(i) + module->GetDefence(i);
            sum += module->GetMaxHealth();
        }
        // Keeps the compiler from dropping the loop above, whose sum is not used otherwise.
        benchmark::DoNotOptimize(sum);
        const auto t1 = clock_type::now();
        allocations += xBench::Allocations() - before;
        benchmark::DoNotOptimize(FloorSum(flats));
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    const double passes = double(state.iterations());
    state.counters["allocs"] = double(allocations) / passes;
    // Seconds over all passes, brought to microseconds per pass: 0.05 s over 100 passes gives 500.
    // The ratio needs no division by passes, as both sums cover the same ones.
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / passes * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floorTime).count() / passes * 1e6;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() /
                              std::chrono::duration<double>(floorTime).count();
}

void BM_GameRpg_TimerPass(benchmark::State& state)
{
    StartGameWithGlobalsOnce();
    Perks("<p><s_name>long</s_name><f_liveTime>100000</f_liveTime><e><s_type>kicked</s_type></e></p>");
    GameModeScene world(40);
    Game::PerksStorage& storage = *Game::PerksStorage::SE_Find();
    std::vector<std::unique_ptr<Game::PerkInstance>> instances;
    for (int i = 0; i < kUnits; ++i)
        instances.push_back(storage.CreateInstance(eTag("long"), Game::DummyImplementation::Instance()));
    Utility::MainTimersStorage& timers = *Utility::MainTimersStorage::Get();
    // One pass ahead of the loop, so that anything done only on the first pass over new timers is
    // not timed.
    timers.Quant();
    // The distance stays below 2^31, which the signed compare in the loop needs to see these
    // deadlines as still ahead.
    std::vector<uint32_t> deadlines(kUnits, eQuantImpl::current + 100000000u);
    clock_type::duration ours{}, floorTime{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        timers.Quant();
        const auto t1 = clock_type::now();
        // The difference is taken unsigned and read as signed, so it holds when the counter wraps:
        // now 5 and deadline 4294967290 differ by 11, which is due, while a deadline 100000000
        // ahead gives a negative number.
        int due = 0;
        const uint32_t now = eQuantImpl::current;
        for (uint32_t deadline : deadlines)
            due += int32_t(now - deadline) >= 0;
        benchmark::DoNotOptimize(due);
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    const double passes = double(state.iterations());
    state.counters["us_ours"] = std::chrono::duration<double>(ours).count() / passes * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floorTime).count() / passes * 1e6;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() /
                              std::chrono::duration<double>(floorTime).count();
    // The instances go before the perks they were created from are replaced.
    instances.clear();
    Perks("");
}

void BM_GameRpg_ApplyRemove(benchmark::State& state)
{
    StartGameWithGlobalsOnce();
    std::string nodes;
    // Eleven perks: perk0 to perk9 are held throughout, and perk10 is the one applied and removed.
    for (int i = 0; i <= 10; ++i)
        nodes += "<p><s_name>perk" + std::to_string(i) +
                 "</s_name><f_liveTime>1000</f_liveTime><e><s_type>meleeskill</s_type><f_value>1</f_value></e></p>";
    Perks(nodes);
    GameModeScene world(40);
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    auto* unit = new xEntity::eEntity;
    unit->MakeInstance(prototype, 0);
    world.scene.RegisterEntity(unit, true);
    unit->ExtenderCreate("rpgmodule");
    unit->ExtenderCreate("ideath");
    unit->Spawn();
    // Taken after the extender has been created and the unit spawned; the loop uses this reference
    // directly, so no look-up is timed.
    Game::RPGModule& rpg = *Game::RPGModule::Get(unit);
    for (int i = 0; i < 10; ++i)
        rpg.ApplyPerk(eTag(("perk" + std::to_string(i)).c_str()));
    // Lets the unit take a quant with its ten perks before counting starts.
    world.Quant();
    const eTag extra("perk10");
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        rpg.ApplyPerk(extra);
        rpg.RemovePerk(extra);
        // Read before the quant, so the count covers the apply and the remove alone.
        allocations += xBench::Allocations() - before;
        state.PauseTiming();
        // Needed in each iteration: without it the removed instances would pile up on the unit as
        // the loop runs.
        world.Quant();
        state.ResumeTiming();
    }
    state.counters["allocs"] = double(allocations) / double(state.iterations());
    Perks("");
}

void BM_GameRpg_SharedPerk(benchmark::State& state)
{
    StartGameWithGlobalsOnce();
    constexpr int kPerks = 100;
    std::string nodes;
    for (int i = 0; i < kPerks; ++i)
        nodes += "<p><s_name>perk" + std::to_string(i) + "</s_name><f_liveTime>30</f_liveTime><f_period>5</f_period>"
                 "<e><s_type>meleeskill</s_type><f_value>1</f_value></e><e><s_type>kicked</s_type></e></p>";
    Perks(nodes);
    GameModeScene world(40);
    const eTag last(("perk" + std::to_string(kPerks - 1)).c_str());
    // Two perks are asked for in turn, perk99 and perk98, so each call finds the shared instance
    // bound to the other one and has to rebind it.
    const eTag before(("perk" + std::to_string(kPerks - 2)).c_str());
    uint32_t masks = 0;
    {
        // The 2 matches the two calls in each iteration. The block ends the counter's life before
        // the perks are replaced below.
        const xBench::eAllocationCount count(state, 2);
        for (auto _ : state) {
            masks += Game::GetSharedPerkInstance(last)->Mask();
            masks += Game::GetSharedPerkInstance(before)->Mask();
        }
    }
    benchmark::DoNotOptimize(masks);
    Perks("");
}

}  // namespace

// The library's own time for this benchmark and the next covers ours and the floor together; the
// counters tell them apart.
BENCHMARK(BM_GameRpg_Totals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameRpg_TimerPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameRpg_ApplyRemove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameRpg_SharedPerk)->Unit(benchmark::kNanosecond);
