// One update of a unit's sensor with its four visors (allies, enemies,
// neutrals, fellows) over N units in four kingdoms spread on a 512-unit
// map, the sensor seeing 64 far. Beside it the hand-written floor: the same
// kingdom lists of the units observer walked in the same order, the
// relations looked up once, the same distance test. "ratio" (ours / floor)
// is the target, at most 1.2. The index option: a k-d tree's radius query
// (nanoflann) over the same positions, built once, reported as "us_index".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_sensor.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/units/units_units_observer.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"
#include "tests/support/start_modules.h"

#include "bench/game_kingdom_units.h"
#include "bench/game_start.h"

#if __has_include(<nanoflann.hpp>)
#include <nanoflann.hpp>
// Set only when the header is found; without it the benchmark still builds, and us_index holds
// little more than the cost of reading the clock.
#define VARN_HAVE_NANOFLANN 1
#endif

namespace {

constexpr float kMapSide = 512.0f;
// The floor and the index use this constant, but the sensor reads its radius from the text in
// World, so the two must change together or the counts may no longer agree.
constexpr float kView = 64.0f;
constexpr int kKingdoms = 4;

using Game::AI::Vision::Sensor;
using Game::Diplomacy;

struct World {
    explicit World(int units)
    {
        StartGameOnce();
        Game::Application::Instance().CreateGlobalObjects();
        scene.Create();
        // Kingdom 0 (the sensor's) is allied with 1, at war with 2, neutral to 3.
        kingdoms = CreateSidedKingdoms();
        eSeededSpread spread(kMapSide);
        xEntity::eEntity* first = nullptr;
        for (int i = 0; i < units; ++i) {
            const Vec3 at = spread.Next();
            // Unit 0 becomes the sensor's owner: it falls to kingdom 0 and stands at the origin,
            // where the index search is centred. The point drawn for it is dropped.
            xEntity::eEntity* unit = SpawnKingdomUnit(scene, kingdoms[size_t(i % kKingdoms)], i == 0 ? Vec3(0, 0, 0) : at);
            if (!first)
                first = unit;
            // Read back from the entity, so that the index holds the places where the units really
            // stand, unit 0 included.
            positions.push_back(unit->Position());
        }
        owner = first;
        sensor = static_cast<Sensor*>(owner->ExtenderCreate("vhsensor"));
        LoadText(*sensor, "{viewradius 64} {visors {AllyVisor} {EnemyVisor} {NeutralVisor} {FellowVisor}}");
    }
    ~World() { scene.Destroy(); }

