// A unit's use of its actions. The area an action reaches: CollectAreaTargets
// with a radius of 20 for 64 actors among 1,000, 5,000 and 20,000 units of
// four kingdoms on a 512-unit map (the actors' own, an ally, an enemy and a
// neutral one), the groups self, allied units and enemy units; beside it the
// peer, an R-tree (Boost.Geometry, rstar<16>) built beforehand over the same
// positions and asked the same disc, its answer put in the same order (the
// actor, then its kingdom's units, the allies', the enemies', each in the
// kingdom's list order). "ratio" (ours / peer) is the target, at most 4 at
// 20,000; "allocs/op" counts ours alone, 0 beyond the list the caller keeps.
//
// One use: Execute of a melee area action on the 30 enemies around its actor
// (their hit records computed and applied at once) beside a floor computing
// and applying the same 30 damages from the same extenders. "ratio" (ours /
// floor) is the target, at most 5; "allocs/op" is ours, the one list of the
// area's entities.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_units_observer.h"
#include "game/world/world_hits.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

#include "bench/game_kingdom_units.h"
#include "bench/game_start.h"
#include "bench/heap_counting.h"

#if __has_include(<boost/geometry/index/rtree.hpp>)
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#define VARN_HAVE_RTREE 1
#endif

namespace {

using Game::Diplomacy;
using Game::UnitActions::ActionLogicEffect;
using Game::UnitActions::ActionLocation;
using Game::UnitActions::ActionStaticData;
using Game::UnitActions::ActionTargetGroup;
using Game::UnitActions::LogicEffectKind;
using Game::UnitActions::UnitAction;
using clock_type = std::chrono::steady_clock;

constexpr float kMapSide = 512.0f;
constexpr float kRadius = 20.0f;
constexpr int kKingdoms = 4;
constexpr size_t kActors = 64;

double Seconds(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

// Kingdom 0 (the actors') allied with 1, at war with 2, neutral to 3.
struct AreaWorld {
    explicit AreaWorld(int count)
    {
        StartGameOnce();
        Game::Application::Instance().CreateGlobalObjects();
        scene.Create();
        kingdoms = CreateSidedKingdoms();
        eSeededSpread spread(kMapSide);
        for (int i = 0; i < count; ++i) {
            const int kingdom = i % kKingdoms;
            xEntity::eEntity* unit = SpawnKingdomUnit(scene, kingdoms[size_t(kingdom)], spread.Next());
            units.push_back(unit);
            if (kingdom == 0 && actors.size() < kActors)
                actors.push_back(unit);
        }
        data.name = eTag("bench_area");
        data.aoeRadius = kRadius;
        data.location = ActionLocation::Self;
        for (ActionTargetGroup group : {ActionTargetGroup::Self, ActionTargetGroup::AllyUnit, ActionTargetGroup::EnemyUnit})
            data.targetGroups[int(group)] = true;
    }
    ~AreaWorld() { scene.Destroy(); }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::vector<xEntity::eEntity*> units;
    std::vector<xEntity::eEntity*> actors;
    ActionStaticData data;
};

#ifdef VARN_HAVE_RTREE
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<float, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
// A unit's position and its place in the answer's order: its kingdom's
// rank (the kingdom's number: own 0, ally 1, enemy 2, neutral 3) above its
// index in the kingdom's list.
using Value = std::pair<Point, uint32_t>;
constexpr uint32_t kRankShift = 24;

class Peer {
public:
    explicit Peer(const AreaWorld& world)
    {
        std::vector<Value> values;
        for (int k = 0; k < kKingdoms; ++k) {
            const auto& list = Game::UnitsObserver::Get()->GetKingdomEntry(world.kingdoms[size_t(k)])->entities;
            for (size_t i = 0; i < list.size(); ++i) {
                const Vec3& at = list[i]->Position();
                values.emplace_back(Point(at.x, at.y), (uint32_t(k) << kRankShift) | uint32_t(i));
            }
            lists.push_back(&list);
        }
        tree = bgi::rtree<Value, bgi::rstar<16>>(values.begin(), values.end());
        found.reserve(values.size());
    }

    void Query(xEntity::eEntity* actor, std::vector<xEntity::eEntity*>& out)
    {
        out.clear();
        found.clear();
        const Vec3 c = actor->Position();
        const float r2 = kRadius * kRadius;
        const Box box(Point(c.x - kRadius, c.y - kRadius), Point(c.x + kRadius, c.y + kRadius));
        tree.query(bgi::intersects(box) && bgi::satisfies([&](const Value& v) {
                       const float dx = bg::get<0>(v.first) - c.x, dy = bg::get<1>(v.first) - c.y;
                       return dx * dx + dy * dy < r2 && (v.second >> kRankShift) < 3;
                   }),
                   std::back_inserter(found));
        std::sort(found.begin(), found.end(), [](const Value& a, const Value& b) { return a.second < b.second; });
        out.push_back(actor);
        for (const Value& v : found) {
            xEntity::eEntity* unit = (*lists[v.second >> kRankShift])[v.second & ((1u << kRankShift) - 1)];
            if (unit != actor)
                out.push_back(unit);
        }
    }

private:
    bgi::rtree<Value, bgi::rstar<16>> tree;
    std::vector<Value> found;
    std::vector<const std::vector<xEntity::eEntity*>*> lists;
};
#endif

void BM_GameActions_CollectAreaTargets(benchmark::State& state)
{
    AreaWorld world(int(state.range(0)));
    const UnitAction action(&world.data);
    std::vector<xEntity::eEntity*> ours;
    ours.reserve(world.units.size());
    xEntity::eEntity* centre = nullptr;
    size_t reached = 0;
#ifdef VARN_HAVE_RTREE
    Peer peer(world);
    std::vector<xEntity::eEntity*> theirs;
    theirs.reserve(world.units.size());
    for (xEntity::eEntity* actor : world.actors) {
        ours.clear();
        action.CollectAreaTargets(actor, actor, ours, centre);
        peer.Query(actor, theirs);
        if (ours != theirs) {
            state.SkipWithError("the R-tree reaches otherwise");
            return;
        }
        reached += ours.size();
    }
#endif
    clock_type::duration oursTime{}, peerTime{};
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock_type::now();
        for (xEntity::eEntity* actor : world.actors) {
            ours.clear();
            action.CollectAreaTargets(actor, actor, ours, centre);
            benchmark::DoNotOptimize(ours.data());
        }
        const auto t1 = clock_type::now();
        allocations += xBench::Allocations() - before;
#ifdef VARN_HAVE_RTREE
        for (xEntity::eEntity* actor : world.actors) {
            peer.Query(actor, theirs);
            benchmark::DoNotOptimize(theirs.data());
        }
#endif
        peerTime += clock_type::now() - t1;
        oursTime += t1 - t0;
    }
    const double queries = double(state.iterations()) * double(world.actors.size());
    state.counters["reached"] = double(reached) / double(world.actors.size());
    state.counters["ns_ours"] = Seconds(oursTime) / queries * 1e9;
    state.counters["ns_rtree"] = Seconds(peerTime) / queries * 1e9;
    state.counters["ratio"] = Seconds(peerTime) > 0.0 ? Seconds(oursTime) / Seconds(peerTime) : 0.0;
    state.counters["allocs/op"] = double(allocations) / queries;
}
BENCHMARK(BM_GameActions_CollectAreaTargets)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

constexpr int kTargets = 30;

// An actor of kingdom 0 with thirty enemies around it, none dying.
struct FightWorld {
    FightWorld()
    {
        StartGameOnce();
        Game::Application::Instance().CreateGlobalObjects();
        Game::UnitActions::ActionLogicEffectsApplier::Init();
        scene.Create();
        kingdoms = CreateKingdoms(3);
        Diplomacy::Get()->SetRelation(kingdoms[0], kingdoms[2], Diplomacy::enemy);
        actor = Fighter(kingdoms[0], Vec3(0.0f, 0.0f, 0.0f));
        actor->ExtenderCreate("vhinventory");
        for (int i = 0; i < kTargets; ++i) {
            const float angle = float(i) * 6.2831853f / float(kTargets);
            targets.push_back(Fighter(kingdoms[2], Vec3(4.0f * std::cos(angle), 4.0f * std::sin(angle), 0.0f)));
        }
        data.name = eTag("bench_whirl");
        data.aoeRadius = 5.0f;
        data.location = ActionLocation::Self;
        data.targetGroups[int(ActionTargetGroup::EnemyUnit)] = true;
        data.logicEffects.TryPushBack(ActionLogicEffect{eTag(), 0.0f, 0, false, LogicEffectKind::Damage});
        Heal();
    }
    ~FightWorld() { scene.Destroy(); }

