// The quant of a war of three kingdoms at 200, 1,000 and 5,000 units, the
// units spread evenly (the map grows with their number, about 64 square
// metres a unit): every unit steps along its heading (its placement set, as
// a mover does), its sensor looks for enemies and fellows within 30 m, and
// its zone attack around it (20 m) chooses a target among the enemies of
// the units observer (rated by entity id, the best kept). In each quant one
// unit in 200 falls just before its turn (its soul leaves its kingdom's
// list and the grave manager deletes it) and a fresh unit of its kingdom
// takes its place (it joins the list at its end), as in a war where about
// one unit in 200 falls and is replaced each quant, between the others'
// look-ups; the allocations of the spawns themselves are not counted (no
// scene quant runs, so the fallen stay in memory until the scene ends).
// The floor has no falls. Reported per unit and quant: the time
// ("ns_per_unit"), the instructions where the processor's counter can be
// read ("instructions_per_unit", else -1) and the heap allocations per
// quant ("allocs"). Beside it the floor: the same
// steps, distance tests and ratings over plain arrays with a grid of the
// positions built every quant ("floor_ns_per_unit", "ratio" = ours /
// floor). The targets: time a unit at 5,000 within 1.5x of that at 200,
// instructions a unit within 1.3x, nothing allocated in the steady state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "base/event.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/ai_task_params.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_codes.h"
#include "game/gamestates/gamestates_application.h"
#include "game/units/units_units_observer.h"
#include "game_id_ratings.h"
#include "game_kingdom_units.h"
#include "game_war_floor.h"
#include "heap_counting.h"
#include "instruction_counter.h"
#include "loombase/quant.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_events.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

constexpr int kKingdoms = 3;
constexpr float kAreaPerUnit = 64.0f;
constexpr float kView = 30.0f;
constexpr float kZone = 20.0f;
constexpr float kStep = 0.5f;
constexpr uint32_t kQuantMs = 40;
// One unit in this many falls and is replaced every quant.
constexpr size_t kFallEvery = 200;

using Game::Diplomacy;

// Ratings by the candidate's entity id: ties, and some not above 0.
using Ratings = IdRatings;

