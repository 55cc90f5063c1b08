// The AI's tasks: a target choice over 64 candidates with a stub target
// manager beside its floor (the (allure, candidate) pairs, a stable sort by
// falling allure and the walk to the first accepted), "ratio" (ours /
// floor) at most 1.5; and a task made by class name through the task
// factory, among the 33 task names, beside an unordered_map look-up and a
// new, "ratio" at most 1.3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/ai/ai_success.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_registry.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "tests/game/support/base_only_task.h"

namespace {

constexpr int kCandidates = 64;

// Allures with ties and a few not above 0, by the candidate's slot.
class StubTargetManager : public Game::AI::TargetManager {
public:
    explicit StubTargetManager(const xEntity::eEntity* first) : first_(first) {}
    float GetAllure(const char*, xEntity::eEntity* target) override
    {
        const auto slot = reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(first_);
        return float((slot * 37) % 16) - 2.0f;
    }
    void RIX_Handle() override {}
    void Load(xIo::xSdl::eReader&) override {}
    void Store(xIo::xSdl::eWriter&) const override {}

private:
    const xEntity::eEntity* first_;
};

// Its id is the one static text the benchmark compares.
class BenchTask : public BaseOnlyTask {
public:
    static const char kId[];
    const char* GetId() const override { return kId; }
    // Accepts only the chosen one: the walk goes most of the way.
    Game::AI::Success* MakeSuccess(Game::AI::PathsFinder&, float allure, xEntity::eEntity* candidate) override
    {
        return candidate == accepted ? new Game::AI::Success(allure, kId) : nullptr;
    }
    xEntity::eEntity* accepted = nullptr;
};
const char BenchTask::kId[] = "WaitingTask";

// The candidates are only compared and passed on, never entered.
struct Candidates {
    Candidates()
    {
        for (int i = 0; i < kCandidates; ++i)
            list.push_back(reinterpret_cast<xEntity::eEntity*>(bytes + i));
    }
    char bytes[kCandidates] = {};
    Game::AI::CandidateList list;
};

void BM_GameAITasks_ChooseTarget(benchmark::State& state)
{
    Candidates candidates;
    StubTargetManager manager(candidates.list[0]);
    BenchTask task;
    task.Init(nullptr, nullptr, &manager);
    // The lowest positive allure, first of its ties: near the walk's end.
    task.accepted = candidates.list[kCandidates - 3];
    auto floor = [&]() -> Game::AI::Success* {
        std::vector<std::pair<float, xEntity::eEntity*>> ranked;
        ranked.reserve(candidates.list.size());
        for (xEntity::eEntity* candidate : candidates.list)
            ranked.emplace_back(manager.GetAllure(BenchTask::kId, candidate), candidate);
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [allure, candidate] : ranked)
            if (allure > 0.0f && candidate == task.accepted)
                return new Game::AI::Success(allure, BenchTask::kId);
        return nullptr;
    };
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        std::unique_ptr<Game::AI::Success> chosen(task.ChooseTarget(candidates.list, nullptr));
        benchmark::DoNotOptimize(chosen.get());
        const auto t1 = clock::now();
        std::unique_ptr<Game::AI::Success> floored(floor());
        benchmark::DoNotOptimize(floored.get());
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    state.counters["ns"] = std::chrono::duration<double, std::nano>(ours).count() / double(state.iterations());
    state.counters["floor_ns"] = std::chrono::duration<double, std::nano>(floorTime).count() / double(state.iterations());
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_GameAITasks_ChooseTarget);

void BM_GameAITasks_FactoryCreate(benchmark::State& state)
{
    // The game's 33 classes, as at start-up; the peer maps the same names
    // to a maker of the same class.
    Game::AI::RegisterTasks();
    std::unordered_map<std::string, Game::AI::Task* (*)()> peer;
    for (const string& name : Game::AI::TaskFactory::instance->Names())
        peer.emplace(name, []() -> Game::AI::Task* { return new Game::AI::WaitingTask; });
    const string wanted = "WaitingTask";
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        std::unique_ptr<Game::AI::Task> made(Game::AI::TaskFactory::instance->Create(wanted));
        benchmark::DoNotOptimize(made.get());
        made.reset();
        const auto t1 = clock::now();
        std::unique_ptr<Game::AI::Task> other(peer.find(wanted)->second());
        benchmark::DoNotOptimize(other.get());
        other.reset();
        peerTime += clock::now() - t1;
        ours += t1 - t0;
    }
    state.counters["ns"] = std::chrono::duration<double, std::nano>(ours).count() / double(state.iterations());
    state.counters["peer_ns"] = std::chrono::duration<double, std::nano>(peerTime).count() / double(state.iterations());
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peerTime).count();
}
BENCHMARK(BM_GameAITasks_FactoryCreate);

}  // namespace
