// The game extenders in the scene's quant: one Quant of 10,000 units that
// each carry health, regenerating mana, a level and a soft deleter, in game
// mode with the quant clock moving. With "fading" 1 the deleter is
// scheduled and fades its unit, so two of the four take the quant (mana
// regenerates, the deleter fades); with 0 it waits and only mana takes the
// quant. Health and level only answer notifications. Beside it runs the
// scene quant's hand-written floor (scene_quant_floor.h) at the same
// handler count, each handler writing a float.
// "ratio" (ours / floor) is the target, at most 1.5; "allocs" (heap
// allocations per quant) stays 0. The cases further down, each described
// where it stands: units running the animation machine with a death,
// buildings with visual states and homes, the hero name table, creatures
// following their carriers' bones, the entities' debug texts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/animation/animation_creatures_anim.h"
#include "game/animation/animation_fsm.h"
#include "game/extenders/extenders_entity_debug_info.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/extenders/extenders_mana.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/localization/internal/localization_records.h"
#include "game/localization/localization_localizer_text.h"
#include "game/utility/utility_hero_name_table.h"
#include "game/utility/utility_soft_deleter.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_raw.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "scene_quant_floor.h"
#include "tests/support/start_modules.h"
#include "bench/game_start.h"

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
        StartGameOnce();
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

// Two quants settle the world, then it quants beside the floor.
template <class World, class Floor>
void QuantBesideFloor(benchmark::State& state, World& world, const Floor& floor, int items = kUnits,
                      const std::string& item = "entity")
{
    world.Quant();
    world.Quant();
    xBench::QuantBesideFloor(state, world, floor, items, item);
}

void BM_GameExtenders_Quant(benchmark::State& state)
{
    const bool fading = state.range(0) != 0;
    UnitWorld world(fading);
    const FloorWorld floor(fading);
    QuantBesideFloor(state, world, floor);
}
BENCHMARK(BM_GameExtenders_Quant)->ArgName("fading")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One Quant of 10,000 units that each run the animation machine, standing
// in a state whose work is current, and carry a unit death. The machine
// takes the quant; standing still with no request and no frame to look
// for, it reads only the front of the object that the dispatch fetches
// ahead (two tests of the engine machine, one flag of the work), about 25
// instructions against some 70 when it walked its bookkeeping and asked
// its work every quant. The death of a living unit leaves the quant once
// the unit is shown. Beside it the floor of one handler per entity.
// "ratio" at most 1.5, "allocs" 0.

// An entity that an extender made from a prototype is attached to.
struct OpenEntity : xEntity::eEntity {
    using eEntity::ExtenderAdd;
};

struct AnimatedWorld {
    AnimatedWorld()
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        prototype = std::make_unique<Game::Animation::AnimationsFSM>();
        {
            const char text[] = "{start \"idle\"} {state \"idle\" {tag \"idle\"} {to \"walk\"}}"
                                "{state \"walk\" {tag \"move\"} {to \"idle\"}}"
                                "{statework \"idle\" {looped} {animname \"idle\" {frame 1 \"blink\"}}}";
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
    const FloorWorld floor(false);
    QuantBesideFloor(state, world, floor);
}
BENCHMARK(BM_GameExtenders_AnimationAndDeathQuant)->Unit(benchmark::kMicrosecond);

// One Quant of 1,000 buildings, each with a visual state manager of 8
// descriptions and a home of 10 inhabitants (units with a level). Four
// descriptions set the whole building's texture and settle; four animate
// pieces that are not there and wait, tried again every quant. Beside it
// the floor at the same handler count (two per building: the manager and
// the home). "ratio" at most 2, "allocs" 0.
constexpr int kBuildings = 1000;

struct BuildingFloor {
    BuildingFloor()
    {
        for (int i = 0; i < kBuildings; ++i)
            floor.Add({new FloorRegenerate, new FloorFade});
    }
    void Quant() const { floor.Quant(); }

