// The collision work of a pre-quant: 500 and 2,000 units milling in a
// 200 x 200 field, each a 2 x 2 x 2 box walking at 1.5 m/s and turning now
// and then (seeded, the same walk every run), whose profile collides with
// its own kind, with the approach test. Ours: the main storage's Collide
// (which keeps the areas' contact lists) and NC_QuantBefore to every unit,
// whose zones hand their contacts to the collision processor (approach
// test, volume tests, "contact" both ways, blocking, physics asked).
// Beside it, in the same iteration on the same placements, the brute force:
// every pair of units under the same rules without geometry (moving,
// CanCollide, the approach test) and then their volumes tested with
// eVolume::Collide. The walk itself is outside both times.
// "ratio" is ours over the brute force; "ns_per_contact" ours per touching
// pair of the storage's lists, "prequant_ns_per_contact" the same of the
// zones' and the processor's part alone (the storage's part goes with the
// units that moved, all of them every quant); "allocs" the heap
// allocations of our part per quant once warm. Last, the same pre-quant
// over crates that physics keeps simulating, whose contacts go to the
// solver and whose simulators take their ground steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "scene_app_start.h"
#include "scene_mounted_folder.h"
#include "base/global_module.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_collision_processor.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_scene_contacts.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"

// The allocations counted so far by the program's allocation functions
// (scene_notify.cpp).
long CountedAllocations();

