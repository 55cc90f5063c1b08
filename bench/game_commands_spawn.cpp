// Two entity commands as a trigger runs them, each beside the same work
// called directly.
//
// SpawnInZone: the compiled call {SC_SpawnInZone  50 ";" "goblin" "" 0
// "camp" "" "north"} beside 50 place searches and spawns of the same
// prototype near the same zone, the zone filling up as it goes; "ratio"
// (command / direct); the target is at most 1.2.
//
// ProtectTag: the compiled call {sc_protect_tag "guards" "" 20 "" "wards"
// ""} over 1,000 protectors and 100 candidates beside a floor that takes
// the same lists, filters, shuffles and orders them directly; "ratio"
// (command / floor); the target is at most 1.3.
//
// Before anything is measured, both ways must do their work: a broken path
// is never measured.
//
//     game_bench --benchmark_filter=SpawnInZone
//     game_bench --benchmark_filter=ProtectTag
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/ai/tasks/tasks_functional.h"
#include "game/campaigns/campaigns_protect_target_filter.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/spawn/spawn_place_finder.h"
#include "game/utility/utility_random.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
#include "tests/support/start_modules.h"

namespace {

using clock_type = std::chrono::steady_clock;

void Fail(const char* what)
{
    std::fprintf(stderr, "game_commands_spawn: %s\n", what);
    std::abort();
}

std::unique_ptr<xScript::eAtom> Load(const char* text)
{
    xScript::eChangeCollection scope(nullptr, &xScript::StaticBase());
    string error;
    std::unique_ptr<xScript::eAtom> call(xScript::LoadAtom(text, &error));
    if (!call || !error.empty())
        Fail("a call did not load");
    return call;
}

void Scripted(xScript::eInstance& instance, const xScript::eAtom& call)
{
    xScript::eStack* stack = xScript::eStack::Create(&instance);
    stack->SetCode(&call);
    xRix::eValue result;
    instance.Execute(stack, false, &result);
}

// A started scene of the kingdom "north" and the zone "camp".
struct World {
    World()
    {
        xTest::CreateStartModules();
        Game::RegisterAll();
        scene.Create();
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
        zone->Id(xHelper::eRemapableId("camp"));
        zone->Radius(10);
        zone->Position(Vec3(100, 100, 0));
        camp = zone;
    }
    ~World() { scene.Destroy(); }

    xScene::eScene scene;
    xScript::eInstance instance{nullptr, nullptr, &xScript::StaticBase()};
    const xHelper::eZone* camp = nullptr;
};

constexpr int kWave = 50;

// The keyword's work without the script.
void DirectWave(const xHelper::eZone& zone, const xEntity::xRaw::eId& raw)
{
    for (int i = 0; i < kWave; ++i) {
        bool found = false;
        const Vec3 at = Game::SpawnPlaceFinder::FindPlaceForRawId(zone.Position(), raw, found);
        xEntity::eEntity* made = xEntity::eSpawn(raw).Position(at).Manager(xScene::MT_GAME).DoSpawn();
        xEntity::Tagged(made, eTag(), true);
    }
}

void SpawnInZone(benchmark::State& state)
{
    World world;
    const xEntity::xRaw::eId raw("goblin");
    auto* prototype = new xEntity::eEntity;
    prototype->RawId(raw);
    xEntity::xRaw::eDescriptors::Get()->Map()[raw].prototype = prototype;
    const std::unique_ptr<xScript::eAtom> call =
        Load("{SC_SpawnInZone  50 \";\" \"goblin\" \"\" 0 \"camp\" \"\" \"north\"}");
    const size_t before = world.scene.Entities().size();
    Scripted(world.instance, *call);
    if (world.scene.Entities().size() != before + kWave)
        Fail("the command did not spawn the wave");
    DirectWave(*world.camp, raw);
    if (world.scene.Entities().size() != before + 2 * kWave)
        Fail("the direct spawns did not spawn the wave");

    clock_type::duration scripted{}, direct{};
    bool scriptFirst = true;
    for (auto _ : state) {
        // Each goes first every other time: both meet the same crowd.
        const auto t0 = clock_type::now();
        if (scriptFirst)
            Scripted(world.instance, *call);
        else
            DirectWave(*world.camp, raw);
        const auto t1 = clock_type::now();
        if (scriptFirst)
            DirectWave(*world.camp, raw);
        else
            Scripted(world.instance, *call);
        const auto t2 = clock_type::now();
        (scriptFirst ? scripted : direct) += t1 - t0;
        (scriptFirst ? direct : scripted) += t2 - t1;
        scriptFirst = !scriptFirst;
    }
    using us = std::chrono::duration<double, std::micro>;
    state.counters["command_us_per_wave"] = us(scripted).count() / double(state.iterations());
    state.counters["direct_us_per_wave"] = us(direct).count() / double(state.iterations());
    state.counters["ratio"] = direct.count() > 0 ? double(scripted.count()) / double(direct.count()) : 0.0;
}
BENCHMARK(SpawnInZone)->Unit(benchmark::kMillisecond)->Iterations(20);

constexpr int kGuards = 1000;
constexpr int kWards = 100;

// The same lists, filter, shuffle and orders, called directly.
void Floor()
{
    const std::vector<xEntity::eEntity*> guards = xEntity::GetEntitiesByTag(eTag("guards"));
    std::vector<xEntity::eEntity*> wards = xEntity::GetEntitiesByTag(eTag("wards"));
    const Game::ProtectTargetFilter filter("", "");
    std::erase_if(wards, [&filter](const xEntity::eEntity* entity) { return !filter(entity); });
    for (size_t i = 1; i < wards.size(); ++i)
        std::swap(wards[i], wards[Game::RandomIndex(i + 1)]);
    const Game::AI::Functional::SetProtectEntity protect(20.0f);
    for (size_t i = 0; i < guards.size(); ++i)
        protect(guards[i], wards[i % wards.size()]);
}

void ProtectTag(benchmark::State& state)
{
    World world;
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kGuards + kWards; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        world.scene.RegisterEntity(entity, true);
        entity->Spawn();
        xEntity::Tagged(entity, eTag(i < kGuards ? "guards" : "wards"), true);
    }
    const std::unique_ptr<xScript::eAtom> call = Load("{sc_protect_tag \"guards\" \"\" 20 \"\" \"wards\" \"\"}");
    const uint32_t draws = xRnd::randomizer->count;
    Scripted(world.instance, *call);
    if (xRnd::randomizer->count != draws + kWards - 1)
        Fail("the command did not shuffle the candidates");
    Floor();
    if (xRnd::randomizer->count != draws + 2 * (kWards - 1))
        Fail("the floor did not shuffle the candidates");

    clock_type::duration scripted{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        Scripted(world.instance, *call);
        const auto t1 = clock_type::now();
        Floor();
        floor += clock_type::now() - t1;
        scripted += t1 - t0;
    }
    using us = std::chrono::duration<double, std::micro>;
    state.counters["command_us_per_run"] = us(scripted).count() / double(state.iterations());
    state.counters["floor_us_per_run"] = us(floor).count() / double(state.iterations());
    state.counters["ratio"] = floor.count() > 0 ? double(scripted.count()) / double(floor.count()) : 0.0;
}
BENCHMARK(ProtectTag)->Unit(benchmark::kMillisecond);

}  // namespace
