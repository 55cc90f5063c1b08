// Hits. ComputeHit over 100,000 records (pairs drawn from 1,000 fighters)
// beside a loop of the same arithmetic reading the same extenders (the RPG
// modules, the levels, the animation machines) on the same pairs: "ratio"
// (ours / floor) is the target, at most 2. ApplyHit of the computed
// records on living targets is reported ("apply_ns_per_item").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/animation/animation_fsm.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_settings.h"
#include "game/world/world_hits.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kFighters = 1000;
constexpr int kRecords = 100000;
using clock_type = std::chrono::steady_clock;

void Start()
{
    // A static initialiser runs once however many worlds are built. The comma operator keeps the
    // order: the start modules first, then the game's registrations, then the value true.
    static const bool started = (xTest::CreateStartModules(), Game::RegisterAll(), true);
    (void)started;
}

struct HitWorld {
    HitWorld()
    {
        Start();
        scene.Create();
        // Shared by all worlds and kept for the program's life, since each new fighter is made an
        // instance of it.
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        for (int i = 0; i < kFighters; ++i) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(prototype, 0);
            scene.RegisterEntity(entity, true);
            // The extenders are attached before Spawn. No animation extender is among them, so
            // Floor has to cope with a missing state machine.
            for (const char* name : {"unit", "health", "level", "rpgmodule", "ideath.unitdeath"})
                entity->ExtenderCreate(name);
            entity->Spawn();
            Game::RPGModule* rpg = Game::RPGModule::Get(entity);
            // The different periods give the fighters varied values. Fighter 10 has skills 4, 1, 2
            // and resistances 100, 50, 200; the three places are indexed by the hit kind, 0 to 2.
            rpg->params.skill = {float(i % 7 + 1), float(i % 5 + 1), float(i % 3 + 1)};
            rpg->params.resistance = {float(i % 11) * 10.0f, float(i % 13) * 5.0f, float(i % 17) * 20.0f};
            // No experience changes the levels while the hits land.
            Game::Extender<Game::Level>(entity)->Lock(true);
            fighters.push_back(entity);
        }
        // Record 1 has attacker 1, target 10 and kind 1. As 7 shares no factor with 1000, each
        // fighter is the target of exactly 100 records. None hits itself, because that needs 6i +
        // 3 to be a multiple of 1000 and it is odd.
        for (int i = 0; i < kRecords; ++i)
            pairs.push_back({fighters[size_t(i % kFighters)], fighters[size_t((i * 7 + 3) % kFighters)], i % 3});
        hits.resize(kRecords);
    }
    ~HitWorld() { scene.Destroy(); }

    void Compute()
    {
        for (size_t i = 0; i < pairs.size(); ++i)
            Game::ComputeHit(pairs[i].attacker, pairs[i].target, 1.5f, pairs[i].kind, 1.0f, hits[i]);
    }
    // The same arithmetic, read from the same extenders.
    void Floor()
    {
        // The 1.0f and 1.5f below repeat the arguments Compute passes, so the two must be changed
        // together or the ratio compares different sums.
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Pair& p = pairs[i];
            const Game::RPGModule* own = Game::RPGModule::Get(p.attacker);
            const Game::RPGModule* other = Game::RPGModule::Get(p.target);
            const Game::Level* ownLevel = Game::Extender<Game::Level>(p.attacker);
            const Game::Level* otherLevel = Game::Extender<Game::Level>(p.target);
            if (!own || !other || !ownLevel || !otherLevel)
                continue;
            Game::HitInfo& hit = floor[i];
            const float raw = own->params.skill[size_t(p.kind)] * own->params.attackRate * 1.0f / 1.5f;
            hit.targetDamageWithoutDefence = raw;
            hit.targetDamage = Game::ResistanceFactor(other->params.resistance[size_t(p.kind)]) * raw;
            // A target 5 levels above the attacker gives 1.5; one at the same level or lower gives
            // 1, never less.
            const float levels =
                std::max(float(otherLevel->CurrentLevel() - ownLevel->CurrentLevel()) * 0.1f + 1.0f, 1.0f);
            // Without a state machine the duration counts as 0 and the factor is 1.
            const Game::Animation::AnimationsFSM* fsm = Game::Animation::AnimationsFSM::Get(p.attacker);
            hit.attackerExperience = ((fsm ? fsm->GetWorkDuration() : 0.0f) + 1.0f) *
                                     Game::UnitSettings::levelUpSpeed * levels;
            hit.damageKind = p.kind;
            hit.archer = p.attacker;
            hit.target = p.target;
        }
    }
    // Each fighter takes 100 hits per iteration, so the health is raised far beyond what those
    // should use up and the targets stay alive.
    void Heal()
    {
        for (xEntity::eEntity* fighter : fighters)
            Game::Health::Get(fighter)->SetValue({1e9f, 0.0f, 1e9f}, true);
    }

    struct Pair {
        xEntity::eEntity* attacker;
        xEntity::eEntity* target;
        int32_t kind;
    };
    xScene::eScene scene;
    std::vector<xEntity::eEntity*> fighters;
    std::vector<Pair> pairs;
    std::vector<Game::HitInfo> hits;
    // Sized up front like hits, so neither pass grows a vector while it is timed.
    std::vector<Game::HitInfo> floor = std::vector<Game::HitInfo>(kRecords);
};

void BM_GameHits_ComputeHit(benchmark::State& state)
{
    HitWorld world;
    clock_type::duration ours{}, floorTime{}, apply{};
    bool oursFirst = true;
    for (auto _ : state) {
        // Each goes first every other run: the first one warms the cache
        // for the second.
        const auto t0 = clock_type::now();
        oursFirst ? world.Compute() : world.Floor();
        const auto t1 = clock_type::now();
        oursFirst ? world.Floor() : world.Compute();
        const auto t2 = clock_type::now();
        benchmark::DoNotOptimize(world.hits.data());
        benchmark::DoNotOptimize(world.floor.data());
        // Pausing affects only the library's own time. The clocks used for the counters skip Heal
        // because t3 is read after it.
        state.PauseTiming();
        world.Heal();
        state.ResumeTiming();
        const auto t3 = clock_type::now();
        for (const Game::HitInfo& hit : world.hits)
            benchmark::DoNotOptimize(Game::ApplyHit(hit));
        apply += clock_type::now() - t3;
        // The first interval belongs to whichever pass ran first, so the flag must not flip until
        // both sums are taken.
        ours += oursFirst ? t1 - t0 : t2 - t1;
        floorTime += oursFirst ? t2 - t1 : t1 - t0;
        oursFirst = !oursFirst;
    }
    const double runs = double(state.iterations());
    state.counters["ns_per_item"] = std::chrono::duration<double>(ours).count() / runs / kRecords * 1e9;
    state.counters["floor_ns_per_item"] = std::chrono::duration<double>(floorTime).count() / runs / kRecords * 1e9;
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
    state.counters["apply_ns_per_item"] = std::chrono::duration<double>(apply).count() / runs / kRecords * 1e9;
}
// The library's time per iteration covers both passes and the ApplyHit loop together, so only the
// counters tell them apart.
BENCHMARK(BM_GameHits_ComputeHit)->Unit(benchmark::kMillisecond);

}  // namespace
