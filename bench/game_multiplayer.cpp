// The multiplayer layer's costs. A quant that applies 20 user actions
// queued between quants (each rebuilt from its record through the factory
// and its Load, then executed) beside executing the same 20 directly:
// "ratio" (queued / direct) with the allocations per action; the target is
// at most 3. Its floor, in a row of its own: the bare Store of each action
// through the engine's writer into one kept stream and its Load through the
// engine's reader into another action, which executes, beside executing
// directly ("ratio", floor / direct). The XGML export of the game's state tree beside streaming the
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
#include "io/buffer_stream.h"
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

// A scene with its quant control and the 20 actions, tagged 0 to 19.
struct ActionScene {
    ActionScene()
    {
        xTest::CreateStartModules();
        scene.Create();
        control = xScene::eQuantControl::SE_Find();
        if (control == nullptr)
            Fail("no quant control");
        for (int i = 0; i < kActions; ++i)
            actions[i].tag = i;
    }
    ~ActionScene() { scene.Destroy(); }

    // Runs path (the 20 actions' way) once, which must execute all 20 in
    // order; then times it beside executing the 20 directly inside a quant,
    // in the same loop: "<name>_ns_per_action", "direct_ns_per_action",
    // "ratio" and the path's "allocations_per_action".
    template <class Path>
    void BesideDirect(benchmark::State& state, const std::string& name, Path&& path)
    {
        BenchAction::last = -1;
        path();
        if (BenchAction::last != kActions - 1 || Game::Multiplayer::QueuedUserActions() != 0)
            Fail("the actions did not run");
        using clock = std::chrono::steady_clock;
        clock::duration ours{}, direct{};
        uint64_t allocations = 0;
        for (auto _ : state) {
            const uint64_t before = xBench::Allocations();
            const auto t0 = clock::now();
            path();
            const auto t1 = clock::now();
            allocations += xBench::Allocations() - before;
            control->InsideQuantPush(true);
            const auto t2 = clock::now();
            for (BenchAction& action : actions)
                action.Execute();
            const auto t3 = clock::now();
            control->InsideQuantPop();
            ours += t1 - t0;
            direct += t3 - t2;
        }
        benchmark::DoNotOptimize(BenchAction::sum);
        const double iterations = double(state.iterations());
        using ns = std::chrono::duration<double, std::nano>;
        state.counters[name + "_ns_per_action"] = ns(ours).count() / iterations / kActions;
        state.counters["direct_ns_per_action"] = ns(direct).count() / iterations / kActions;
        state.counters["ratio"] = direct.count() > 0 ? double(ours.count()) / double(direct.count()) : 0.0;
        state.counters["allocations_per_action"] = double(allocations) / iterations / kActions;
    }

    xScene::eScene scene;
    xScene::eQuantControl* control = nullptr;
    BenchAction actions[kActions];
};

void MultiplayerQueuedActions(benchmark::State& state)
{
    static const Game::UserActionRegistrator<BenchAction> registrator("BenchAction");
    ActionScene bench;
    bench.BesideDirect(state, "queued", [&] {
        for (BenchAction& action : bench.actions)
            Game::ApplyUserAction(action);
        bench.control->InsideQuantPush(true);
        Game::Multiplayer::UpdateInQuant();
        bench.control->InsideQuantPop();
    });
}
BENCHMARK(MultiplayerQueuedActions)->Unit(benchmark::kMicrosecond);

void MultiplayerStoreLoadFloor(benchmark::State& state)
{
    ActionScene bench;
    xIo::eMemoryStream stream(4096, 4096);
    bench.BesideDirect(state, "floor", [&] {
        bench.control->InsideQuantPush(true);
        for (const BenchAction& action : bench.actions) {
            stream.Reset();
            {
                xIo::xSdl::eWriter writer(&stream);
                action.Store(writer);
            }
            xIo::eBufferStream block(stream.Buffer(), (unsigned long)stream.Position());
            BenchAction copy;
            {
                xIo::xSdl::eReader reader(&block);
                copy.Load(reader);
            }
            copy.Execute();
        }
        bench.control->InsideQuantPop();
    });
}
BENCHMARK(MultiplayerStoreLoadFloor)->Unit(benchmark::kMicrosecond);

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
