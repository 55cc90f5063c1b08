// The input devices' poll against bare loops over the same input.
//
// Keys: 512 key events pushed into the desktop's queue, pumped, read as one
// buffered poll of the keyboard and handed as ui events to a desktop that
// counts them, beside a loop that pushes the same events and polls them out
// of the queue, counting: at most 2 times its time, nothing allocated per
// event.
//
// Pads: a poll of four connected fake pads whose sticks change every poll,
// beside a loop that reads the same four states into an array: at most 1.5
// times its time ("ratio", the two measured in the same loop). Each poll
// must also send the eight axis events of those changes, which alone cost
// several times the copies: a second floor reads the same states and sends
// the same eight events to the same desktop ("events_ratio", reported
// beside the target's).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

#include "app/hid_devices.h"
#include "app/hid_dx_keyboard.h"
#include "app/hid_gamepad.h"
#include "app/internal/hid_window.h"
#include "base/global_module.h"
#include "heap_counting.h"
#include "platform/gamepad.h"
#include "platform/input_push.h"
#include "platform/internal/sdl_input_bench_peer.h"
#include "platform/window.h"
#include "ui/desktop.h"
#include "ui/input_event.h"
#include "ui/ui_frame.h"

namespace {

constexpr size_t kKeysPerPoll = 512;
constexpr uint16_t kUsageA = 4;

// Counts what reaches it; answers no input.
struct eCountingDesktop : xUi::eDesktop, eEventable {
    eCountingDesktop()
    {
        xUi::InstallDesktop(this);
        SetHandler(xUi::xInput::kEventGamepadAxis);
    }
    ~eCountingDesktop() override
    {
        RemoveHandlers();
        xUi::InstallDesktop(nullptr);
    }
    uint32_t ShiftState() const override { return 0; }
    bool KeyPressed(uint8_t) const override { return false; }
    ePoint2Generic<int> MousePosition() const override { return {}; }
    uint32_t MouseButtons() const override { return 0; }
    Vec2 GamepadLeftStickPosition(int) const override { return Vec2(0, 0); }
    Vec2 GamepadRightStickPosition(int) const override { return Vec2(0, 0); }
    Vec2 GamepadTriggerValues(int) const override { return Vec2(0, 0); }
    void OnKeyInput(xUi::xInput::eEvent&) override { ++seen; }
    void HandleEvent(eEvent&) override { ++seen; }
    size_t seen = 0;
};

// A focused hidden window the keyboard follows.
struct eKeyboardRig {
    eKeyboardRig() : window(xPlatform::eWindow::Create("bench", 64, 48, xPlatform::eWindow::kHidden))
    {
        if (window == nullptr)
            return;
        xHid::xInternal::InputWindow(window.get());
        keyboard = new xHid::eDxKeyboard;
        xHid::Add(keyboard);
        xPlatform::xInputPush::Focus(window.get(), true);
        xPlatform::eWindow::PumpEvents();
        keyboard->Update(true);
    }
    ~eKeyboardRig()
    {
        GlobalDestroy("app");
        xHid::xInternal::InputWindow(nullptr);
    }
    std::unique_ptr<xPlatform::eWindow> window;
    xHid::eDxKeyboard* keyboard = nullptr;
};

void BM_KeysThroughThePoll(benchmark::State& state)
{
    eKeyboardRig rig;
    if (rig.keyboard == nullptr) {
        state.SkipWithError("no window here");
        return;
    }
    eCountingDesktop desktop;
    xBench::eAllocationCount allocations(state, kKeysPerPoll);
    for (auto _ : state) {
        xPlatform::xBenchPeer::PushKeys(kUsageA, kKeysPerPoll);
        xPlatform::eWindow::PumpEvents();
        rig.keyboard->Update(false);
    }
    if (desktop.seen != state.iterations() * kKeysPerPoll)
        state.SkipWithError("events lost");
    state.SetItemsProcessed(int64_t(desktop.seen));
}

void BM_KeysPolledBare(benchmark::State& state)
{
    eKeyboardRig rig;
    if (rig.keyboard == nullptr) {
        state.SkipWithError("no window here");
        return;
    }
    // The same queue without the devices.
    GlobalDestroy("app");
    size_t seen = 0;
    xBench::eAllocationCount allocations(state, kKeysPerPoll);
    for (auto _ : state) {
        xPlatform::xBenchPeer::PushKeys(kUsageA, kKeysPerPoll);
        seen += xPlatform::xBenchPeer::PollCounting();
    }
    state.SetItemsProcessed(int64_t(seen));
}

// Four plugged fakes whose sticks move a little every poll, staying on
// their side.
struct ePads {
    ePads()
    {
        for (uint32_t pad = 0; pad < 4; ++pad) {
            fakes[pad] = std::make_unique<xPlatform::eGamepadFake>(pad);
            fakes[pad]->Connect(true);
        }
    }
    void Move()
    {
        step = (step + 1) % 64;
        const auto value = static_cast<int16_t>(12000 + step * 100);
        for (auto& fake : fakes) {
            fake->Axis(xPlatform::eGamepadFake::eAxis::leftX, value);
            fake->Axis(xPlatform::eGamepadFake::eAxis::rightY, static_cast<int16_t>(-value));
        }
    }
    std::array<std::unique_ptr<xPlatform::eGamepadFake>, 4> fakes;
    int step = 0;
};

// The four states read into an array.
void CopyPadStates(std::array<xPlatform::eGamepadState, 4>& states)
{
    for (uint32_t pad = 0; pad < 4; ++pad)
        xPlatform::GamepadGetState(pad, &states[pad]);
    benchmark::DoNotOptimize(states);
}

// The four reads and the eight events that any poll of the moved sticks
// sends.
void CopyPadStatesAndSendEvents(std::array<xPlatform::eGamepadState, 4>& states)
{
    for (uint32_t pad = 0; pad < 4; ++pad) {
        xPlatform::GamepadGetState(pad, &states[pad]);
        for (const uint32_t code : {0x1007u, 0x1008u}) {
            xUi::xInput::eEvent event(xUi::xInput::kGamepadAxis);
            event.code = code;
            event.first = static_cast<int>(pad);
            event.Process();
        }
    }
    benchmark::DoNotOptimize(states);
}

// Polls in a row between two clock readings, so that the clock's own cost
// stays small beside them.
constexpr int kPollsTimed = 64;

void BM_PadsThroughThePoll(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    ePads pads;
    eCountingDesktop desktop;
    xHid::eGamepad gamepad;
    std::array<xPlatform::eGamepadState, 4> states{};
    clock::duration ours{}, copies{}, withEvents{};
    size_t polled = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (int i = 0; i < kPollsTimed; ++i) {
            pads.Move();
            gamepad.Update(false);
        }
        const auto t1 = clock::now();
        polled += desktop.seen;
        for (int i = 0; i < kPollsTimed; ++i) {
            pads.Move();
            CopyPadStates(states);
        }
        const auto t2 = clock::now();
        for (int i = 0; i < kPollsTimed; ++i) {
            pads.Move();
            CopyPadStatesAndSendEvents(states);
        }
        const auto t3 = clock::now();
        desktop.seen = 0;
        ours += t1 - t0;
        copies += t2 - t1;
        withEvents += t3 - t2;
    }
    const double polls = double(state.iterations()) * kPollsTimed;
    const auto ns = [polls](clock::duration d) { return std::chrono::duration<double, std::nano>(d).count() / polls; };
    state.counters["ns_per_poll"] = ns(ours);
    state.counters["copy_floor_ns"] = ns(copies);
    state.counters["ratio"] = ns(ours) / ns(copies);
    state.counters["events_floor_ns"] = ns(withEvents);
    state.counters["events_ratio"] = ns(ours) / ns(withEvents);
    state.counters["events/poll"] = double(polled) / polls;
}

void BM_PadStatesCopied(benchmark::State& state)
{
    ePads pads;
    std::array<xPlatform::eGamepadState, 4> states{};
    for (auto _ : state) {
        pads.Move();
        CopyPadStates(states);
    }
}

// What a poll cannot do without: the four reads and the eight events.
void BM_PadFloorStatesAndEvents(benchmark::State& state)
{
    ePads pads;
    eCountingDesktop desktop;
    std::array<xPlatform::eGamepadState, 4> states{};
    for (auto _ : state) {
        pads.Move();
        CopyPadStatesAndSendEvents(states);
    }
    state.counters["events/poll"] = double(desktop.seen) / double(state.iterations());
}

BENCHMARK(BM_KeysThroughThePoll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeysPolledBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PadsThroughThePoll);
BENCHMARK(BM_PadStatesCopied);
BENCHMARK(BM_PadFloorStatesAndEvents);

}  // namespace
