// Two entity commands as a trigger runs them, each beside the same work
// called directly.
//
// SpawnInZone: the compiled call {SC_SpawnInZone  50 ";" "goblin" "wave"
// 0 "camp" "" "north"} beside 50 place searches and spawns of the same
// prototype near the same zone, called directly. The prototype stands on an
// obstacle circle and the zone already holds 40 of them, so each search
// walks the rings past the taken cells; each wave fills the zone further
// and is taken away before the other way runs, so both meet the same crowd.
// "ratio" (command / direct); the target is at most 1.2.
//
// ProtectTag: the compiled call {sc_protect_tag "guards" "" 20 "" "wards"
// ""} over 1,000 protectors, each alive with a behaviour that takes the
// order, and 100 candidates, beside a floor that takes the same lists,
// filters, shuffles and gives the same orders directly; "ratio"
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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_order.h"
#include "game/ai/tasks/tasks_functional.h"
#include "game/campaigns/campaigns_protect_target_filter.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_place_finder.h"
#include "game/utility/utility_random.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_tags.h"
#include "scene/entity/entity_zones.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_storage.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
#include "tests/support/sdl_text.h"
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
        xSpatial::eSpatialExtender::Get()->Main().Create({Vec2(-500, -500), Vec2(500, 500)}, 2000);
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
constexpr int kCampers = 40;
const char* const kFeet = "{obstacle \"feet\" {move} {circle2 {radius 2}}}";

// The keyword's work without the script.
void DirectWave(const xHelper::eZone& zone, const xEntity::xRaw::eId& raw, const eTag& tag, int count = kWave)
{
    for (int i = 0; i < count; ++i) {
        bool found = false;
        const Vec3 at = Game::SpawnPlaceFinder::FindPlaceForRawId(zone.Position(), raw, found);
        xEntity::eEntity* made = xEntity::eSpawn(raw).Position(at).Manager(xScene::MT_GAME).DoSpawn();
        xEntity::Tagged(made, tag, true);
    }
}

// The wave's entities, all at places of their own inside the rings.
bool Spread(const std::vector<xEntity::eEntity*>& wave, const Vec3& centre)
{
    const float reach = Game::SpawnPlaceFinder::kCell * float(Game::SpawnPlaceFinder::kRings);
    for (size_t i = 0; i < wave.size(); ++i) {
        const Vec3 at = wave[i]->Position();
        if (std::abs(at.x - centre.x) > reach || std::abs(at.y - centre.y) > reach)
            return false;
        for (size_t j = 0; j < i; ++j)
            if (wave[j]->Position().x == at.x && wave[j]->Position().y == at.y)
                return false;
    }
    return true;
}

// The wave goes: out of the tag and out of the crowd.
void TakeAway(const eTag& tag)
{
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(tag)) {
        xEntity::Tagged(entity, tag, false);
        xEntity::Delete(entity, xEntity::DM_QUIET);
    }
}

void SpawnInZone(benchmark::State& state)
{
    World world;
    const xEntity::xRaw::eId raw("goblin");
    auto* prototype = new xEntity::eEntity;
    prototype->RawId(raw);
    {
        auto* zones = static_cast<xEntity::eZones*>(prototype->ExtenderCreate("zones"));
        xTest::eTextReader feet(kFeet);
        for (auto it = feet.reader.begin(); it != feet.reader.end(); ++it)
            zones->LoadLocal(it);
    }
    xEntity::xRaw::eDescriptors::Get()->Map()[raw].prototype = prototype;
    const eTag wave("wave");
    DirectWave(*world.camp, raw, eTag("campers"), kCampers);
    if (!Spread(xEntity::GetEntitiesByTag(eTag("campers")), world.camp->Position()))
        Fail("the campers do not stand apart");
    const std::unique_ptr<xScript::eAtom> call =
        Load("{SC_SpawnInZone  50 \";\" \"goblin\" \"wave\" 0 \"camp\" \"\" \"north\"}");
    Scripted(world.instance, *call);
    std::vector<xEntity::eEntity*> spawned = xEntity::GetEntitiesByTag(wave);
    std::vector<xEntity::eEntity*> crowd = xEntity::GetEntitiesByTag(eTag("campers"));
    crowd.insert(crowd.end(), spawned.begin(), spawned.end());
    if (spawned.size() != size_t(kWave) || !Spread(crowd, world.camp->Position()))
        Fail("the command did not spread the wave among the campers");
    TakeAway(wave);
    DirectWave(*world.camp, raw, wave);
    spawned = xEntity::GetEntitiesByTag(wave);
    crowd.resize(kCampers);
    crowd.insert(crowd.end(), spawned.begin(), spawned.end());
    if (spawned.size() != size_t(kWave) || !Spread(crowd, world.camp->Position()))
        Fail("the direct spawns did not spread the wave among the campers");
    TakeAway(wave);

    clock_type::duration scripted{}, direct{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        Scripted(world.instance, *call);
        const auto t1 = clock_type::now();
        TakeAway(wave);
        const auto t2 = clock_type::now();
        DirectWave(*world.camp, raw, wave);
        const auto t3 = clock_type::now();
        TakeAway(wave);
        scripted += t1 - t0;
        direct += t3 - t2;
    }
    using us = std::chrono::duration<double, std::micro>;
    state.counters["command_us_per_wave"] = us(scripted).count() / double(state.iterations());
    state.counters["direct_us_per_wave"] = us(direct).count() / double(state.iterations());
    state.counters["ratio"] = direct.count() > 0 ? double(scripted.count()) / double(direct.count()) : 0.0;
    // The prototype goes while its scene stands.
    xEntity::xRaw::Purge();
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

// An entity that takes a behaviour made here.
class Guard : public xEntity::eEntity {
public:
    using eEntity::ExtenderAdd;
};

// Every guard holds a protect order of one of the wards.
bool Ordered(const xEntity::eEntity* prototype)
{
    for (xEntity::eEntity* guard : xEntity::GetEntitiesByTag(eTag("guards"))) {
        const Game::AI::Order* order = Game::Extender<Game::AI::Behaviour>(guard)->StoredOrder();
        if (!order || order->taskName != "ProtectEntityTask" || !order->Target() ||
            !xEntity::Tagged(order->Target(), eTag("wards")))
            return false;
    }
    return prototype != nullptr;
}

void ProtectTag(benchmark::State& state)
{
    World world;
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < kGuards + kWards; ++i) {
        auto* entity = i < kGuards ? new Guard : new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        world.scene.RegisterEntity(entity, true);
        if (i < kGuards) {
            entity->ExtenderCreate("ideath.unitdeath");
            auto* nation = static_cast<Game::EntityNationality*>(entity->ExtenderCreate("entitynationality"));
            nation->SetKingdom(Game::KingdomDescriptor(eTag("north")));
            nation->SetFatherLand(nation->FatherLand());
            static_cast<Guard*>(entity)->ExtenderAdd(new Game::AI::Behaviour);
        }
        entity->Spawn();
        xEntity::Tagged(entity, eTag(i < kGuards ? "guards" : "wards"), true);
    }
    const std::unique_ptr<xScript::eAtom> call = Load("{sc_protect_tag \"guards\" \"\" 20 \"\" \"wards\" \"\"}");
    const uint32_t draws = xRnd::randomizer->count;
    Scripted(world.instance, *call);
    if (xRnd::randomizer->count != draws + kWards - 1)
        Fail("the command did not shuffle the candidates");
    if (!Ordered(prototype))
        Fail("the command did not order the guards");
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
