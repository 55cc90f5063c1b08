// The hero's adventure choice: ChooseBestTask over the seven entries of a
// hero behaviour's adventure list, each task offered the same C = 10, 100
// and 1,000 placed candidates and accepting one (a stub path check: a set
// look-up), rated by the hero's own target manager. Beside it the floor: the
// same allure of every candidate for every entry, a stable sort by falling
// allure, the walk to the accepted one and the best entry kept. "ratio"
// (ours / floor) is the target, at most 1.5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_success.h"
#include "game/ai/behaviours/behaviours_hero_behaviour.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_basic_task.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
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

// A hero of "north" at the origin and C candidates on a line away from it;
// the hero rates a target by its distance, the farther the better, so that
// the accepted nearest one is at the end of every walk.
struct HeroWorld {
    explicit HeroWorld(int count)
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        const Game::KingdomDescriptor north{eTag("north")};
        Game::Kingdoms::Get()->AddKingdom(north);
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* unit = new OpenEntity;
        unit->MakeInstance(prototype, 0);
        scene.RegisterEntity(unit, true);
        auto* nation = new Game::EntityNationality;
        nation->SetKingdom(north);
        nation->SetFatherLand(north);
        unit->ExtenderAdd(nation);
        hero = new Game::AI::HeroBehaviour;
        unit->ExtenderAdd(hero);
        unit->Spawn();
        hero->cl_dist = -1.0f;
        for (int i = 0; i < count; ++i) {
            auto* candidate = new xEntity::eEntity;
            candidate->MakeInstance(prototype, 0);
            scene.RegisterEntity(candidate, true);
            candidate->InitPlacement(Vec3(float(1 + (i * 7919) % count), 0, 0), Vec3(1, 0, 0),
                                     xEntity::eEntity::eIP_Position);
            candidate->Spawn();
            answers.candidates.push_back(candidate);
            if (!nearest || candidate->Position().x < nearest->Position().x)
                nearest = candidate;
        }
        answers.accepted.insert(nearest);
        for (const auto& [params, task] : hero->AdventureList())
            static_cast<Game::AI::BasicTask*>(task)->SetAnswers(&answers);
    }
    ~HeroWorld() { scene.Destroy(); }

    // ChooseBestTask written out: the same allures, sort and walk.
    Game::AI::Success* Floor(int& index) const
    {
        std::unique_ptr<Game::AI::Success> best;
        const Game::AI::HeroBehaviour::Adventures& list = hero->AdventureList();
        std::vector<std::pair<float, xEntity::eEntity*>> ranked;
        for (size_t entry = 0; entry < list.size(); ++entry) {
            const char* id = list[entry].second->GetId();
            ranked.clear();
            for (xEntity::eEntity* candidate : answers.candidates)
                ranked.emplace_back(hero->GetAllure(id, candidate), candidate);
            std::stable_sort(ranked.begin(), ranked.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            for (const auto& [allure, candidate] : ranked)
                if (allure > 0.0f && answers.accepted.count(candidate)) {
                    if (!best || allure > best->score) {
                        best = std::make_unique<Game::AI::Success>(allure, id);
                        index = int(entry);
                    }
                    break;
                }
        }
        return best.release();
    }

    xScene::eScene scene;
    Game::AI::HeroBehaviour* hero = nullptr;
    Game::AI::TaskAnswers answers;
    xEntity::eEntity* nearest = nullptr;
};

void BM_GameAIHero_ChooseAdventure(benchmark::State& state)
{
    HeroWorld world(int(state.range(0)));
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    int index = -1;
    int floorIndex = -1;
    for (auto _ : state) {
        const auto t0 = clock::now();
        std::unique_ptr<Game::AI::Success> chosen(world.hero->ChooseBestTask(world.hero->AdventureList(), index));
        benchmark::DoNotOptimize(chosen.get());
        const auto t1 = clock::now();
        std::unique_ptr<Game::AI::Success> floored(world.Floor(floorIndex));
        benchmark::DoNotOptimize(floored.get());
        floorTime += clock::now() - t1;
        ours += t1 - t0;
        if (!chosen || !floored || index != floorIndex) {
            state.SkipWithError("the choice and the floor differ");
            break;
        }
    }
    state.counters["ns"] = std::chrono::duration<double, std::nano>(ours).count() / double(state.iterations());
    state.counters["floor_ns"] = std::chrono::duration<double, std::nano>(floorTime).count() / double(state.iterations());
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_GameAIHero_ChooseAdventure)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
