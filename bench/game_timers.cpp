// The scene's timer storage: one quant of 1,000 sealed timers of which 10
// are due, beside a std::priority_queue of deadlines that pops the due ones
// and pushes their next deadlines. Both report their allocations per quant.
// And a cut scene's start and finish beside executing their console
// strings alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "base/convert.h"
#include "base/string.h"
#include "game/css/css_manager.h"
#include "game/utility/utility_main_timers_storage.h"
#include "game/utility/utility_timer.h"
#include "game_mode_scene.h"
#include "heap_counting.h"
#include "loombase/console_script.h"
#include "loombase/quant.h"

namespace {

constexpr int kTimers = 1000;
constexpr int kDuePerQuant = 10;
// One quant a millisecond; each timer fires every 100 quants.
constexpr uint32_t kPeriodMs = kTimers / kDuePerQuant;

struct Counter : Utility::OnTimerWork {
    void OnTimer(void*) override { ++calls; }
    uint64_t calls = 0;
    Utility::TimerSealed timer;
};

void BM_MainTimersStorageQuant(benchmark::State& state)
{
    GameModeScene world(1);
    auto counters = std::make_unique<Counter[]>(kTimers);
    // Ten timers start in each millisecond, so ten are due in each quant.
    const uint32_t start = eQuantImpl::current;
    for (int i = 0; i < kTimers; ++i) {
        eQuantImpl::current = start + uint32_t(i / kDuePerQuant);
        counters[i].StartTimer(float(kPeriodMs) * 0.001f, counters[i].timer);
    }
    Utility::MainTimersStorage* storage = Utility::MainTimersStorage::Get();
    {
        xBench::eAllocationCount allocations(state, 1);
        for (auto _ : state) {
            ++eQuantImpl::current;
            storage->Quant();
        }
    }
    uint64_t calls = 0;
    for (int i = 0; i < kTimers; ++i)
        calls += counters[i].calls;
    state.counters["due/quant"] = double(calls) / double(state.iterations());
}
BENCHMARK(BM_MainTimersStorageQuant);

// The peer: deadlines in a binary heap, the earliest on top.
void BM_PriorityQueueOfDeadlines(benchmark::State& state)
{
    using Deadline = std::pair<uint32_t, int>;
    std::vector<Deadline> room;
    room.reserve(kTimers + 1);
    std::priority_queue<Deadline, std::vector<Deadline>, std::greater<Deadline>> queue(std::greater<Deadline>(),
                                                                                        std::move(room));
    std::vector<uint64_t> calls(kTimers, 0);
    uint32_t now = 1000;
    for (int i = 0; i < kTimers; ++i)
        queue.emplace(now + uint32_t(i / kDuePerQuant) + kPeriodMs, i);
    {
        xBench::eAllocationCount allocations(state, 1);
        for (auto _ : state) {
            ++now;
            // Compared by unsigned difference, as the storage compares.
            while (int32_t(now - queue.top().first) >= 0) {
                const int timer = queue.top().second;
                queue.pop();
                ++calls[size_t(timer)];
                queue.emplace(now + kPeriodMs, timer);
            }
        }
    }
    uint64_t total = 0;
    for (const uint64_t count : calls)
        total += count;
    state.counters["due/quant"] = double(total) / double(state.iterations());
}
BENCHMARK(BM_PriorityQueueOfDeadlines);

// Fades and delays of no length, so that each pass's delayed part ends at
// the next console check-up instead of piling up.
struct CutSceneWorld : GameModeScene {
    CutSceneWorld() : GameModeScene(16), saved(Game::CSSManager::fadeTime) { Game::CSSManager::fadeTime = 0.0f; }
    ~CutSceneWorld() { Game::CSSManager::fadeTime = saved; }
    float saved;
};

void BM_CutSceneStartAndFinish(benchmark::State& state)
{
    CutSceneWorld world;
    Game::CSSManager* css = Game::CSSManager::Get();
    for (auto _ : state) {
        css->Start();
        css->Finish();
        xConsole::Update();
    }
}
BENCHMARK(BM_CutSceneStartAndFinish);

// The floor: the same four strings, executed and nothing else.
void BM_CutSceneStringsAlone(benchmark::State& state)
{
    CutSceneWorld world;
    const string t = ToString(0.0f);
    const string lines[] = {
        "{vhGUIVisible 0}{vhGuiShutter 1}{vhLockGuiInput 1}",
        "{vhSetGameSpeed 1}{vhClipCam 0}{vhGlobalHealthLock 1}{vhFadeOut " + t + " }",
        "{vhGuiShutter 0}{vhGUIVisible 1}{vhLockGuiInput 0}",
        "{vhGlobalHealthLock 0}{vhClipCam 1}{vhSetGameSpeed 1}{vhFadeOut " + t + " }{delay " + t +
            "}{vhSendCSSFinishEvent}",
    };
    for (auto _ : state) {
        for (const string& line : lines)
            xConsole::ExecString(line, nullptr);
        xConsole::Update();
    }
}
BENCHMARK(BM_CutSceneStringsAlone);

}  // namespace
