// The event router's registrations and deliveries from 10 to 10,000
// receivers of one id: filling and emptying a list, one receiver leaving and
// coming back while the others stay, a receiver of three ids destroyed and
// made again, and one event delivered to all. Costs are per receiver where a
// step touches all of them.
//     base_bench --benchmark_filter=Events_
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "base/event.h"

namespace {

constexpr uint32_t kId = 7000361;

class eCounter : public eEventable {
public:
    explicit eCounter(eEventRouter& router) : router_(router) {}
    ~eCounter() override { RemoveHandlers(); }
    void HandleEvent(eEvent&) override { ++heard; }
    eEventRouter* Router() override { return &router_; }
    void Listen(uint32_t id, bool on = true) { SetHandler(id, on); }

    int64_t heard = 0;

private:
    eEventRouter& router_;
};

std::vector<std::unique_ptr<eCounter>> Receivers(eEventRouter& router, int64_t count)
{
    std::vector<std::unique_ptr<eCounter>> receivers;
    for (int64_t i = 0; i < count; ++i)
        receivers.push_back(std::make_unique<eCounter>(router));
    return receivers;
}

// Every receiver registers, then all leave in a shuffled order.
void Events_AddRemove(benchmark::State& state)
{
    eEventRouter router;
    auto receivers = Receivers(router, state.range(0));
    std::vector<eCounter*> leaving;
    for (auto& receiver : receivers)
        leaving.push_back(receiver.get());
    std::shuffle(leaving.begin(), leaving.end(), std::mt19937(91));
    for (auto _ : state) {
        for (auto& receiver : receivers)
            receiver->Listen(kId);
        for (eCounter* receiver : leaving)
            receiver->Listen(kId, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One receiver of the middle leaves and registers again at the end, as a
// unit changing its party does; the list keeps its length.
void Events_Rejoin(benchmark::State& state)
{
    eEventRouter router;
    auto receivers = Receivers(router, state.range(0));
    for (auto& receiver : receivers)
        receiver->Listen(kId);
    std::mt19937 random(91);
    for (auto _ : state) {
        eCounter& receiver = *receivers[random() % receivers.size()];
        receiver.Listen(kId, false);
        receiver.Listen(kId);
    }
}

// A receiver of three ids of eight is destroyed and made again.
void Events_Destroy(benchmark::State& state)
{
    eEventRouter router;
    auto receivers = Receivers(router, state.range(0));
    for (size_t i = 0; i < receivers.size(); ++i)
        for (uint32_t id = 0; id < 3; ++id)
            receivers[i]->Listen(kId + (uint32_t(i) + id) % 8);
    std::mt19937 random(91);
    for (auto _ : state) {
        const size_t which = random() % receivers.size();
        receivers[which] = std::make_unique<eCounter>(router);
        for (uint32_t id = 0; id < 3; ++id)
            receivers[which]->Listen(kId + (uint32_t(which) + id) % 8);
    }
}

// One event delivered to every receiver.
void Events_Send(benchmark::State& state)
{
    eEventRouter router;
    auto receivers = Receivers(router, state.range(0));
    for (auto& receiver : receivers)
        receiver->Listen(kId);
    eEvent event(kId);
    for (auto _ : state)
        router.Process(event);
    benchmark::DoNotOptimize(receivers.front()->heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(Events_AddRemove)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(Events_Rejoin)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(Events_Destroy)->RangeMultiplier(10)->Range(10, 10000);
BENCHMARK(Events_Send)->RangeMultiplier(10)->Range(10, 10000);
