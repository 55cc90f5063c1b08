// A game second of sensing: N units in four kingdoms on a 512-unit map,
// each with a sensor of four visors (allies, enemies, neutrals, fellows)
// seeing 100 far, updated twice (the default period of half a second).
// Beside it the floor: the same kingdom lists of the units observer walked
// with the same distance test for every unit, the relations looked up once
// per kingdom. "ratio" (ours / floor) is the target, at most 1.3. The
// peer: an R-tree (Boost.Geometry) built once a second over the positions
// and asked the same radius queries, sorted into the same four lists,
// reported as "ms_rtree".
//
// Then the hits they lead to: ComputeHit over 100,000 records (pairs drawn
// from 1,000 fighters) beside a loop of the same arithmetic reading the
// same extenders (the RPG modules, the levels, the animation machines) on
// the same pairs: "ratio" (ours / floor) is the target, at most 2. ApplyHitToTarget
// of the computed records on living targets is reported
// ("apply_ns_per_item").
#include <benchmark/benchmark.h>

#include <algorithm>

#include <chrono>
#include <string>
#include <vector>

#include "game/ai/ai_sensor.h"
#include "game/animation/animation_fsm.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_settings.h"
#include "game/units/units_units_observer.h"
#include "game/world/world_hits.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"

#include "bench/game_kingdom_units.h"
#include "bench/game_start.h"

#if __has_include(<boost/geometry/index/rtree.hpp>)
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
// Defined when the Boost headers are present. Without them the peer's part of each iteration is
// empty, so "ms_rtree" reports little more than the cost of reading the clock.
#define VARN_HAVE_RTREE 1
#endif

namespace {

constexpr float kMapSide = 512.0f;
// Must equal the viewradius in the sensor text below: the floor and the tree query use this
// constant, and the check before timing compares their counts with the sensors'.
constexpr float kView = 100.0f;
// The World constructor names kingdoms 0 to 3 by index when it sets relations, so this cannot go
// below 4.
constexpr int kKingdoms = 4;
constexpr int kUpdatesPerSecond = 2;

using Game::AI::Vision::Sensor;
using Game::Diplomacy;

// The modules and the game's registrations, once for every benchmark here.
void Start()
{
    StartGameOnce();
}

// Kingdom 0 allied with 1, at war with 2, neutral to 3; 1 at war with 3.
struct World {
    // Builds in a fixed order: the kingdoms and their relations, then the units, then the sensors.
    // units, sensors, kingdomOf and positions all run in parallel, so index i means the same unit
    // in each of them.
    explicit World(int count)
    {
        Start();
        Game::Application::Instance().CreateGlobalObjects();
        scene.Create();
        kingdoms = CreateKingdoms(kKingdoms);
        Diplomacy::Get()->SetRelation(kingdoms[0], kingdoms[1], Diplomacy::ally);
        Diplomacy::Get()->SetRelation(kingdoms[0], kingdoms[2], Diplomacy::enemy);
        Diplomacy::Get()->SetRelation(kingdoms[1], kingdoms[3], Diplomacy::enemy);
        eSeededSpread spread(kMapSide);
        // Kingdoms are dealt in turn: unit 5 goes to kingdom 1, and 1000 units make 250 per
        // kingdom.
        for (int i = 0; i < count; ++i)
            units.push_back(Unit(i % kKingdoms, spread.Next()));
        // Made after the spawn, so that no update runs while the world grows.
        for (xEntity::eEntity* unit : units) {
            auto* sensor = static_cast<Sensor*>(unit->ExtenderCreate("vhsensor"));
            // The order of the visors matters: allies, enemies, neutrals, fellows become lists 0
            // to 3, the same numbers that kListOf gives to the floor and the tree.
            LoadText(*sensor, "{viewradius 100} {visors {AllyVisor} {EnemyVisor} {NeutralVisor} {FellowVisor}}");
            sensors.push_back(sensor);
        }
    }
    ~World() { scene.Destroy(); }

