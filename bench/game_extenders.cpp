// The game extenders in the scene's quant: one Quant of 10,000 units that
// each carry health, regenerating mana, a level and a scheduled soft
// deleter that fades them, in game mode with the quant clock moving. Two of
// the four take the quant (mana regenerates, the deleter fades); health
// and level only answer notifications. Beside it runs the floor of
// scene_quant.cpp at the same handler count, two per entity: a separately
// allocated object per entity with its extender table, one list per code
// and the attached array, walked in two passes with one virtual call per
// handler that writes a float, and none of the dispatch's bookkeeping.
// "ratio" (ours / floor) is the target, at most 1.5; "allocs" (heap
// allocations per quant) stays 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "game/animation/animation_fsm.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_mana.h"
#include "game/utility/utility_soft_deleter.h"
#include "heap_counting.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"

namespace {

constexpr int kUnits = 10000;
constexpr uint32_t kStepMs = 40;

// The floor's handler, table and entity, of the real ones' sizes.
struct FloorHandler {
    virtual ~FloorHandler() = default;
    virtual void Quant() = 0;
    float value = 0.0f;
    char pad[sizeof(Game::Mana) > 16 ? sizeof(Game::Mana) - 16 : 1] = {};
};
struct FloorRegenerate : FloorHandler {
    void Quant() override { value += 0.04f; }
};
struct FloorFade : FloorHandler {
    void Quant() override { value *= 0.999f; }
};

struct FloorTable {
    std::vector<FloorHandler*> attached;
    std::vector<uint8_t> before;
    std::vector<uint8_t> quant;
    char pad[sizeof(xEntity::eExtenders) > 72 ? sizeof(xEntity::eExtenders) - 72 : 1] = {};
};

struct FloorEntity {
    FloorEntity() = default;
    FloorEntity(const FloorEntity&) = delete;
    FloorEntity& operator=(const FloorEntity&) = delete;
    ~FloorEntity()
    {
        for (FloorHandler* handler : table->attached)
            delete handler;
    }
    std::unique_ptr<FloorTable> table = std::make_unique<FloorTable>();
    char pad[sizeof(xEntity::eEntity) > 8 ? sizeof(xEntity::eEntity) - 8 : 1] = {};
};

struct FloorWorld {
    FloorWorld()
    {
        for (int i = 0; i < kUnits; ++i) {
            auto entity = std::make_unique<FloorEntity>();
            entity->table->attached = {new FloorRegenerate, new FloorFade};
            entity->table->quant = {0, 1};
            entities.push_back(std::move(entity));
        }
    }
    void Quant() const
    {
        for (const auto& entity : entities)
            for (uint8_t slot : entity->table->before)
                entity->table->attached[slot]->Quant();
        for (const auto& entity : entities)
            for (uint8_t slot : entity->table->quant)
                entity->table->attached[slot]->Quant();
    }
    std::vector<std::unique_ptr<FloorEntity>> entities;
};

struct UnitWorld {
    UnitWorld()
    {
        static const bool started = (GlobalCreate("app.start"), true);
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
            Game::SoftDeleter::DeleteLater(unit, 1e6f);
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

// Quants the world beside the floor of two handlers per entity and sets
// the counters: time per entity of each, their ratio, heap allocations per
// quant.
template <class World>
void QuantBesideFloor(benchmark::State& state, World& world)
{
    const FloorWorld floor;
    world.Quant();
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

void BM_GameExtenders_Quant(benchmark::State& state)
{
    UnitWorld world;
    QuantBesideFloor(state, world);
}
BENCHMARK(BM_GameExtenders_Quant)->Unit(benchmark::kMicrosecond);

// One Quant of 10,000 units that each run the animation machine, standing
// in a state whose work is current, and carry a unit death: the two take
// the quant (the machine walks and its work looks for frames; the death
// keeps its opacities). Beside it the same floor of two handlers per
// entity. "ratio" at most 1.5, "allocs" 0.
// An entity that an extender made from a prototype is attached to.
struct OpenEntity : xEntity::eEntity {
    using eEntity::ExtenderAdd;
};

struct AnimatedWorld {
    AnimatedWorld()
    {
        static const bool started = (GlobalCreate("app.start"), true);
        (void)started;
        scene.Create();
        scene.GameMode(true);
        prototype = std::make_unique<Game::Animation::AnimationsFSM>();
        {
            const char text[] = "{start \"idle\"} {state \"idle\" {tag \"idle\"} {to \"walk\"}}"
                                "{state \"walk\" {tag \"move\"} {to \"idle\"}}"
                                "{statework \"idle\" {looped} {animname \"idle\" {frame \"blink\" 1}}}";
            xIo::eBufferStream stream(text, sizeof(text) - 1);
            xIo::xSdl::eReader reader(&stream);
            prototype->Load(reader);
        }
        static const xEntity::eEntity* entityPrototype = new xEntity::eEntity;
        for (int i = 0; i < kUnits; ++i) {
            auto* unit = new OpenEntity;
            unit->MakeInstance(entityPrototype, 0);
            scene.RegisterEntity(unit, true);
            unit->ExtenderAdd(static_cast<xEntity::eExtender*>(prototype->GetInstance(1)));
            unit->ExtenderCreate("ideath.unitdeath");
            unit->Spawn();
        }
        eQuantImpl::delta = kStepMs * 0.001f;
    }
    ~AnimatedWorld() { scene.Destroy(); }

    void Quant()
    {
        eQuantImpl::current += kStepMs;
        scene.Quant();
    }

    xScene::eScene scene;
    std::unique_ptr<Game::Animation::AnimationsFSM> prototype;
};

void BM_GameExtenders_AnimationAndDeathQuant(benchmark::State& state)
{
    AnimatedWorld world;
    QuantBesideFloor(state, world);
}
BENCHMARK(BM_GameExtenders_AnimationAndDeathQuant)->Unit(benchmark::kMicrosecond);

}  // namespace
