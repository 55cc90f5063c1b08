// The game's flow.
// - FrameDelivery: the game frame event (7000064, float seconds) handed to
//   the state manager, whose tree passes it down to the active leaf three
//   containers deep, which handles it; beside the floor: a hand-written
//   chain of 4 virtual calls (one per level) that reads the same payload.
//   Target: "ratio" (delivery / floor) at most 2, and "allocs/op" 0. Also
//   shown: "routed_ns" and "routed_ratio", the same event sent through the
//   global router (the frame's real road), and "router_ns", the router's
//   delivery of an event to a receiver that does nothing (the router's own
//   share of the routed figure).
// - Frame: one frame of the game (Working and its Quant: the grant, the
//   base quant, the frame event through the state tree in the main menu,
//   the frame's duration) on an empty scene without a window, beside the
//   shell's base frame (its Working without the pause) on the same scene.
//   Target: "ratio" (game frame / base frame) at most 1.2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "base/event.h"
#include "base/event_value.h"
#include "bench/heap_counting.h"
#include "app/application.h"
#include "app/msw_window.h"
#include "render/device/screen.h"
#include "base/global_module.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_game_state_main.h"
#include "game/gamestates/gamestates_state.h"
#include "game/gamestates/gamestates_state_container.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace {

using clock_type = std::chrono::steady_clock;

double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

constexpr uint32_t kFrame = 7000064;
constexpr uint32_t kEnter = 0x7E5B0001;
constexpr uint32_t kProbe = 0x7E5B0002;
// Deliveries per timed batch: a clock read costs more than one delivery.
constexpr int kBatch = 1000;

float FrameSeconds(const eEvent& event)
{
    return *static_cast<const eEventValue<float>*>(event.Data())->value;
}

// ---- Delivery through the state tree -------------------------------------

// The active leaf: adds up the frames' seconds.
class BenchPlay : public GameStates::State {
public:
    using State::State;
    bool ReceiveEvent(eEvent& event) override
    {
        if (event != kFrame)
            return false;
        total += FrameSeconds(event);
        return true;
    }
    void SubscribeEvents(GameStates::EventSubscription& subscription) override { subscription.Subscribe(kFrame); }
    bool OnActivate(eEvent&) override { return true; }

    float total = 0;
};

struct BenchMain : GameStates::StateContainer {
    using StateContainer::StateContainer;
};
struct BenchSession : GameStates::StateContainer {
    using StateContainer::StateContainer;
};
struct BenchLevel : GameStates::StateContainer {
    using StateContainer::StateContainer;
};

// The floor: one virtual call per level, the last one reading the payload.
struct Link {
    virtual ~Link() = default;
    virtual bool Receive(eEvent& event) = 0;
};
struct Pass : Link {
    bool Receive(eEvent& event) override { return next->Receive(event); }
    Link* next = nullptr;
};
struct Tip : Link {
    bool Receive(eEvent& event) override
    {
        if (event != kFrame)
            return false;
        total += FrameSeconds(event);
        return true;
    }
    float total = 0;
};

// Main, session and level containers with the level's leaf entered, the
// manager hearing the frame event.
struct DeliveryTree {
    DeliveryTree()
    {
        auto* root = new BenchMain(".");
        auto* session = new BenchSession(GameStates::GetStateFullName(*root));
        auto* level = new BenchLevel(GameStates::GetStateFullName(*session));
        play = new BenchPlay(GameStates::GetStateFullName(*level));
        root->AddState(session);
        session->AddState(level);
        level->AddState(play);
        root->RegisterTransition(nullptr, kEnter, "evEnter", session);
        session->RegisterTransition(nullptr, kEnter, "evEnter", level);
        level->RegisterTransition(nullptr, kEnter, "evEnter", play);
        manager.Init(root);
        eEvent(kEnter).Send();
    }

    GameStates::StateManager manager;
    BenchPlay* play;
};

// A receiver that only looks at the payload.
struct Silent : eEventable {
    Silent() { SetHandler(kProbe, true); }
    void HandleEvent(eEvent& event) override { benchmark::DoNotOptimize(event.Data()); }
};