namespace {

using namespace xEntity;

constexpr float kField = 200;
constexpr float kSpeed = 1.5f;
constexpr float kQuant = 0.04f;

// A unit's walk: a heading it keeps for a while, turned back at the
// field's edge. It answers the velocity query with it and, being quanted,
// keeps its unit moving in the zones' eyes.
class eWalk : public eExtender {
public:
    const char* Name() const override { return "bench.walk"; }
    eResource* NewObject(unsigned long) const override { return new eWalk; }
    void OnNotify(eNotify& notify) override
    {
        if (Notify<NC_Quant>())
            return;
        if (Notify<NC_GetVelocity>())
            static_cast<NC_GetVelocity&>(notify).Value(velocity);
    }
    Vec3 velocity{0, 0, 0};
};
const eFactoryEntry walkFactory("bench.walk", []() -> eExtender* { return new eWalk; });

struct eUnit {
    eEntity* entity;
    eWalk* walk;
};

struct eField {
    explicit eField(int count) : random(uint32_t(count))
    {
        xSceneBench::AppStart();
        static const xSceneBench::eMountedFolder folder(
            "scene_collisions_bench",
            {{"Entity/Units/Walker.def",
              "{entity {constrain none} {actor} {skeleton {bone \"Body\" {position 0 0 1}}} "
              "{\"volumes\" {\"Body\" {bone \"Body\"} {box 2 2 2}}} {\"bench.walk\"}}"},
             {"Entity/Things/Crate.def",
              "{entity {constrain none} {actor} {skeleton {bone \"Body\" {position 0 0 0.5}}} "
              "{\"volumes\" {\"Body\" {bone \"Body\"} {box 1 1 1}}} {\"zones\" {collider \"walkers\"}} "
              "{\"simulator\" {able} {mass 10} {unstable}}}"},
             {"Set/Colliders.set",
              "{walkers {colliderid \"b_walkers\"} {collidewith \"b_walkers\"} "
              "{blocking {penetration 0.3} {speed 10}}}"}});
        eQuantImpl::delta = kQuant;
        scene.Create();
        xScene::eClipperManager& clippers = *xScene::eClipperManager::SE_Find();
        static_cast<xScene::eClipperItem*>(clippers.Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
            Vec4(0, 0, kField, kField);
        clippers.Update();
        xSpatial::MainStorage()->Create({Vec2(0, 0), Vec2(kField, kField)}, 2000);
        std::uniform_real_distribution<float> at(2, kField - 2);
        for (int i = 0; i < count; ++i) {
            const float x = at(random), y = at(random);
            eEntity* entity = eSpawn(xRaw::eId("walker")).Position(Vec3(x, y, 0));
            units.push_back({entity, static_cast<eWalk*>(entity->ExtenderFind("bench.walk"))});
            Turn(units.back());
        }
        processor = eCollisionProcessor::Get();
    }
    ~eField()
    {
        scene.Destroy();
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }

    void Turn(eUnit& unit)
    {
        const float angle = std::uniform_real_distribution<float>(0, 6.2831853f)(random);
        unit.walk->velocity = Vec3(std::cos(angle) * kSpeed, std::sin(angle) * kSpeed, 0);
    }

    // Every unit a step on; one in fifty turns.
    void Walk()
    {
        eQuantImpl::current += uint32_t(kQuant * 1000);
        std::uniform_int_distribution<int> chance(0, 49);
        for (eUnit& unit : units) {
            if (chance(random) == 0)
                Turn(unit);
            Matrix34 placed = unit.entity->MatrixWorld();
            Vec3& p = placed.Position();
            Vec3& v = unit.walk->velocity;
            if (p.x + v.x * kQuant < 2 || p.x + v.x * kQuant > kField - 2)
                v.x = -v.x;
            if (p.y + v.y * kQuant < 2 || p.y + v.y * kQuant > kField - 2)
                v.y = -v.y;
            Vec3 step = v;
            step *= kQuant;
            p += step;
            unit.entity->SetPlacementMatrix(placed, PC_POSITION, nullptr);
        }
    }

    // Ours: the storage's contact lists, then each unit's pre-quant.
    void Ours()
    {
        Storage();
        PreQuant();
    }
    void Storage() { xSpatial::MainStorage()->Collide(); }
    void PreQuant()
    {
        for (const eUnit& unit : units)
            NC_QuantBefore().Send(unit.entity);
    }

    // The touching pairs of the storage's lists.
    size_t Contacts() const
    {
        size_t entries = 0;
        for (const eUnit& unit : units)
            if (const eZones* zones = Zones(unit.entity))
                entries += zones->BoundaryZone().area.Contacts().size();
        return entries / 2;
    }

    // Every pair under the rules without geometry, then its volumes; the
    // touching volume pairs.
    size_t BruteForce()
    {
        size_t touching = 0;
        xTraceable::ePenetration penetration{};
        for (size_t i = 0; i < units.size(); ++i) {
            eEntity* a = units[i].entity;
            const eColliderProfile& pa = Zones(a)->Collider();
            for (size_t j = i + 1; j < units.size(); ++j) {
                eEntity* b = units[j].entity;
                if (!(!Stationary(a) && processor->CanCollide(a, b)) && !(!Stationary(b) && processor->CanCollide(b, a)))
                    continue;
                if (pa.approachTest && Zones(b)->Collider().approachTest) {
                    Vec3 between = b->Position() - a->Position();
                    const float d2 = between.Norm2();
                    between = d2 > 1e-10f ? between / std::sqrt(d2) : Vec3(0, 0, 1);
                    const Vec3 closing = Velocity(b) - Velocity(a);
                    if (between.x * closing.x + between.y * closing.y + between.z * closing.z > -0.025f)
                        continue;
                }
                for (eVolume* va : *Volumes(a)) {
                    if (!va->Able(VA_CONTACT) && !va->Able(VA_OVERLAP))
                        continue;
                    for (eVolume* vb : *Volumes(b))
                        if ((vb->Able(VA_CONTACT) || vb->Able(VA_OVERLAP)) && eVolume::Collide(*va, *vb, &penetration))
                            ++touching;
                }
            }
        }
        return touching;
    }

    // Crates simulated until they come to rest, in a pile on the ground; each
    // is a unit that does not walk.
    void Crates(int count)
    {
        for (int i = 0; i < count; ++i) {
            const Vec3 at(100 + float(i % 10) * 1.1f, 100 + float(i / 10 % 10) * 1.1f, 0.2f + float(i / 100) * 1.1f);
            eEntity* entity = eSpawn(xRaw::eId("crate")).Position(at);
            xPhysics::SimulationTry(entity, SR_FORCED, "bench");
            crates.push_back(entity);
        }
    }
    // The solver and the bodies' steps, as the quant runs them after the
    // pre-quant.
    void Settle()
    {
        eQuantImpl::current += uint32_t(kQuant * 1000);
        xPhysics::eSceneContacts::Get()->Quant();
        for (eEntity* crate : crates)
            NC_Quant().Send(crate);
    }
    void CratesPreQuant()
    {
        Storage();
        for (eEntity* crate : crates)
            NC_QuantBefore().Send(crate);
    }

    std::mt19937 random;
    xScene::eScene scene;
    std::vector<eUnit> units;
    std::vector<eEntity*> crates;
    eCollisionProcessor* processor = nullptr;
};

void BM_Collision_Units(benchmark::State& state)
{
    eField field(int(state.range(0)));
    // Warm: the lists and buffers reach their sizes.
    for (int i = 0; i < 50; ++i) {
        field.Walk();
        field.Ours();
    }
    using clock = std::chrono::steady_clock;
    clock::duration storage{}, processor{}, brute{};
    long allocations = 0;
    size_t contacts = 0, touching = 0;
    for (auto _ : state) {
        field.Walk();
        const long before = CountedAllocations();
        const auto t0 = clock::now();
        field.Storage();
        const auto t1 = clock::now();
        field.PreQuant();
        const auto t2 = clock::now();
        allocations += CountedAllocations() - before;
        touching += field.BruteForce();
        brute += clock::now() - t2;
        storage += t1 - t0;
        processor += t2 - t1;
        contacts += field.Contacts();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const auto seconds = [](clock::duration d) { return std::chrono::duration<double>(d).count(); };
    const double quants = double(state.iterations());
    const double ours = seconds(storage) + seconds(processor);
    state.counters["storage_us"] = seconds(storage) / quants * 1e6;
    state.counters["prequant_us"] = seconds(processor) / quants * 1e6;
    state.counters["brute_us"] = seconds(brute) / quants * 1e6;
    state.counters["ratio"] = ours / seconds(brute);
    state.counters["contacts"] = double(contacts) / quants;
    state.counters["touching"] = double(touching) / quants;
    state.counters["ns_per_contact"] = contacts ? ours / double(contacts) * 1e9 : 0;
    state.counters["prequant_ns_per_contact"] = contacts ? seconds(processor) / double(contacts) * 1e9 : 0;
    state.counters["allocs"] = double(allocations) / quants;
}
// A fixed count of quants: the brute force at 2,000 takes a good part of a
// second each.
BENCHMARK(BM_Collision_Units)->Arg(500)->Arg(2000)->Iterations(40)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The pre-quant of 200 crates in a pile, while they are still simulated: the storage,
// the collision processor's physical contacts between them (and so the
// simulators' starts) and each simulator's ground step. "allocs" per quant
// once warm.
void BM_Collision_SimulatedCrates(benchmark::State& state)
{
    eField field(0);
    field.Crates(int(state.range(0)));
    for (int i = 0; i < 50; ++i) {
        field.CratesPreQuant();
        field.Settle();
    }
    using clock = std::chrono::steady_clock;
    long allocations = 0;
    for (auto _ : state) {
        const long before = CountedAllocations();
        const auto t0 = clock::now();
        field.CratesPreQuant();
        const auto t1 = clock::now();
        allocations += CountedAllocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        field.Settle();
    }
    state.counters["simulated"] = double(std::count_if(field.crates.begin(), field.crates.end(),
                                                       [](const eEntity* e) { return xPhysics::Simulating(e); }));
    state.counters["allocs"] = double(allocations) / double(state.iterations());
}
// A fixed count of quants: the pile comes to rest after some thousands of
// quants and its simulators end, after which nothing would be measured.
BENCHMARK(BM_Collision_SimulatedCrates)->Arg(200)->Iterations(400)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
