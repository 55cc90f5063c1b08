// The game's console commands through the console. 1,000 lines reading a
// kingdom's treasure ("vhGetKingdomTreasure", a look-up and one written
// line each) beside 1,000 lines of "vhVersion", which does nothing: what a
// command adds to a console line's own cost. "ratio" (treasure / version)
// with the allocations per line of each; the target is at most 1.5.
//
// Before anything is measured, the reading line must write the kingdom's
// amount and the empty one nothing: a broken path is never measured.
//
//     game_bench --benchmark_filter=ConsoleTreasure
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/console_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "heap_counting.h"
#include "loombase/console_script.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kLines = 1000;
const char* const kTreasureLine = "vhGetKingdomTreasure \"north\" \"money\"";
const char* const kVersionLine = "vhVersion";

std::string heard;

void Hear(const string& line) { heard += line; }

void Fail(const char* what)
{
    std::fprintf(stderr, "game_console: %s (heard \"%s\")\n", what, heard.c_str());
    std::abort();
}

void Lines(const char* line)
{
    for (int i = 0; i < kLines; ++i)
        xConsole::ExecString(line, nullptr);
}

void ConsoleTreasure(benchmark::State& state)
{
    xTest::CreateStartModules();
    Game::RegisterAll();
    xScene::eScene scene;
    scene.Create();
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")))->SetGold(250.0f);
    const xConsole::xInternal::eLineObserver previous = xConsole::xInternal::SetLineObserver(&Hear);
    heard.clear();
    xConsole::ExecString(kTreasureLine, nullptr);
    if (heard != "250\n")
        Fail("the treasure line did not write the amount");
    heard.clear();
    xConsole::ExecString(kVersionLine, nullptr);
    if (!heard.empty())
        Fail("the version line wrote something");
    // The lines are heard, as the console's output would take them.
    using clock = std::chrono::steady_clock;
    clock::duration treasure{}, version{};
    uint64_t treasureAllocations = 0, versionAllocations = 0;
    for (auto _ : state) {
        heard.clear();
        const uint64_t a0 = xBench::Allocations();
        const auto t0 = clock::now();
        Lines(kTreasureLine);
        const auto t1 = clock::now();
        const uint64_t a1 = xBench::Allocations();
        Lines(kVersionLine);
        const auto t2 = clock::now();
        treasureAllocations += a1 - a0;
        versionAllocations += xBench::Allocations() - a1;
        treasure += t1 - t0;
        version += t2 - t1;
    }
    xConsole::xInternal::SetLineObserver(previous);
    const double lines = double(state.iterations()) * kLines;
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["treasure_ns_per_line"] = ns(treasure).count() / lines;
    state.counters["version_ns_per_line"] = ns(version).count() / lines;
    state.counters["ratio"] = version.count() > 0 ? double(treasure.count()) / double(version.count()) : 0.0;
    state.counters["treasure_allocs_per_line"] = double(treasureAllocations) / lines;
    state.counters["version_allocs_per_line"] = double(versionAllocations) / lines;
    scene.Destroy();
}
BENCHMARK(ConsoleTreasure)->Unit(benchmark::kMillisecond);

}  // namespace
