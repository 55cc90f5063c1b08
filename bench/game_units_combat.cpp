// Combat in the scene's quant. One Quant of 1,000 missiles in flight along
// their arcs (each re-aims at its target's position, turns along its path
// and is placed) beside a hand-written parabola step over the same points:
// the same arithmetic on plain records, without the entities. And 10,000
// starts of an action without animation through the action manager (all
// its phases inside the call, 48 to the unit) beside direct calls of the
// action logic (the use test, one use, its two events) on the same
// action. "ratio" (ours / floor) is the target: at most 1.5 for the
// missiles, 1.3 for the starts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/global_module.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_action_event_fx.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/units/units_action_manager.h"
#include "game/weapon/weapon_missile.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"
#include "bench/game_described_actions.h"
#include "bench/game_start.h"

namespace {

constexpr int kMissiles = 1000;
constexpr int kStarts = 10000;
constexpr uint32_t kStepMs = 40;
using clock_type = std::chrono::steady_clock;

void Start()
{
    StartGameOnce();
}

xEntity::eEntity* MakeEntity(xScene::eScene& scene, const char* extender)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    auto* entity = new xEntity::eEntity;
    entity->MakeInstance(prototype, 0);
    scene.RegisterEntity(entity, true);
    if (extender)
        entity->ExtenderCreate(extender);
    return entity;
}

Vec3 Launch(int i) { return Vec3(float(i % 40) * 3.0f, float(i / 40) * 3.0f, 1.0f); }

// The floor: one record a missile, stepped as a missile steps.
struct FloorMissile {
    Vec3 position, start, target;
    float k = 0.0f, alpha = 0.0f;
    Matrix33 orientation;
};

void FloorFit(FloorMissile& m)
{
    const float dx = m.target.x - m.start.x, dy = m.target.y - m.start.y;
    const float d2 = dx * dx + dy * dy;
    m.alpha = 0.01f * std::pow(d2, 0.04f);
    const float d = std::sqrt(d2);
    m.k = d > 0.0f ? (m.alpha * d2 + m.target.z - m.start.z) / d : 0.0f;
}

void FloorStep(FloorMissile& m, float step)
{
    const Vec3 p = m.position;
    float nx = m.target.x - p.x, ny = m.target.y - p.y;
    const float n2 = nx * nx + ny * ny;
    if (n2 > 1e-5f) {
        const float n = std::sqrt(n2);
        nx /= n;
        ny /= n;
    }
    Vec3 c(p.x + nx * step, p.y + ny * step, p.z);
    const float sx = c.x - m.start.x, sy = c.y - m.start.y;
    const float s = std::sqrt(sx * sx + sy * sy);
    c.z = m.start.z + m.k * s - m.alpha * s * s;
    Vec3 d = c - p;
    d /= std::sqrt(d.Norm2());
    Vec3 axis;
    axis.SetCross(Vec3::I, d);
    axis /= std::sqrt(std::max(axis.Norm2(), 1e-20f));
    m.orientation.SetAxisAngle(axis, -std::acos(std::clamp(d.x, -1.0f, 1.0f)));
    m.position = p + Vec3().SetScale(d, step);
    FloorFit(m);
}

struct MissileWorld {
    MissileWorld()
    {
        Start();
        scene.Create();
        scene.GameMode(true);
        target = MakeEntity(scene, nullptr);
        const Vec3 far(5000.0f, 5000.0f, 0.0f);
        target->SetPlacementMatrix(Matrix34(Matrix33::ID, far), nullptr);
        target->Spawn();
        for (int i = 0; i < kMissiles; ++i) {
            xEntity::eEntity* entity = MakeEntity(scene, "missile");
            entity->SetPlacementMatrix(Matrix34(Matrix33::ID, Launch(i)), nullptr);
            entity->Spawn();
            Game::Missile* missile = Game::Extender<Game::Missile>(entity);
            missile->Setup(Launch(i), target, Game::HitRecords(), 10.0f);
            missiles.push_back(missile);
            FloorMissile m;
            m.position = m.start = Launch(i);
            m.target = far;
            FloorFit(m);
            floor.push_back(m);
        }
        eQuantImpl::delta = kStepMs * 0.001f;
    }
    ~MissileWorld() { scene.Destroy(); }