    xSceneBench::eQuantFloor<sizeof(Game::Mana), sizeof(xEntity::eExtenders), sizeof(xEntity::eEntity)> floor;
};

struct BuildingWorld {
    BuildingWorld()
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        static const xEntity::eEntity* entityPrototype = new xEntity::eEntity;
        prototype = std::make_unique<Game::VisialStateManager>();
        {
            const char text[] = "{desc {enable IDLE} {texmode_whole} {name a}} {desc {enable IDLE} {texmode_whole} {name b}}"
                                "{desc {enable NO_PEOPLE_INSIDE} {texmode_whole} {name c}}"
                                "{desc {enable PEOPLE_INSIDE} {texmode_whole} {name d}}"
                                "{desc {enable IDLE} {anim} {ref roof} {name spin}}"
                                "{desc {enable IDLE} {anim} {ref mill} {name turn}}"
                                "{desc {enable NO_PEOPLE_INSIDE} {anim} {ref door} {name shut}}"
                                "{desc {enable IDLE} {anim} {ref flag} {name wave}}";
            xIo::eBufferStream stream(text, sizeof(text) - 1);
            xIo::xSdl::eReader reader(&stream);
            prototype->Load(reader);
        }
        for (int i = 0; i < kBuildings; ++i) {
            auto* building = new OpenEntity;
            building->MakeInstance(entityPrototype, 0);
            scene.RegisterEntity(building, true);
            building->ExtenderAdd(static_cast<xEntity::eExtender*>(prototype->GetInstance(1)));
            Game::Home* home = static_cast<Game::Home*>(building->ExtenderCreate("home"));
            building->Spawn();
            for (int j = 0; j < 10; ++j) {
                auto* unit = new xEntity::eEntity;
                unit->MakeInstance(entityPrototype, 0);
                scene.RegisterEntity(unit, true);
                unit->ExtenderCreate("level");
                unit->Spawn();
                home->AddInhabitant(unit);
            }
        }
        eQuantImpl::delta = kStepMs * 0.001f;
    }
    ~BuildingWorld() { scene.Destroy(); }

    void Quant()
    {
        eQuantImpl::current += kStepMs;
        scene.Quant();
    }

    xScene::eScene scene;
    std::unique_ptr<Game::VisialStateManager> prototype;
};

void BM_GameExtenders_BuildingsQuant(benchmark::State& state)
{
    BuildingWorld world;
    const BuildingFloor floor;
    QuantBesideFloor(state, world, floor, kBuildings, "building");
}
BENCHMARK(BM_GameExtenders_BuildingsQuant)->Unit(benchmark::kMicrosecond);

// The hero name table of 500 hero prototypes (registered descriptions, none
// loaded), each with 3 prefixes, 5 names and 2 surnames. Reported.
void BM_GameExtenders_HeroNameTable(benchmark::State& state)
{
    const auto localizer = std::make_unique<Localization::LocalizerText>(nullptr);
    Localization::LocalizationData& texts = localizer->Data();
    const auto Set = [&](const string& key, const char* text) {
        Localization::Internal::AppendRecord(texts, key, text, "", "Heroes");
    };
    for (int i = 0; i < 500; ++i) {
        const string key = "hero" + std::to_string(i);
        xEntity::xRaw::Register(xIo::eResourceName("/entity/units/heroes/hero_" + key + ".def"));
        for (int n = 1; n <= 5; ++n) {
            Set("#" + key + "N" + std::to_string(n), "n");
            if (n <= 3)
                Set("#" + key + "P" + std::to_string(n), "p");
            if (n <= 2)
                Set("#" + key + "S" + std::to_string(n), "s");
        }
    }
    for (auto _ : state) {
        Game::HeroNameTable table;
        table.Build(*localizer);
        benchmark::DoNotOptimize(table.Find("hero7"));
    }
    // The registered descriptions go with their group.
    GlobalDestroy("mod");
}
BENCHMARK(BM_GameExtenders_HeroNameTable)->Unit(benchmark::kMicrosecond);