    // Records the kingdom and the position, while the caller pushes the returned entity into
    // units. The two steps must stay paired or the indices drift apart.
    xEntity::eEntity* Unit(int kingdom, const Vec3& at)
    {
        xEntity::eEntity* entity = SpawnKingdomUnit(scene, kingdoms[size_t(kingdom)], at);
        kingdomOf.push_back(kingdom);
        positions.push_back(at);
        return entity;
    }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::vector<xEntity::eEntity*> units;
    std::vector<Sensor*> sensors;
    std::vector<int> kingdomOf;
    // Spawn positions, copied once. The tree is built from these, while the floor asks the entity
    // for its position on every update.
    std::vector<Vec3> positions;
};

// Relation code to list: neutral 2, enemy 1, ally 0, same 3.
constexpr int kListOf[] = {2, 1, 0, 3};

// The list each kingdom's units go to, seen from each kingdom.
std::vector<std::vector<int>> ListsByKingdom(const World& world)
{
    // Indexed as lists[viewer's kingdom][other kingdom]. For kingdom 0, with 1 an ally, 2 an enemy
    // and 3 neutral, the row is {3, 0, 1, 2}. A kingdom is not asked for its relation to itself;
    // that case is list 3 directly.
    std::vector<std::vector<int>> lists(kKingdoms);
    for (int from = 0; from < kKingdoms; ++from)
        for (int to = 0; to < kKingdoms; ++to)
            lists[size_t(from)].push_back(
                from == to ? 3
                           : kListOf[int(Diplomacy::Get()->GetRelation(world.kingdoms[size_t(from)],
                                                                       world.kingdoms[size_t(to)]))]);
    return lists;
}

// The observer's lists walked for every unit with the same test.
class Floor {
public:
    // Keeps a reference to the world and pointers to the observer's own vectors, not copies, so it
    // must not outlive either. lists_ follows the order of world.kingdoms, which lets one index k
    // serve both lists_ and a row of listOf_.
    explicit Floor(const World& world) : world_(world), listOf_(ListsByKingdom(world))
    {
        for (const Game::KingdomDescriptor& kingdom : world.kingdoms)
            lists_.push_back(&Game::UnitsObserver::Get()->GetKingdomEntry(kingdom)->entities);
    }
    size_t Update(size_t unit)
    {
        // Clearing keeps the capacity, so later updates seldom allocate and the timing shows the
        // walk rather than the heap.
        for (auto& list : seen_)
            list.clear();
        const Vec3 from = world_.units[unit]->Position();
        const std::vector<int>& listOf = listOf_[size_t(world_.kingdomOf[unit])];
        for (size_t k = 0; k < lists_.size(); ++k) {
            // The target list is chosen once per kingdom, which leaves the inner loop with a null
            // check and a distance test.
            std::vector<xEntity::eEntity*>& seen = seen_[size_t(listOf[k])];
            // Null entries are skipped. The comparison is strict, so a unit exactly 100 away is
            // not seen. A unit meets itself in its own kingdom's list at distance 0 and is counted
            // among its fellows.
            for (xEntity::eEntity* other : *lists_[k])
                if (other && (other->Position() - from).Norm() < kView)
                    seen.push_back(other);
        }
        // Makes the result observable, so that the compiler cannot drop the walk when the caller
        // ignores the returned count, as the timed loop does.
        benchmark::DoNotOptimize(seen_[0].data());
        return seen_[0].size() + seen_[1].size() + seen_[2].size() + seen_[3].size();
    }

private:
    const World& world_;
    std::vector<std::vector<int>> listOf_;
    std::vector<const std::vector<xEntity::eEntity*>*> lists_;
    std::vector<xEntity::eEntity*> seen_[4];
};

size_t Seen(const Sensor& sensor)
{
    // The sum over all lists, to be compared with what Floor::Update returns for the same unit.
    size_t count = 0;
    for (int list = 0; list < Sensor::kLists; ++list)
        count += sensor.Seen(list).size();
    return count;
}

void BM_GameAiSense_GameSecond(benchmark::State& state)
{
    World world(int(state.range(0)));
    Floor floor(world);
    const size_t units = world.units.size();
    size_t ours = 0, theirs = 0;
    // An untimed pass that checks both sides do the same work, and also fills the vectors before
    // the clock starts. It compares the totals over all units, not the members of the lists.
    for (size_t i = 0; i < units; ++i) {
        world.sensors[i]->Update();
        ours += Seen(*world.sensors[i]);
        theirs += floor.Update(i);
    }
    if (ours != theirs) {
        state.SkipWithError("the floor sees otherwise");
        return;
    }
#ifdef VARN_HAVE_RTREE
    namespace bg = boost::geometry;
    namespace bgi = boost::geometry::index;
    using Point = bg::model::point<float, 2, bg::cs::cartesian>;
    using Box = bg::model::box<Point>;
    using Value = std::pair<Point, uint32_t>;
    // Looked up before the loop, as the floor does in its constructor, so relation queries stay
    // out of the tree's time.
    const std::vector<std::vector<int>> listOf = ListsByKingdom(world);
    std::vector<Value> found;
    std::vector<xEntity::eEntity*> peerSeen[4];
#endif
    using clock = std::chrono::steady_clock;
    clock::duration oursTime{}, floorTime{}, peerTime{};
    // One iteration is one game second for all three sides. They are timed by hand because the
    // framework's own time covers them together.
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (int u = 0; u < kUpdatesPerSecond; ++u)
            for (Sensor* sensor : world.sensors)
                sensor->Update();
        const auto t1 = clock::now();
        for (int u = 0; u < kUpdatesPerSecond; ++u)
            for (size_t i = 0; i < units; ++i)
                floor.Update(i);
        const auto t2 = clock::now();
#ifdef VARN_HAVE_RTREE
        std::vector<Value> values;
        values.reserve(units);
        for (size_t i = 0; i < units; ++i)
            values.emplace_back(Point(world.positions[i].x, world.positions[i].y), uint32_t(i));
        // Building from a range packs the tree in bulk instead of inserting point by point. It
        // lies inside the timed part because the peer pays for one build per game second.
        const bgi::rtree<Value, bgi::quadratic<16>> tree(values.begin(), values.end());
        for (int u = 0; u < kUpdatesPerSecond; ++u)
            for (size_t i = 0; i < units; ++i) {
                const Vec3& from = world.positions[i];
                found.clear();
                for (auto& list : peerSeen)
                    list.clear();
                // The tree holds x and y alone, so it is asked for the 200 by 200 square around
                // the unit. The square misses nothing, since no point within 100 can differ by
                // more than 100 on either axis.
                const Box box(Point(from.x - kView, from.y - kView), Point(from.x + kView, from.y + kView));
                tree.query(bgi::intersects(box), std::back_inserter(found));
                const std::vector<int>& lists = listOf[size_t(world.kingdomOf[i])];
                // Drops the corners of the square: a unit off by 80 on both axes is inside the box
                // but about 113 away. value.second is the unit's index, which leads to its kingdom
                // and entity.
                for (const Value& value : found)
                    if ((world.positions[value.second] - from).Norm() < kView)
                        peerSeen[size_t(lists[size_t(world.kingdomOf[value.second])])].push_back(
                            world.units[value.second]);
                benchmark::DoNotOptimize(peerSeen[0].data());
            }
#endif
        peerTime += clock::now() - t2;
        oursTime += t1 - t0;
        floorTime += t2 - t1;
    }
    // Each iteration simulates one second, so dividing by this count gives the cost per game
    // second.
    const double seconds = double(state.iterations());
    // The average number of units seen per unit, itself included, taken from the checking pass.
    state.counters["seen"] = double(ours) / double(units);
    state.counters["ms_ours"] = std::chrono::duration<double>(oursTime).count() / seconds * 1e3;
    state.counters["ms_floor"] = std::chrono::duration<double>(floorTime).count() / seconds * 1e3;
    state.counters["ms_rtree"] = std::chrono::duration<double>(peerTime).count() / seconds * 1e3;
    state.counters["ratio"] =
        std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(floorTime).count();
}

