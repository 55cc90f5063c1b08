// The game extenders in the scene's quant: one Quant of 10,000 units that
// each carry health, regenerating mana, a level and a soft deleter, in game
// mode with the quant clock moving. With "fading" 1 the deleter is
// scheduled and fades its unit, so two of the four take the quant (mana
// regenerates, the deleter fades); with 0 it waits and only mana takes the
// quant. Health and level only answer notifications. Beside it runs the
// scene quant's hand-written floor (scene_quant_floor.h) at the same
// handler count, each handler writing a float.
// "ratio" (ours / floor) is the target, at most 1.5; "allocs" (heap
// allocations per quant) stays 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_mana.h"
#include "game/utility/utility_soft_deleter.h"
#include "heap_counting.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"
#include "scene_quant_floor.h"

namespace {

constexpr int kUnits = 10000;
constexpr uint32_t kStepMs = 40;

// The floor's handlers, of the real ones' size: one regenerates, one fades.
using FloorHandler = xSceneBench::eFloorHandler<sizeof(Game::Mana)>;
struct FloorRegenerate : FloorHandler {
    void Quant() override { value += 0.04f; }
    float value = 0.0f;
};
struct FloorFade : FloorHandler {
    void Quant() override { value *= 0.999f; }
    float value = 0.0f;
};

// As many handlers per entity as the units have on the quant: two with a
// fading deleter, one (mana) with an idle one.
struct FloorWorld {
    explicit FloorWorld(bool fading)
    {
        for (int i = 0; i < kUnits; ++i)
            if (fading)
                floor.Add({new FloorRegenerate, new FloorFade});
            else
                floor.Add({new FloorRegenerate});
    }
    void Quant() const { floor.Quant(); }

    xSceneBench::eQuantFloor<sizeof(Game::Mana), sizeof(xEntity::eExtenders), sizeof(xEntity::eEntity)> floor;
};

struct UnitWorld {
    // With fading, each unit's deleter is scheduled far ahead and fades it
    // every quant; without, it was made and waits.
    explicit UnitWorld(bool fading)
    {
        static const bool started = (GlobalCreate("app.start"), Game::RegisterAll(), true);
        (void)started;
        scene.Create();
        scene.GameMode(true);
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        for (int i = 0; i < kUnits; ++i) {
            auto* unit = new xEntity::eEntity;
            unit->MakeInstance(prototype, 0);
            scene.RegisterEntity(unit, true);
            for (const char* name : {"health", "mana", "level"})
                unit->ExtenderCreate(name);
            Game::Extender<Game::Mana>(unit)->SetMaxMana(1e9f);
            if (fading)
                Game::SoftDeleter::DeleteLater(unit, 1e6f);
            else
                unit->ExtenderCreate("SoftDeleter");
            unit->Spawn();
        }
        eQuantImpl::delta = kStepMs * 0.001f;
    }
    ~UnitWorld() { scene.Destroy(); }

    void Quant()
    {
        eQuantImpl::current += kStepMs;
        scene.Quant();
    }

    xScene::eScene scene;
};

void BM_GameExtenders_Quant(benchmark::State& state)
{
    const bool fading = state.range(0) != 0;
    UnitWorld world(fading);
    const FloorWorld floor(fading);
    world.Quant();
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, floorTime{};
    const uint64_t start = xBench::Allocations();
    for (auto _ : state) {
        const auto t0 = clock::now();
        world.Quant();
        const auto t1 = clock::now();
        floor.Quant();
        benchmark::ClobberMemory();
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    const double quants = double(state.iterations());
    state.counters["allocs"] = double(xBench::Allocations() - start) / quants;
    state.counters["ns_per_entity"] = std::chrono::duration<double>(ours).count() / quants / kUnits * 1e9;
    state.counters["floor_ns_per_entity"] = std::chrono::duration<double>(floorTime).count() / quants / kUnits * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_GameExtenders_Quant)->ArgName("fading")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