// One game-mode Quant of 2,000 creatures, each following the bone
// "traectory_point" of its own carrier (a carrier whose path the benchmark
// holds still), beside two floors of one handler per creature: the
// dispatch floor, whose handler copies a placement ("ratio", target at
// most 1.5), and the placement floor, whose handler does the engine's part
// of the creature's work by hand: it reads the bone's world matrix, puts
// it on the ground, clips it by the entity's clipper and sets it as the
// placement of an entity of the same scene ("placement_ratio"). "allocs" 0.
// A creature whose carrier stands still is not placed again: it compares
// the bone's world stamp, the ground's revision and its own placement with
// what its last placement left, and while all of it holds its quant
// sleeps, woken by the bone, the trees, the entity or the ground when they
// change. With "moving" 1 every carrier's bone steps
// between two places each quant, before the scene's quant and before the
// placement floor's (the step is timed in both; the dispatch floor has
// none, so only "placement_ratio" compares like with like there).
constexpr int kCreatures = 2000;

// Steps the bones between their place and one 0.1 further along x, one
// step a call.
struct BoneStepper {
    void Add(xBone::eBone* bone)
    {
        bones.push_back(bone);
        places.push_back(bone->MatrixBase());
    }
    void Step()
    {
        up = !up;
        for (size_t i = 0; i < bones.size(); ++i) {
            Matrix34 place = places[i];
            if (up)
                place.Position().x += 0.1f;
            bones[i]->MatrixBase(place);
        }
    }
    std::vector<xBone::eBone*> bones;
    std::vector<Matrix34> places;
    bool up = false;
};

struct FloorPlace : xSceneBench::eFloorHandler<sizeof(Game::Animation::CreaturesAnim)> {
    void Quant() override
    {
        if (bone && entity) {
            Matrix34 placed = bone->MatrixWorld();
            Vec3& at = placed.Position();
            at.z = xScene::LandAltitude(Vec2(at.x, at.y));
            Vec3 clipped = at;
            if (!xScene::Clipper(entity).Clipped(clipped, 0.0f))
                entity->SetPlacementMatrix(placed, nullptr);
        } else
            placement = source;
    }
    Matrix34 source = Matrix34::ID;
    Matrix34 placement = Matrix34::ID;
    xBone::eBone* bone = nullptr;
    xEntity::eEntity* entity = nullptr;
};

// A carrier entity with the bone, spawned in the scene.
xBone::eBone* Carrier(xScene::eScene& scene, const xEntity::eEntity* prototype, int i, xEntity::eEntity** made)
{
    auto* carrier = new xEntity::eEntity;
    carrier->MakeInstance(prototype, 0);
    scene.RegisterEntity(carrier, true);
    carrier->CreateSkeleton();
    auto* bone = new xBone::eBone;
    bone->Name(eTag("traectory_point"));
    bone->LinkTo(carrier->Skeleton());
    bone->MatrixBase(Matrix34(Matrix34::ID.Rotation(), Vec3(float(i % 40) * 0.2f - 4.0f, float(i / 40) * 0.15f - 4.0f, 1.0f)));
    carrier->Spawn();
    *made = carrier;
    return bone;
}

struct CreatureWorld {
    explicit CreatureWorld(bool stepping = false) : moving(stepping)
    {
        StartGameOnce();
        scene.Create();
        scene.GameMode(true);
        if (xScene::eClipperManager* clippers = xScene::eClipperManager::Get())
            clippers->Update();
        for (int i = 0; i < kCreatures; ++i) {
            xEntity::eEntity* carrier = nullptr;
            carriers.Add(Carrier(scene, Prototype(), i, &carrier));
            xEntity::eEntity* bird = Plain();
            auto* anim = static_cast<Game::Animation::CreaturesAnim*>(bird->ExtenderCreate("creatures_anim"));
            bird->Spawn();
            anim->Follow(carrier);
        }
        eQuantImpl::delta = kStepMs * 0.001f;
    }
    ~CreatureWorld()
    {
        scene.Destroy();
        // The prototype registry the carriers' look-ups made.
        GlobalDestroy("mod");
    }

    static const xEntity::eEntity* Prototype()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        return prototype;
    }
    xEntity::eEntity* Plain()
    {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(Prototype(), 0);
        scene.RegisterEntity(entity, true);
        return entity;
    }
    void Quant()
    {
        if (moving)
            carriers.Step();
        eQuantImpl::current += kStepMs;
        scene.Quant();
    }

    xScene::eScene scene;
    bool moving;
    BoneStepper carriers;
};

