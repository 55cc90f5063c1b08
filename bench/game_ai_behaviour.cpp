// The behaviour in the scene's quant: one Quant of 100, 1,000 and 5,000
// units in game mode, each with a death (alive, deaf), a mover
// that stands and a behaviour whose
// "everyday" walk keeps working (a stub task), the quant clock moving 16 ms
// a quant, so that each unit decides about every sixth quant and waits for
// its update timer in the others (the scene passes a waiting unit's quant
// over until a timer falls due): the behaviour is the one handler. Beside it
// the scene quant's hand-written floor (scene_quant_floor.h) of one handler
// an entity, each asking its own update timer against the quant clock. "ratio" (ours / floor) is the target, at
// most 1.5, and "ns_per_unit" flat in the count; "allocs" (heap allocations
// per quant) stays 0. BM_Behaviour_QuantDispatchOnly runs the same units
// whose behaviour returns at once from the quant: what the scene's dispatch
// and the units' layout cost beside the floor, and, at 100 units, the
// scene's own passes of every quant (its spatial pairs), the same at every
// count.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/global_module.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_mover.h"
#include "game/death/death_death.h"
#include "scene/entity/entity_notify_codes.h"
#include "game/engine_control/engine_control_registration.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"
#include "scene_quant_floor.h"
#include "tests/game/support/base_only_task.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

namespace {

constexpr uint32_t kStepMs = 16;

// A walk that never ends.
class Walk : public BaseOnlyTask {
public:
    void OnStart() override { Status(Game::AI::TaskStatus::Working); }
};

// Starts its walk whenever the motive asks.
class WalkingBehaviour : public Game::AI::Behaviour {
public:
    WalkingBehaviour() { AddTask(Game::AI::kEveryday, walk_ = new Walk); }
    eResource* NewObject(unsigned long) const override { return new WalkingBehaviour; }
    void OnWorkMotive(const char*) override { StartTask(walk_); }
    void OnRelaxationMotive(const char*) override { StartTask(walk_); }

private:
    Walk* walk_;
};

// Alive, and hears nothing: the behaviour is the one handler of the quant.
class LivingDeath : public Game::Death {
public:
    eResource* NewObject(unsigned long) const override { return new LivingDeath; }
    void OnNotify(xEntity::eNotify&) override {}
};

// Takes the behaviour's mode changes and stops in silence.
class StandingMover : public Game::AI::eIMover {
public:
    eResource* NewObject(unsigned long) const override { return new StandingMover; }
    void IdleAgainStopMoving() override {}
    void SetMoveMode(Game::AI::MoveMode) override {}
};

// After its start, hears the quant and does nothing with it: the scene's
// dispatch to as many units, laid out alike, without the behaviour's work.
class DeafBehaviour : public WalkingBehaviour {
public:
    eResource* NewObject(unsigned long) const override { return new DeafBehaviour; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (!deaf || uint32_t(notify) != uint32_t(xEntity::NC_Quant::Id()))
            WalkingBehaviour::OnNotify(notify);
    }
    static bool deaf;
};
bool DeafBehaviour::deaf = false;

struct OpenEntity : xEntity::eEntity {
    using eEntity::ExtenderAdd;
};

struct BehaviourWorld {
    explicit BehaviourWorld(int units, bool deaf = false) : units(units)
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        for (int i = 0; i < units; ++i) {
            auto* unit = new OpenEntity;
            unit->MakeInstance(prototype, 0);
            scene.RegisterEntity(unit, true);
            unit->ExtenderAdd(new LivingDeath);
            unit->ExtenderAdd(new StandingMover);
            unit->ExtenderAdd(deaf ? new DeafBehaviour : new WalkingBehaviour);
            unit->Spawn();
        }
        eQuantImpl::delta = kStepMs * 0.001f;
        // Every unit has started, chosen its walk and shown itself.
        for (int i = 0; i < 200; ++i)
            Quant();
        DeafBehaviour::deaf = deaf;
    }
    ~BehaviourWorld()
    {
        DeafBehaviour::deaf = false;
        scene.Destroy();
    }

    void Quant()
    {
        eQuantImpl::current += kStepMs;
        scene.Quant();
    }

    int units;
    xScene::eScene scene;
};

// The floor's handler does what the behaviour must do every quant: it
// asks its update timer against the quant clock and, when due, arms it again
// a period on, staggered from unit to unit.
using FloorHandler = xSceneBench::eFloorHandler<sizeof(WalkingBehaviour)>;
struct FloorTimer : FloorHandler {
    FloorTimer(const uint32_t* now, uint32_t due) : now(now), due(due) {}
    void Quant() override
    {
        if (*now >= due)
            due = *now + kPeriodMs;
    }
    static constexpr uint32_t kPeriodMs = 100;
    const uint32_t* now;
    uint32_t due;
};

struct FloorWorld {
    explicit FloorWorld(int units)
    {
        for (int i = 0; i < units; ++i)
            floor.Add({new FloorTimer(&now, uint32_t(i) % FloorTimer::kPeriodMs)});
    }
    void Quant()
    {
        now += kStepMs;
        floor.Quant();
    }

    uint32_t now = 0;

    xSceneBench::eQuantFloor<sizeof(WalkingBehaviour), sizeof(xEntity::eExtenders), sizeof(OpenEntity)> floor;
};

void QuantBesideFloor(benchmark::State& state, bool deaf)
{
    const int units = int(state.range(0));
    BehaviourWorld world(units, deaf);
    FloorWorld floor(units);
    xBench::QuantBesideFloor(state, world, floor, units, "unit");
}
void BM_Behaviour_Quant(benchmark::State& state) { QuantBesideFloor(state, false); }
BENCHMARK(BM_Behaviour_Quant)->ArgName("units")->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same units whose behaviour hears the quant and returns: what the
// scene's dispatch and the units' layout cost beside the floor.
void BM_Behaviour_QuantDispatchOnly(benchmark::State& state) { QuantBesideFloor(state, true); }
BENCHMARK(BM_Behaviour_QuantDispatchOnly)->ArgName("units")->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