    xEntity::eEntity* Fighter(const Game::KingdomDescriptor& kingdom, const Vec3& at)
    {
        xEntity::eEntity* unit =
            SpawnKingdomUnit(scene, kingdom, at, {"health", "level", "rpgmodule", "ideath.unitdeath"});
        Game::RPGModule* rpg = Game::RPGModule::Get(unit);
        for (int32_t kind = 0; kind < Game::kDamageKinds; ++kind) {
            rpg->cash.SetDps(kind, 10.0f, nullptr, false);
            rpg->cash.SetDefence(kind, 20.0f, nullptr, false);
        }
        // No experience changes the levels while the hits land.
        Game::Extender<Game::Level>(unit)->Lock(true);
        return unit;
    }
    void Heal()
    {
        for (xEntity::eEntity* target : targets)
            Game::Health::Get(target)->SetValue({1e4f, 0.0f, 1e4f}, true);
    }
    // The same damages from the same extenders, applied.
    void Floor()
    {
        const Game::RPGModule* own = Game::RPGModule::Get(actor);
        // The power of a use without weapon is the frequency factor alone.
        const float power = own->GetFrequencyFactor();
        const float raw = own->GetFrequencyFactor() * own->GetDps(0) / power;
        for (xEntity::eEntity* target : targets) {
            const Game::RPGModule* other = Game::RPGModule::Get(target);
            if (!other || !Game::Extender<Game::Level>(target))
                continue;
            Game::Health* health = Game::Health::Get(target);
            health->SetHealth(health->Current() - Game::ResistanceFactor(other->GetDefence(0)) * raw, false);
        }
    }
    double Total() const
    {
        double total = 0.0;
        for (const xEntity::eEntity* target : targets)
            total += Game::Health::Get(target)->Current();
        return total;
    }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    xEntity::eEntity* actor = nullptr;
    std::vector<xEntity::eEntity*> targets;
    ActionStaticData data;
};

void BM_GameActions_Execute(benchmark::State& state)
{
    FightWorld world;
    UnitAction action(&world.data);
    std::vector<xEntity::eEntity*> missiles;
    // Both take the same health from the thirty.
    const double full = world.Total();
    action.Execute(world.actor, world.targets[0], missiles);
    const double afterOurs = world.Total();
    world.Heal();
    world.Floor();
    const double afterFloor = world.Total();
    if (afterOurs == full || std::abs(afterOurs - afterFloor) > 1e-4 * (full - afterFloor)) {
        state.SkipWithError(("the floor deals otherwise: " + std::to_string(full - afterOurs) + " against " +
                             std::to_string(full - afterFloor))
                                .c_str());
        return;
    }
    clock_type::duration oursTime{}, floorTime{};
    uint64_t allocations = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        world.Heal();
        state.ResumeTiming();
        clock_type::duration first{}, second{};
        uint64_t counted = 0;
        const auto t0 = clock_type::now();
        if (oursFirst) {
            const uint64_t before = xBench::Allocations();
            action.Execute(world.actor, world.targets[0], missiles);
            counted = xBench::Allocations() - before;
        } else {
            world.Floor();
        }
        const auto t1 = clock_type::now();
        if (oursFirst) {
            world.Floor();
        } else {
            const uint64_t before = xBench::Allocations();
            action.Execute(world.actor, world.targets[0], missiles);
            counted = xBench::Allocations() - before;
        }
        const auto t2 = clock_type::now();
        first = t1 - t0;
        second = t2 - t1;
        allocations += counted;
        oursTime += oursFirst ? first : second;
        floorTime += oursFirst ? second : first;
        // Each goes first every other run: the first one warms the cache
        // for the second.
        oursFirst = !oursFirst;
    }
    const double runs = double(state.iterations());
    state.counters["ns_ours"] = Seconds(oursTime) / runs * 1e9;
    state.counters["ns_floor"] = Seconds(floorTime) / runs * 1e9;
    state.counters["ratio"] = Seconds(floorTime) > 0.0 ? Seconds(oursTime) / Seconds(floorTime) : 0.0;
    state.counters["allocs/op"] = double(allocations) / runs;
}
BENCHMARK(BM_GameActions_Execute)->Unit(benchmark::kMicrosecond);

}  // namespace
