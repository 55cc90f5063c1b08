// The multiplayer layer's costs. A quant that applies 20 user actions
// queued between quants (each rebuilt from its record through the factory
// and its Load, then executed) beside executing the same 20 directly:
// "ratio" (queued / direct) with the allocations per action; the target is
// at most 3. The XGML export of the game's state tree beside streaming the
// same lines, prebuilt, to a file: the target is at most 2.
//
// Before anything is measured, each path must give its result (the 20
// actions executed in order, the export's text equal to the prebuilt one):
// a broken path is never measured.
//
//     game_bench --benchmark_filter=Multiplayer
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/gamestates/gamestates_game_state_main.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "game/utility/utility_random.h"
#include "heap_counting.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_quant_control.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kActions = 20;

// An order with a few fields whose execution draws from the game's
// generator, as a crowd's offsets do.
struct BenchAction : Game::UserAction {
    void Store(xIo::xSdl::eWriter& writer) const override
    {
        writer["tag"] << tag;
        writer["x"] << x;
        writer["y"] << y;
    }
    void Load(xIo::xSdl::eReader& reader) override
    {
        for (auto item = reader.begin(); item != reader.end(); ++item) {
            if (item.IsKey("tag"))
                item >> tag;
            else if (item.IsKey("x"))
                item >> x;
            else if (item.IsKey("y"))
                item >> y;
        }
    }
    void Execute() override
    {
        for (int i = 0; i < 4; ++i)
            sum += x * Game::RandomUniform() + y * Game::RandomUniform();
        last = tag;
    }
    const char* GetClassName() const override { return "BenchAction"; }
    int32_t tag = 0;
    float x = 1.5f;
    float y = -2.25f;
    static float sum;
    static int32_t last;
};
float BenchAction::sum = 0.0f;
int32_t BenchAction::last = -1;

void Fail(const char* what)
{
    std::fprintf(stderr, "game_multiplayer: %s\n", what);
    std::abort();
}

void MultiplayerQueuedActions(benchmark::State& state)
{
    xTest::CreateStartModules();
    static const Game::UserActionRegistrator<BenchAction> registrator("BenchAction");
    xScene::eScene scene;
    scene.Create();
    xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    if (control == nullptr)
        Fail("no quant control");
    BenchAction actions[kActions];
    for (int i = 0; i < kActions; ++i)
        actions[i].tag = i;
    const auto queuedQuant = [&] {
        for (BenchAction& action : actions)
            Game::ApplyUserAction(action);
        control->InsideQuantPush(true);
        Game::Multiplayer::UpdateInQuant();
        control->InsideQuantPop();
    };
    BenchAction::last = -1;
    queuedQuant();
    if (BenchAction::last != kActions - 1 || Game::Multiplayer::QueuedUserActions() != 0)
        Fail("the queued actions did not run");

    using clock = std::chrono::steady_clock;
    clock::duration queued{}, direct{};
    uint64_t queuedAllocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock::now();
        queuedQuant();
        const auto t1 = clock::now();
        queuedAllocations += xBench::Allocations() - before;
        control->InsideQuantPush(true);
        const auto t2 = clock::now();
        for (BenchAction& action : actions)
            action.Execute();
        const auto t3 = clock::now();
        control->InsideQuantPop();
        queued += t1 - t0;
        direct += t3 - t2;
    }
    benchmark::DoNotOptimize(BenchAction::sum);
    const double iterations = double(state.iterations());
    using ns = std::chrono::duration<double, std::nano>;
    state.counters["queued_ns_per_action"] = ns(queued).count() / iterations / kActions;
    state.counters["direct_ns_per_action"] = ns(direct).count() / iterations / kActions;
    state.counters["ratio"] = direct.count() > 0 ? double(queued.count()) / double(direct.count()) : 0.0;
    state.counters["allocations_per_action"] = double(queuedAllocations) / iterations / kActions;
    scene.Destroy();
}
BENCHMARK(MultiplayerQueuedActions)->Unit(benchmark::kMicrosecond);

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void MultiplayerTreeExport(benchmark::State& state)
{
    GameStates::StateManager manager;
    manager.Init(new GameStates::GameStateMain("."));
    char pattern[] = "/tmp/game_multiplayer_XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string exported = folder + "/tree.xgml";
    const std::string streamed = folder + "/lines.xgml";
    if (!manager.SaveAsXGML(string(exported.c_str())))
        Fail("the export did not write");
    const std::string lines = ReadAll(exported);
    {
        std::ofstream out(streamed, std::ios::out | std::ios::trunc);
        out << lines;
    }
    if (lines.empty() || ReadAll(streamed) != lines)
        Fail("the prebuilt lines differ from the export");

    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        manager.SaveAsXGML(string(exported.c_str()));
        const auto t1 = clock::now();
        {
            std::ofstream out(streamed, std::ios::out | std::ios::trunc);
            out << lines;
        }
        const auto t2 = clock::now();
        ours += t1 - t0;
        floor += t2 - t1;
    }
    const double iterations = double(state.iterations());
    state.counters["export_us"] = std::chrono::duration<double, std::micro>(ours).count() / iterations;
    state.counters["prebuilt_us"] = std::chrono::duration<double, std::micro>(floor).count() / iterations;
    state.counters["ratio"] = floor.count() > 0 ? double(ours.count()) / double(floor.count()) : 0.0;
    std::remove(exported.c_str());
    std::remove(streamed.c_str());
    std::remove(folder.c_str());
}
BENCHMARK(MultiplayerTreeExport)->Unit(benchmark::kMicrosecond);

}  // namespace