constexpr int kFighters = 1000;
constexpr int kRecords = 100000;
using clock_type = std::chrono::steady_clock;

struct HitWorld {
    HitWorld()
    {
        Start();
        scene.Create();
        // Made when the first HitWorld is built and shared by later ones, since the framework may
        // run the benchmark function several times.
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        for (int i = 0; i < kFighters; ++i) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(prototype, 0);
            scene.RegisterEntity(entity, true);
            for (const char* name : {"unit", "health", "level", "rpgmodule", "ideath.unitdeath"})
                entity->ExtenderCreate(name);
            entity->Spawn();
            Game::RPGModule* rpg = Game::RPGModule::Get(entity);
            // Varied but repeatable values: fighter 10 gets dps 4, 1, 2 and defence 100, 50, 200.
            // Dps is at least 1, while defence may be 0. Both arrays hold three entries, so
            // kDamageKinds must not exceed 3.
            const float dps[] = {float(i % 7 + 1), float(i % 5 + 1), float(i % 3 + 1)};
            const float defence[] = {float(i % 11) * 10.0f, float(i % 13) * 5.0f, float(i % 17) * 20.0f};
            for (int32_t kind = 0; kind < Game::kDamageKinds; ++kind) {
                rpg->cash.SetDps(kind, dps[kind], nullptr, false);
                rpg->cash.SetDefence(kind, defence[kind], nullptr, false);
            }
            // No experience changes the levels while the hits land.
            Game::Extender<Game::Level>(entity)->Lock(true);
            fighters.push_back(entity);
        }
        // Record 0 is fighter 0 against 3, record 1 is fighter 1 against 10. No fighter meets
        // itself, because the two indices differ by 6i + 3, which is odd, while 1000 is even.
        // Record 1000 repeats the pair of record 0 with kind 1 instead of 0.
        for (int i = 0; i < kRecords; ++i)
            pairs.push_back({fighters[size_t(i % kFighters)], fighters[size_t((i * 7 + 3) % kFighters)], i % 3});
        hits.resize(kRecords);
    }
    ~HitWorld() { scene.Destroy(); }

    void Compute()
    {
        // The constants 1.5 and 1.0 appear again in the floor's formula; change both places
        // together or the ratio compares different sums.
        for (size_t i = 0; i < pairs.size(); ++i)
            Game::ComputeHit(pairs[i].attacker, pairs[i].target, 1.5f, pairs[i].kind, 1.0f, hits[i]);
    }
    // The same arithmetic, read from the same extenders.
    void Floor()
    {
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Pair& p = pairs[i];
            const Game::RPGModule* own = Game::RPGModule::Get(p.attacker);
            const Game::RPGModule* other = Game::RPGModule::Get(p.target);
            const Game::Level* ownLevel = Game::Extender<Game::Level>(p.attacker);
            const Game::Level* otherLevel = Game::Extender<Game::Level>(p.target);
            if (!own || !other || !ownLevel || !otherLevel)
                continue;
            Game::HitInfo& hit = floor[i];
            // Dps times frequency, divided by 1.5: dps 4 at a frequency factor of 1 gives about
            // 2.67 before defence.
            const float raw = own->GetDps(p.kind) * own->GetFrequencyFactor() * 1.0f / 1.5f;
            hit.targetDamageWithoutDefence = raw;
            hit.targetDamage = Game::ResistanceFactor(other->GetDefence(p.kind)) * raw;
            // A stronger target is worth 10% more per level: five levels above the attacker gives
            // 1.5. The lower bound of 1 means a weaker target does not reduce the experience.
            const float levels =
                std::max(float(otherLevel->CurrentLevel() - ownLevel->CurrentLevel()) * 0.1f + 1.0f, 1.0f);
            // The animation machine may be absent; the duration then counts as 0 and the factor
            // becomes 1.
            const Game::Animation::AnimationsFSM* fsm = Game::Animation::AnimationsFSM::Get(p.attacker);
            hit.attackerExperience = ((fsm ? fsm->GetWorkDuration() : 0.0f) + 1.0f) *
                                     Game::UnitSettings::levelUpSpeed * levels;
            hit.damageKind = p.kind;
            hit.archer = p.attacker;
            hit.target = p.target;
        }
    }
    // Run before the hits are applied. Each fighter is the target of exactly 100 records per run,
    // so without a refill the damage would pile up over the iterations and targets could die.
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
    // Sized here because Floor writes by index. It is kept apart from hits so that neither side
    // overwrites the other's results.
    std::vector<Game::HitInfo> floor = std::vector<Game::HitInfo>(kRecords);
};

