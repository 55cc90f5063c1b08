// The working units' decisions. A peasant's work decision among C = 100
// and 1,000 damaged buildings of its kingdom: OnWorkMotive tries the repair
// task through the task base (the candidates offered, each rated by the
// peasant's own target manager, the best accepted one taken: a stub path
// check, a set look-up) and starts it. Beside it the floor: the same allure
// of every candidate in a loop, a stable sort by falling allure and the
// walk to the accepted one. "ratio" (ours / floor) is the target, at most
// 1.5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_success.h"
#include "game/ai/behaviours/behaviours_peasant_behaviour.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_basic_task.h"
#include "game/ai/tasks/tasks_repair_building_task.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/units/units_unit.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

struct OpenEntity : xEntity::eEntity {
    using eEntity::ExtenderAdd;
};

// A peasant of "north" at the origin, its guild, and C damaged buildings
// with homes on a line away from it; the one accepted is the least
// damaged, at the end of every walk.
struct PeasantWorld {
    explicit PeasantWorld(int count)
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        Game::Kingdoms::Get()->AddKingdom(north);
        xEntity::eEntity* guild = MakeBuilding({-5.0f, 0.0f}, 100.0f);
        auto* unit = Entity({0.0f, 0.0f});
        unit->ExtenderCreate("unit");
        unit->ExtenderCreate("ideath.unitdeath");
        peasant = new Game::AI::PeasantBehaviour;
        unit->ExtenderAdd(peasant);
        unit->Spawn();
        Game::Unit::SetOwnerBuilding(unit, guild);
        float highest = 0.0f;
        for (int i = 0; i < count; ++i) {
            // Every brownie below its maximum, none twice.
            const float brownie = float((i * 7919) % count) * 90.0f / float(count);
            xEntity::eEntity* building = MakeBuilding({float(1 + i), 0.0f}, brownie);
            answers.candidates.push_back(building);
            if (!leastDamaged || brownie > highest) {
                leastDamaged = building;
                highest = brownie;
            }
        }
        answers.accepted.insert(leastDamaged);
        repair = static_cast<Game::AI::RepairBuildingTask*>(
            peasant->FindTask(Game::AI::kEveryday, Game::AI::RepairBuildingTask::kId));
        repair->SetAnswers(&answers);
    }
    ~PeasantWorld() { scene.Destroy(); }

    OpenEntity* Entity(Vec2 at)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new OpenEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        auto* nation = new Game::EntityNationality;
        nation->SetKingdom(north);
        nation->SetFatherLand(north);
        entity->ExtenderAdd(nation);
        entity->InitPlacement(Vec3(at.x, at.y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        return entity;
    }
    xEntity::eEntity* MakeBuilding(Vec2 at, float brownie)
    {
        OpenEntity* entity = Entity(at);
        auto* building = new Game::Building;
        building->brownie.mood.current = brownie;
        // Complete: it carries no health that would tell its spawn so.
        building->in_build = false;
        entity->ExtenderAdd(building);
        entity->ExtenderCreate("home");
        entity->ExtenderCreate("ideath.buildingdeath");
        entity->Spawn();
        return entity;
    }

    // The task base's choice written out: the same allures, sort and walk.
    Game::AI::Success* Floor() const
    {
        std::vector<std::pair<float, xEntity::eEntity*>> ranked;
        ranked.reserve(answers.candidates.size());
        const char* id = Game::AI::RepairBuildingTask::kId;
        for (xEntity::eEntity* candidate : answers.candidates)
            ranked.emplace_back(peasant->GetAllure(id, candidate), candidate);
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [allure, candidate] : ranked)
            if (allure > 0.0f && answers.accepted.count(candidate))
                return new Game::AI::RepairBuildingSuccess(allure, id, candidate);
        return nullptr;
    }

    const Game::KingdomDescriptor north{eTag("north")};
    xScene::eScene scene;
    Game::AI::PeasantBehaviour* peasant = nullptr;
    Game::AI::RepairBuildingTask* repair = nullptr;
    Game::AI::TaskAnswers answers;
    xEntity::eEntity* leastDamaged = nullptr;
};

void BM_GameAIWorkers_PeasantDecision(benchmark::State& state)
{
    PeasantWorld world(int(state.range(0)));
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        world.peasant->OnWorkMotive(nullptr);
        const auto t1 = clock::now();
        std::unique_ptr<Game::AI::Success> floored(world.Floor());
        benchmark::DoNotOptimize(floored.get());
        floorTime += clock::now() - t1;
        ours += t1 - t0;
        const Game::AI::RepairBuildingSuccess* chosen = world.repair->IsActive() ? world.repair->GetSuccess() : nullptr;
        if (!chosen || !floored || chosen->building.Get() != world.leastDamaged ||
            static_cast<const Game::AI::RepairBuildingSuccess*>(floored.get())->building.Get() != world.leastDamaged) {
            state.SkipWithError("the decision and the floor differ");
            break;
        }
    }
    state.counters["ns"] = std::chrono::duration<double, std::nano>(ours).count() / double(state.iterations());
    state.counters["floor_ns"] = std::chrono::duration<double, std::nano>(floorTime).count() / double(state.iterations());
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_GameAIWorkers_PeasantDecision)->Arg(100)->Arg(1000);

}  // namespace