struct WarWorld {
    explicit WarWorld(int count) : side(std::sqrt(float(count) * kAreaPerUnit))
    {
        StartGameWithGlobalsOnce();
        scene.Create();
        // The map is as wide as the war, as a level's ground would make it:
        // the scene's spatial storages and view pyramid are laid over it
        // again, as at a level's start.
        xScene::eClipperManager* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Items().front())->clipper.Init(Vec2(side, side));
        clippers->Update();
        eEvent(xScene::EVENT_INIT_BEGIN).Send();
        kingdoms = CreateKingdoms(kKingdoms);
        for (int a = 0; a < kKingdoms; ++a)
            for (int b = a + 1; b < kKingdoms; ++b)
                Diplomacy::Get()->SetRelation(kingdoms[size_t(a)], kingdoms[size_t(b)], Diplomacy::enemy);
        eSeededSpread spread(side);
        for (int i = 0; i < count; ++i) {
            const Vec3 at = spread.Next();
            xEntity::eEntity* unit = SpawnKingdomUnit(scene, kingdoms[size_t(i % kKingdoms)], at);
            unit->ExtenderCreate("ideath");
            const Game::eEntityNumber spawned(unit, 0);
            eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
            units.push_back(unit);
            const float turn = float(i) * 2.399963f;
            headings.emplace_back(std::cos(turn), std::sin(turn));
        }
        // Sensors and zones made after the spawns, so that no update runs
        // while the world grows.
        for (xEntity::eEntity* unit : units) {
            auto* sensor = static_cast<Game::AI::Vision::Sensor*>(unit->ExtenderCreate("vhsensor"));
            LoadText(*sensor, "{viewradius 30} {visors {EnemyVisor} {FellowVisor}}");
            sensors.push_back(sensor);
            auto& zone = zones.emplace_back(std::make_unique<Game::AI::AttackEntityInZoneTask>());
            zone->Init(unit, nullptr, &ratings);
        }
    }
    ~WarWorld()
    {
        zones.clear();
        scene.Destroy();
    }
    // The next place of unit i: a step along its heading, turned back at
    // the map's edge.
    Vec3 Stepped(size_t i)
    {
        const Vec3& at = units[i]->Position();
        Vec2& heading = headings[i];
        Vec3 next(at.x + heading.x * kStep, at.y + heading.y * kStep, 0.0f);
        if (std::fabs(next.x) > side / 2) {
            heading.x = -heading.x;
            next.x = at.x;
        }
        if (std::fabs(next.y) > side / 2) {
            heading.y = -heading.y;
            next.y = at.y;
        }
        return next;
    }
    // Unit i and its sensor and zone, made at the place.
    void Make(size_t i, const Vec3& at)
    {
        xEntity::eEntity* unit = SpawnKingdomUnit(scene, kingdoms[i % kKingdoms], at);
        unit->ExtenderCreate("ideath");
        const Game::eEntityNumber spawned(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
        units[i] = unit;
        auto* sensor = static_cast<Game::AI::Vision::Sensor*>(unit->ExtenderCreate("vhsensor"));
        LoadText(*sensor, "{viewradius 30} {visors {EnemyVisor} {FellowVisor}}");
        sensors[i] = sensor;
        zones[i] = std::make_unique<Game::AI::AttackEntityInZoneTask>();
        zones[i]->Init(unit, nullptr, &ratings);
    }
    // Unit i falls and a fresh one takes its place; what the spawn
    // allocates is counted apart.
    void Fall(size_t i)
    {
        const uint64_t before = xBench::Allocations();
        const Vec3 at = units[i]->Position();
        const Game::eEntityNumber soul(units[i], int(Game::DP_Soul));
        eEvent(Game::UnitsObserver::kDeathPhase, &soul).Send();
        Make(i, at);
        spawnAllocations += xBench::Allocations() - before;
    }
    void Quant()
    {
        eQuantImpl::current += kQuantMs;
        const Vec3 facing(1.0f, 0.0f, 0.0f);
        for (size_t i = 0; i < units.size(); ++i) {
            if (i % kFallEvery == fallen_ % kFallEvery)
                Fall(i);
            const Vec3 next = Stepped(i);
            units[i]->SetPlacement(&next, &facing);
            sensors[i]->Update();
            Game::AI::AttackEntityInZoneStaticParams zone(true, Vec2(next.x, next.y), 5.0f, kZone);
            std::unique_ptr<Game::AI::Success> chosen(zones[i]->FindSuccess(&zone));
            benchmark::DoNotOptimize(chosen.get());
        }
        ++fallen_;
    }

    float side;
    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::vector<xEntity::eEntity*> units;
    std::vector<Vec2> headings;
    std::vector<Game::AI::Vision::Sensor*> sensors;
    Ratings ratings;
    std::vector<std::unique_ptr<Game::AI::AttackEntityInZoneTask>> zones;
    size_t fallen_ = 0;
    uint64_t spawnAllocations = 0;
};

void BM_GameWar_Quant(benchmark::State& state)
{
    WarWorld world(int(state.range(0)));
    std::vector<Vec2> at, headings;
    std::vector<int> kingdoms;
    std::vector<float> ratings;
    for (size_t i = 0; i < world.units.size(); ++i) {
        at.emplace_back(world.units[i]->Position().x, world.units[i]->Position().y);
        headings.push_back(world.headings[i]);
        kingdoms.push_back(int(i % kKingdoms));
        ratings.push_back(world.ratings.GetAllure(nullptr, world.units[i]));
    }
    WarFloor floor(world.side, kView, kZone, kStep, at, headings, kingdoms, ratings);
    // Warm: every list and leaf has grown to what a quant needs.
    for (int i = 0; i < 3; ++i) {
        world.Quant();
        floor.Quant();
    }
    const InstructionCounter counter;
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations() - world.spawnAllocations;
        counter.Start();
        const auto t0 = clock::now();
        world.Quant();
        const auto t1 = clock::now();
        counter.Stop();
        allocations += xBench::Allocations() - world.spawnAllocations - before;
        floor.Quant();
        benchmark::ClobberMemory();
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    const double quants = double(state.iterations());
    const double units = double(world.units.size());
    state.counters["ns_per_unit"] = std::chrono::duration<double, std::nano>(ours).count() / quants / units;
    state.counters["floor_ns_per_unit"] = std::chrono::duration<double, std::nano>(floorTime).count() / quants / units;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
    state.counters["instructions_per_unit"] = counter.Valid() ? double(counter.Read()) / quants / units : -1.0;
    state.counters["allocs"] = double(allocations) / quants;
}
BENCHMARK(BM_GameWar_Quant)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