void BM_GameAiSense_ComputeHit(benchmark::State& state)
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
        // Pausing affects the framework's timer alone. The healing stays out of
        // "apply_ns_per_item" because t3 is read after it.
        state.PauseTiming();
        world.Heal();
        state.ResumeTiming();
        const auto t3 = clock_type::now();
        for (const Game::HitInfo& hit : world.hits)
            benchmark::DoNotOptimize(Game::ApplyHitToTarget(hit));
        apply += clock_type::now() - t3;
        // Swaps the two intervals back to their owners: when the floor went first, ours is the
        // second interval. The flag must therefore flip after these sums, not before.
        ours += oursFirst ? t1 - t0 : t2 - t1;
        floorTime += oursFirst ? t2 - t1 : t1 - t0;
        oursFirst = !oursFirst;
    }
    const double runs = double(state.iterations());
    // Seconds per run, spread over the records, in nanoseconds: a run of 2 ms gives 20 ns per
    // item.
    state.counters["ns_per_item"] = std::chrono::duration<double>(ours).count() / runs / kRecords * 1e9;
    state.counters["floor_ns_per_item"] = std::chrono::duration<double>(floorTime).count() / runs / kRecords * 1e9;
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
    state.counters["apply_ns_per_item"] = std::chrono::duration<double>(apply).count() / runs / kRecords * 1e9;
}
BENCHMARK(BM_GameAiSense_ComputeHit)->Unit(benchmark::kMillisecond);

}  // namespace

// The argument is the unit count. The floor's work grows with its square: 10,000 units updated
// twice make about 200 million distance tests per iteration, hence the fixed, small number of
// iterations.
BENCHMARK(BM_GameAiSense_GameSecond)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