void BM_GameStates_FrameDelivery(benchmark::State& state)
{
    DeliveryTree tree;
    Silent silent;
    Pass first, second, third;
    Tip tip;
    first.next = &second;
    second.next = &third;
    third.next = &tip;
    Link* floorChain = &first;
    benchmark::DoNotOptimize(floorChain);

    float seconds = 0.016f;
    const eEventValue<float> payload(&seconds);
    clock_type::duration routed{}, floor{}, router{}, ours{};
    {
        // Per delivery, over the four loops.
        xBench::eAllocationCount allocations(state, 4 * kBatch);
        for (auto _ : state) {
            const auto t0 = clock_type::now();
            for (int i = 0; i < kBatch; ++i)
                eEvent(kFrame, &payload).Send();
            const auto t1 = clock_type::now();
            for (int i = 0; i < kBatch; ++i) {
                eEvent event(kFrame, &payload);
                benchmark::DoNotOptimize(floorChain->Receive(event));
            }
            const auto t2 = clock_type::now();
            for (int i = 0; i < kBatch; ++i)
                eEvent(kProbe, &payload).Send();
            const auto t3 = clock_type::now();
            for (int i = 0; i < kBatch; ++i) {
                eEvent event(kFrame, &payload);
                tree.manager.HandleEvent(event);
            }
            const auto t4 = clock_type::now();
            routed += t1 - t0;
            floor += t2 - t1;
            router += t3 - t2;
            ours += t4 - t3;
        }
    }
    benchmark::DoNotOptimize(tree.play->total);
    benchmark::DoNotOptimize(tip.total);
    const double deliveries = double(state.iterations()) * kBatch;
    state.counters["delivery_ns"] = Seconds(ours) / deliveries * 1e9;
    state.counters["floor_ns"] = Seconds(floor) / deliveries * 1e9;
    state.counters["ratio"] = Seconds(ours) / Seconds(floor);
    state.counters["routed_ns"] = Seconds(routed) / deliveries * 1e9;
    state.counters["routed_ratio"] = Seconds(routed) / Seconds(floor);
    state.counters["router_ns"] = Seconds(router) / deliveries * 1e9;
}
BENCHMARK(BM_GameStates_FrameDelivery);

// ---- A game frame beside the shell's base frame ---------------------------

// The shell's own frame, without its pause.
class BaseFrameApp : public xApp::eApplication {
public:
    BaseFrameApp()
    {
        FrameSleep(nullptr);
        xApp::eApplication::Init();
    }
    ~BaseFrameApp() override { xApp::eApplication::Done(); }
    bool Frame() { return Working(); }
};

// An empty scene as the current one.
struct EmptyScene {
    EmptyScene()
    {
        xScene::SetCurrent(&extenders, &router);
        extenders.Init();
    }
    ~EmptyScene()
    {
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }
    eEventRouter router;
    xScene::eExtenders extenders;
};

// Frames per timed batch.
constexpr int kFrames = 100;

void BM_GameStates_Frame(benchmark::State& state)
{
    // The shell's start makes the modules the scene needs.
    BaseFrameApp base;
    EmptyScene scene;
    Game::Application& game = Game::Application::Instance();
    // The state tree as the start leaves it: in the main menu.
    game.GetStateManager()->Init(new GameStates::GameStateMain("."));
    // The start-up without its preload of kinds (nothing here to preload,
    // and the scene modules it would make outlive this shell).
    const bool heavy = Game::vhHeavyOpAllowed;
    Game::vhHeavyOpAllowed = false;
    eEvent(GameStates::evStartup).Send();
    Game::vhHeavyOpAllowed = heavy;
    game.Working();
    base.Frame();
    // The start-up made the main window; the frame measured is the one
    // without a window, which never waits for a window event.
    xApp::xMsw::Destroy(xRender::screen.HWnd());
    clock_type::duration ours{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (int i = 0; i < kFrames; ++i)
            benchmark::DoNotOptimize(game.Working());
        const auto t1 = clock_type::now();
        for (int i = 0; i < kFrames; ++i)
            benchmark::DoNotOptimize(base.Frame());
        const auto t2 = clock_type::now();
        ours += t1 - t0;
        floor += t2 - t1;
    }
    const double frames = double(state.iterations()) * kFrames;
    state.counters["frame_ns"] = Seconds(ours) / frames * 1e9;
    state.counters["base_ns"] = Seconds(floor) / frames * 1e9;
    state.counters["ratio"] = Seconds(ours) / Seconds(floor);
    // The scheduler the frames made.
    GlobalDestroy("app");
}
BENCHMARK(BM_GameStates_Frame);

}  // namespace
