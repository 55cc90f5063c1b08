// The AI's tasks: a target choice over 64 candidates with a stub target
// manager beside its floor (the (allure, candidate) pairs, a stable sort by
// falling allure and the walk to the first accepted), "ratio" (ours /
// floor) at most 1.5; and a task made by class name through the task
// factory, among the 33 task names, beside an unordered_map look-up and a
// new, "ratio" at most 1.3. Then one quant of 10,000 living units, each
// walking with a WalkTask whose timer the scene's timer storage calls,
// beside a floor that reads each unit's path-state word through the same
// look-ups (its death, its mover) into a status: "ratio" at most 2, no
// heap block per quant. Last, the type test TaskCast over 10^6 tasks of
// mixed classes beside dynamic_cast, reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_mover.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_registry.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_task_cast.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/ai/tasks/tasks_walk_task.h"
#include "game/death/death_death.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_main_timers_storage.h"
#include "loombase/quant.h"
#include "game_word_mover.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/game/support/base_only_task.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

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

constexpr int kWalkers = 10000;

class LivingDeath : public Game::Death {
public:
    eResource* NewObject(unsigned long) const override { return new LivingDeath; }
    void OnNotify(xEntity::eNotify&) override {}
};

struct OpenEntity : xEntity::eEntity {
    using eEntity::ExtenderAdd;
};

// The units and their walks; Quant is one pass of the timer storage.
struct WalkersWorld {
    WalkersWorld()
    {
        StartGameOnce();
        scene.Create();
        // The timers fire in game mode only.
        scene.GameMode(true);
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        walks.reserve(kWalkers);
        for (int i = 0; i < kWalkers; ++i) {
            auto* unit = new OpenEntity;
            unit->MakeInstance(prototype, 0);
            scene.RegisterEntity(unit, true);
            unit->ExtenderAdd(new LivingDeath);
            unit->ExtenderAdd(new WordMover);
            unit->ExtenderAdd(new Game::AI::Behaviour);
            unit->Spawn();
            units.push_back(unit);
            auto& walk = walks.emplace_back(std::make_unique<Game::AI::WalkTask>());
            walk->Init(unit, nullptr, nullptr);
            Game::AI::WalkStaticParams params;
            walk->Setup(&params, nullptr);
            walk->Start();
        }
        storage = Utility::MainTimersStorage::Get();
    }
    ~WalkersWorld()
    {
        walks.clear();
        scene.Destroy();
    }
    void Quant()
    {
        eQuantImpl::current += 16;
        storage->Quant();
    }

    xScene::eScene scene;
    std::vector<xEntity::eEntity*> units;
    std::vector<std::unique_ptr<Game::AI::WalkTask>> walks;
    Utility::MainTimersStorage* storage = nullptr;
};

// Each unit's death and mover looked up, its path word read into a status.
struct PathWordFloor {
    explicit PathWordFloor(const WalkersWorld& world) : world(world) {}
    void Quant()
    {
        int ended = 0;
        for (size_t i = 0; i < world.units.size(); ++i) {
            const xEntity::eEntity* unit = world.units[i];
            const Game::Death* death = Game::Extender<Game::Death>(unit);
            Game::AI::eIMover* mover = Game::AI::eIMover::Get(unit);
            if (!death || !death->IsAlive() || !mover)
                continue;
            ended += Game::AI::PathEnded(mover->GetPathState(int(world.walks[i]->PathHandle()))) ? 1 : 0;
        }
        benchmark::DoNotOptimize(ended);
    }
    const WalkersWorld& world;
};

void BM_GameAITasks_WalkPolling(benchmark::State& state)
{
    WalkersWorld world;
    PathWordFloor floor(world);
    xBench::QuantBesideFloor(state, world, floor, kWalkers, "unit");
    state.counters["timers"] = double(world.storage->Count());
}
BENCHMARK(BM_GameAITasks_WalkPolling)->Unit(benchmark::kMicrosecond);

void BM_GameAITasks_TaskCast(benchmark::State& state)
{
    constexpr int kTasks = 1000000;
    // Four classes in turn: a quarter are walks.
    std::vector<std::unique_ptr<Game::AI::Task>> held;
    for (int i = 0; i < 4; ++i)
        held.emplace_back(i == 0   ? static_cast<Game::AI::Task*>(new Game::AI::WalkTask)
                          : i == 1 ? static_cast<Game::AI::Task*>(new Game::AI::WaitingTask)
                          : i == 2 ? static_cast<Game::AI::Task*>(new Game::AI::RotateTask)
                                   : static_cast<Game::AI::Task*>(new Game::AI::RandomWalkTask));
    std::vector<Game::AI::Task*> tasks(kTasks);
    for (int i = 0; i < kTasks; ++i)
        tasks[size_t(i)] = held[size_t(i) % held.size()].get();
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        int cast = 0;
        for (Game::AI::Task* task : tasks)
            cast += Game::AI::TaskCast<Game::AI::WalkTask>(task) ? 1 : 0;
        benchmark::DoNotOptimize(cast);
        const auto t1 = clock::now();
        int peer = 0;
        for (Game::AI::Task* task : tasks)
            peer += dynamic_cast<Game::AI::WalkTask*>(task) ? 1 : 0;
        benchmark::DoNotOptimize(peer);
        peerTime += clock::now() - t1;
        ours += t1 - t0;
    }
    state.counters["ns"] = std::chrono::duration<double, std::nano>(ours).count() / double(state.iterations()) / kTasks;
    state.counters["peer_ns"] =
        std::chrono::duration<double, std::nano>(peerTime).count() / double(state.iterations()) / kTasks;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peerTime).count();
}
BENCHMARK(BM_GameAITasks_TaskCast)->Unit(benchmark::kMillisecond);

}  // namespace