    xScene::eScene scene;
    std::vector<Game::KingdomDescriptor> kingdoms;
    std::vector<Vec3> positions;
    xEntity::eEntity* owner = nullptr;
    Sensor* sensor = nullptr;
};

// The same four lists from the observer's lists, the relations read once.
class Floor {
public:
    // Keeps a reference to the world and pointers to the observer's lists, not copies, so the
    // world must outlive the floor.
    explicit Floor(const World& world) : world_(world)
    {
        for (const Game::KingdomDescriptor& kingdom : world.kingdoms) {
            lists_.push_back(&Game::UnitsObserver::Get()->GetKingdomEntry(kingdom)->entities);
            // The sensor's own kingdom gets 3, a code past the three relations, so that it can
            // index the same table.
            relations_.push_back(kingdom == world.kingdoms[0]
                                     ? 3
                                     : int(Diplomacy::Get()->GetRelation(world.kingdoms[0], kingdom)));
        }
    }
    void Update()
    {
        // Relation code to list: neutral 2, enemy 1, ally 0, same 3.
        static constexpr int kListOf[] = {2, 1, 0, 3};
        // Clearing keeps the capacity, so the lists stop allocating once they have grown.
        for (auto& list : seen_) {
            list.clear();
            list.reserve(32);
        }
        const Vec3 from = world_.owner->Position();
        for (size_t k = 0; k < lists_.size(); ++k) {
            // Kingdom 1 is allied, which is code 2, and kListOf[2] is 0, the allies' list.
            std::vector<xEntity::eEntity*>& seen = seen_[size_t(kListOf[relations_[k]])];
            for (xEntity::eEntity* unit : *lists_[k])
                if (unit && (unit->Position() - from).Norm() < kView)
                    seen.push_back(unit);
        }
        benchmark::DoNotOptimize(seen_[0].data());
    }
    // Only the total is compared with the sensor's, so a unit put in the wrong list would not
    // show.
    size_t Count() const { return seen_[0].size() + seen_[1].size() + seen_[2].size() + seen_[3].size(); }

private:
    const World& world_;
    std::vector<const std::vector<xEntity::eEntity*>*> lists_;
    std::vector<int> relations_;
    std::vector<xEntity::eEntity*> seen_[4];
};

#ifdef VARN_HAVE_NANOFLANN
// The view through which nanoflann reads the positions; it copies nothing, so the vector must
// outlive the tree.
struct Cloud {
    const std::vector<Vec3>* points;
    size_t kdtree_get_point_count() const { return points->size(); }
    float kdtree_get_pt(size_t i, size_t dim) const { return (*points)[i].V()[dim]; }
    // Returning false tells nanoflann to work out the bounds from the points itself.
    template <class Box>
    bool kdtree_get_bbox(Box&) const
    {
        return false;
    }
};
using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 3, uint32_t>;
#endif

void BM_GameAiVisors_SensorUpdate(benchmark::State& state)
{
    World world(int(state.range(0)));
    Floor floor(world);
    // One run of each before the timing grows their buffers and gives the counts to compare.
    world.sensor->Update();
    floor.Update();
    size_t ours = 0;
    for (int list = 0; list < Sensor::kLists; ++list)
        ours += world.sensor->Seen(list).size();
    // Times are worth comparing only if both find the same number of units, so a difference ends
    // the benchmark with an error.
    if (ours != floor.Count()) {
        state.SkipWithError("the floor sees otherwise");
        return;
    }
#ifdef VARN_HAVE_NANOFLANN
    Cloud cloud{&world.positions};
    Tree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    // Built once, outside the timed loop, which holds good because no unit moves; us_index
    // therefore leaves out the cost of building.
    tree.buildIndex();
    std::vector<std::pair<uint32_t, float>> found;
    nanoflann::SearchParams params;
    // The sensor's floor does not sort by distance either, so the index is spared that work.
    params.sorted = false;
#endif
    using clock = std::chrono::steady_clock;
    clock::duration oursTime{}, floorTime{}, indexTime{};
    for (auto _ : state) {
        // The three take turns within each iteration, so a change in the machine's load meets them
        // alike; t1 and t2 each end one span and start the next.
        const auto t0 = clock::now();
        world.sensor->Update();
        const auto t1 = clock::now();
        floor.Update();
        const auto t2 = clock::now();
#ifdef VARN_HAVE_NANOFLANN
        const float origin[3] = {0, 0, 0};
        // The L2 adaptor measures squared distances, so the radius goes in squared: 64 * 64 =
        // 4096. The result is one list, not split by relation.
        tree.radiusSearch(origin, kView * kView, found, params);
        benchmark::DoNotOptimize(found.data());
#endif
        indexTime += clock::now() - t2;
        oursTime += t1 - t0;
        floorTime += t2 - t1;
    }
    const double updates = double(state.iterations());
    // Counted in the run before the loop, so it is the number seen by one update, not a sum.
    state.counters["seen"] = double(ours);
    state.counters["us_ours"] = std::chrono::duration<double>(oursTime).count() / updates * 1e6;
    state.counters["us_floor"] = std::chrono::duration<double>(floorTime).count() / updates * 1e6;
    state.counters["us_index"] = std::chrono::duration<double>(indexTime).count() / updates * 1e6;
    // Both times cover the same updates, so their number cancels out: 60 ms against 50 ms gives
    // 1.2.
    state.counters["ratio"] =
        std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(floorTime).count();
}

}  // namespace

// The map keeps its size, so ten times the units also means about ten times as many in view. The
// benchmark's own time covers all three parts; the counters tell them apart.
BENCHMARK(BM_GameAiVisors_SensorUpdate)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