    // Back to the launch points, before the flight limit ends them.
    void Rewind()
    {
        for (int i = 0; i < kMissiles; ++i) {
            missiles[i]->flown = 0.0f;
            missiles[i]->Owner()->SetPlacementMatrix(Matrix34(Matrix33::ID, Launch(i)), nullptr);
            floor[i].position = Launch(i);
        }
    }
    void Quant()
    {
        eQuantImpl::current += kStepMs;
        scene.Quant();
    }
    // Kept out of line, so that a profile tells it from the scene quant.
    __attribute__((noinline)) void FloorQuant()
    {
        for (FloorMissile& m : floor)
            FloorStep(m, 10.0f * eQuantImpl::delta);
        benchmark::DoNotOptimize(floor.data());
    }

    xScene::eScene scene;
    xEntity::eEntity* target = nullptr;
    std::vector<Game::Missile*> missiles;
    std::vector<FloorMissile> floor;
};

void Report(benchmark::State& state, clock_type::duration ours, clock_type::duration floor, int items)
{
    const double runs = double(state.iterations());
    state.counters["ns_per_item"] = std::chrono::duration<double>(ours).count() / runs / items * 1e9;
    state.counters["floor_ns_per_item"] = std::chrono::duration<double>(floor).count() / runs / items * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
}

void BM_GameUnitsCombat_MissileQuant(benchmark::State& state)
{
    MissileWorld world;
    clock_type::duration ours{}, floorTime{};
    int quants = 0;
    for (auto _ : state) {
        if (++quants % 200 == 0)
            world.Rewind();
        const auto t0 = clock_type::now();
        world.Quant();
        const auto t1 = clock_type::now();
        world.FloorQuant();
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    Report(state, ours, floorTime, kMissiles);
}
BENCHMARK(BM_GameUnitsCombat_MissileQuant)->Unit(benchmark::kMicrosecond);

// An action on its user of one entry that changes nothing (a taunt of a
// unit no behaviour lets be taunted): every use succeeds, its hit record is
// built and applied, so every start runs the whole way.
struct ActionWorld {
    ActionWorld()
    {
        Start();
        scene.Create();
        RulesEntry blow("bench_blow");
        blow.values["type"] = "none";
        blow.effects = "<s_taunt>x</s_taunt>";
        blow.groups = {"self"};
        if (!DescribeActions({blow.Xml()}, {PresentationEntry("bench_blow")}))
            std::abort();
        description = Game::Application::Instance().GetUnitActionsDB().Find(eTag("bench_blow"));
        unit = MakeEntity(scene, "actionmanager");
        // A use needs the user's inventory; its level spares each hit a
        // report (without an RPG module the hit is worth nothing).
        unit->ExtenderCreate("vhinventory");
        unit->ExtenderCreate("level");
        unit->Spawn();
        target = unit;
        manager = Game::UnitActions::ActionManager::Of(unit);
        manager->AddAction(eTag("bench_blow"));
    }
    ~ActionWorld()
    {
        scene.Destroy();
        Game::Application::Instance().GetUnitActionsDB().Clear();
    }

    xScene::eScene scene;
    const Game::UnitActions::ActionStaticData* description = nullptr;
    xEntity::eEntity* unit = nullptr;
    xEntity::eEntity* target = nullptr;
    Game::UnitActions::ActionManager* manager = nullptr;
};

void BM_GameUnitsCombat_StartAction(benchmark::State& state)
{
    ActionWorld world;
    Game::UnitActions::UnitAction direct(world.description);
    std::vector<xEntity::eEntity*> missiles;
    clock_type::duration ours{}, floorTime{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (int i = 0; i < kStarts; ++i)
            benchmark::DoNotOptimize(world.manager->StartAction(0, world.target));
        const auto t1 = clock_type::now();
        for (int i = 0; i < kStarts; ++i) {
            using Game::UnitActions::ActionEvent;
            float score = -1.0f;
            missiles.clear();
            const bool started = direct.CanUse(world.unit, world.target, score) &&
                                 direct.Execute(world.unit, world.target, missiles);
            Game::UnitActions::FireEvent(ActionEvent::OnStart, world.unit, world.target, *world.description, {});
            Game::UnitActions::FireEvent(ActionEvent::OnApply, world.unit, world.target, *world.description,
                                         missiles);
            benchmark::DoNotOptimize(started);
        }
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
    }
    Report(state, ours, floorTime, kStarts);
}
BENCHMARK(BM_GameUnitsCombat_StartAction)->Unit(benchmark::kMillisecond);

}  // namespace