struct CreatureFloor {
    // With a world, each handler places an entity of it after a bone of it.
    explicit CreatureFloor(CreatureWorld* world = nullptr) : moving(world && world->moving)
    {
        for (int i = 0; i < kCreatures; ++i) {
            auto* handler = new FloorPlace;
            if (world) {
                xEntity::eEntity* carrier = nullptr;
                handler->bone = Carrier(world->scene, CreatureWorld::Prototype(), i, &carrier);
                carriers.Add(handler->bone);
                handler->entity = world->Plain();
                handler->entity->Spawn();
            }
            floor.Add({handler});
        }
    }
    void Quant() const
    {
        if (moving)
            carriers.Step();
        floor.Quant();
    }

    xSceneBench::eQuantFloor<sizeof(Game::Animation::CreaturesAnim), sizeof(xEntity::eExtenders), sizeof(xEntity::eEntity)>
        floor;
    bool moving;
    // The bones' places, stepped by the timed quant.
    mutable BoneStepper carriers;
};

void BM_GameExtenders_CreaturesQuant(benchmark::State& state)
{
    CreatureWorld world(state.range(0) != 0);
    const CreatureFloor floor;
    const CreatureFloor placing(&world);
    QuantBesideFloor(state, world, floor, kCreatures, "creature");
    // The placement floor, timed on its own after the run.
    using clock = std::chrono::steady_clock;
    const int runs = 200;
    const auto t0 = clock::now();
    for (int run = 0; run < runs; ++run)
        placing.Quant();
    const double placementNs = std::chrono::duration<double>(clock::now() - t0).count() / runs / kCreatures * 1e9;
    state.counters["placement_floor_ns_per_creature"] = placementNs;
    state.counters["placement_ratio"] = state.counters["ns_per_creature"] / placementNs;
}
BENCHMARK(BM_GameExtenders_CreaturesQuant)->ArgName("moving")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The debug texts of 1,000 units that each show their kingdom, health and
// level, beside the same texts built with snprintf into one buffer.
// "ratio" (ours / snprintf) at most 2.
constexpr int kTexted = 1000;

void BM_GameExtenders_DebugTexts(benchmark::State& state)
{
    StartGameOnce();
    xScene::eScene scene;
    scene.Create();
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    std::vector<Game::EntityDebugInfo*> infos;
    for (int i = 0; i < kTexted; ++i) {
        auto* unit = new xEntity::eEntity;
        unit->MakeInstance(prototype, 0);
        scene.RegisterEntity(unit, true);
        for (const char* name : {"health", "level"})
            unit->ExtenderCreate(name);
        unit->Spawn();
        Game::Extender<Game::Health>(unit)->SetValue(Utility::ValueBounds<float>(float(i % 90) + 5.5f, 0, 100), true);
        infos.push_back(static_cast<Game::EntityDebugInfo*>(unit->ExtenderCreate("entitydebuginfo")));
    }
    using clock = std::chrono::steady_clock;
    clock::duration ours{}, peer{};
    char buffer[256];
    size_t written = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (Game::EntityDebugInfo* info : infos) {
            info->Compose();
            written += info->Text().size();
        }
        const auto t1 = clock::now();
        for (int i = 0; i < kTexted; ++i) {
            const float health = float(i % 90) + 5.5f;
            written += size_t(std::snprintf(buffer, sizeof(buffer), "Health : %.8f (%.8f%%)\nLevel: %d.\nExperience: %g.\n",
                                            double(health), double(health), 1, 0.0));
        }
        benchmark::DoNotOptimize(written);
        peer += clock::now() - t1;
        ours += t1 - t0;
    }
    const double runs = double(state.iterations());
    state.counters["ns_per_text"] = std::chrono::duration<double>(ours).count() / runs / kTexted * 1e9;
    state.counters["snprintf_ns_per_text"] = std::chrono::duration<double>(peer).count() / runs / kTexted * 1e9;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peer).count();
    scene.Destroy();
}
BENCHMARK(BM_GameExtenders_DebugTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
