// Ray traces over a scene of 1,000 entities (crates of one box, towers of a
// box and a sphere, gates of a holed wall and its door) standing on a
// rolling land of 128 x 128 units: random segments from 6 to 8 above the
// land to a point up to 6 units across and 2 below or above the ground,
// traced with the land and the entities (clipped to the segment), beside
// the brute force in the same run: every volume of every entity crossed
// with the ray and the holes applied, then the land's segment test. Plain
// traces and thick ones (radius 0.5) are measured; "items_per_second"
// counts rays, "hits" the hits per ray (the trace and the brute force agree
// on each ray; their averages differ a little as they run through different
// numbers of the same rays).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "scene_app_start.h"
#include "base/global_module.h"
#include "io/folders.h"
#include "io/repository.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volumes.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_trace.h"
#include "scene/spatial/spatial_extender.h"
#include "tests/support/heightmap_bytes.h"

namespace {

constexpr int kNodes = 257;
constexpr float kSide = 128;
constexpr int kEntities = 1000;
constexpr int kRays = 4096;

float Ground(int x, int y)
{
    return 2.0f + 1.5f * std::sin(float(x) * 0.05f) * std::cos(float(y) * 0.04f);
}

// The files of the world in a folder of their own, mounted at "/", and the
// scene loaded from them with the entities spawned on the land.
class eWorld {
public:
    eWorld()
    {
        xSceneBench::AppStart();
        char pattern[] = "/tmp/scene_trace_bench_XXXXXX";
        path_ = mkdtemp(pattern);
        Write("Set/Colliders.SET", "");
        Write("Set/Landscape/Startup/Land.SET", "{constrain zero}\n{skeleton {bone \"Ground\" {view polybig}}}\n");
        Write("Map/Map1/.heightmap", xTest::HeightmapBytes(kNodes, kNodes, 0.0f, Ground, [](int, int) {
            return std::make_pair(1, 1);
        }));
        Write("Map/Map1/MAP", "{\"land\" {entity} {water_altitude 0}}\n");
        Write("Entity/Trace/Crate.def", "{entity {constrain none} {skeleton {bone \"Body\" {position 0 0 0.75}}}"
                                        " {\"volumes\" {\"Body\" {bone \"Body\"} {box 1.5 1 1.5}}}}");
        Write("Entity/Trace/Tower.def", "{entity {constrain none} {\"volumes\" {\"Base\" {position 0 0 1} {box 1 1 2}}"
                                        " {\"Top\" {position 0 0 2.8} {sphere 0.8}}}}");
        Write("Entity/Trace/Gate.def", "{entity {constrain none} {\"volumes\""
                                       " {\"Wall\" {position 0 0 1.5} {box 0.4 4 3} {able {holed 1}}}"
                                       " {\"Door\" {position 0 0 1} {box 2 1.2 2} {able clear {hole 1}}}}}");
        xIo::ResourcePath(xIo::eFileName(path_ + "/res/"));
        xIo::xRepository::Mount(xIo::eFileName(path_), "/", 0);
        xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST | xScene::eManager::M_NO_EVENTS)
            .Prepare(xScene::eLocation("Map1"))
            .Process();
        // The map has no clippers: the world and the spatial storages take
        // the land's bounds.
        auto* item = static_cast<xScene::eClipperItem*>(xScene::eClipperManager::SE_Find()->Item_Get("trace"));
        for (int b = 0; b < xScene::eClipper::kBounds; ++b)
            item->clipper.Rect(xScene::eClipper::eBoundId(b)) = Vec4(0, 0, kSide, kSide);
        xScene::eClipperManager::SE_Find()->Update();
        xSpatial::eSpatialExtender::Get()->Init();
        const char* kinds[] = {"crate", "tower", "gate"};
        std::mt19937 random(1000);
        std::uniform_real_distribution<float> place(2, kSide - 2), turn(0, 6.2831853f);
        for (int i = 0; i < kEntities; ++i) {
            const float x = place(random), y = place(random), heading = turn(random);
            entities_.push_back(xEntity::eSpawn(xEntity::xRaw::eId(kinds[i % 3]))
                                    .Position(Vec3(x, y, xScene::LandAltitude(Vec2(x, y))))
                                    .Direction(Vec3(std::cos(heading), std::sin(heading), 0)));
        }
        std::uniform_real_distribution<float> high(6, 8), across(-6, 6), depth(-2, 2);
        for (int i = 0; i < kRays; ++i) {
            const float x = place(random), y = place(random);
            const Vec3 from(x, y, xScene::LandAltitude(Vec2(x, y)) + high(random));
            const float tx = x + across(random), ty = y + across(random);
            rays_.push_back({from, Vec3(tx, ty, xScene::LandAltitude(Vec2(tx, ty)) + depth(random))});
        }
    }
    ~eWorld()
    {
        xScene::Close();
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
        std::filesystem::remove_all(path_);
    }
    eWorld(const eWorld&) = delete;
    eWorld& operator=(const eWorld&) = delete;

    struct eRay {
        Vec3 from, to;
    };
    const std::vector<eRay>& Rays() const { return rays_; }
    const std::vector<xEntity::eEntity*>& Entities() const { return entities_; }

private:
    void Write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path file = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::string path_;
    std::vector<xEntity::eEntity*> entities_;
    std::vector<eRay> rays_;
};

xScene::eTraceRayFilter Filter(uint32_t mode)
{
    xScene::eTraceRayFilter filter;
    filter.mode = mode;
    return filter;
}

void Rays(benchmark::State& state, size_t hits)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["hits"] = benchmark::Counter(double(hits) / double(state.iterations()));
}

// Traces the world's rays in turn with the filter.
void TraceRays(benchmark::State& state, const xScene::eTraceRayFilter& filter)
{
    const eWorld world;
    xScene::eTraceHits hits;
    size_t ray = 0, total = 0;
    for (auto _ : state) {
        const eWorld::eRay& r = world.Rays()[ray++ % kRays];
        hits.clear();
        xScene::TraceRay(r.from, r.to, filter, &hits, nullptr, 0);
        total += hits.size();
    }
    Rays(state, total);
}

void BM_Trace_Plain(benchmark::State& state)
{
    TraceRays(state, Filter(xScene::TRM_LAND | xScene::TRM_ENTITIES | xScene::TRM_CLIP_LENGTH));
}

// Every volume of every entity, then the land: what the trace would do
// without the spatial query and the boxes.
void BM_Trace_BruteForce(benchmark::State& state)
{
    const eWorld world;
    std::vector<xEntity::eVolumeIntersection> crossings;
    size_t ray = 0, total = 0;
    for (auto _ : state) {
        const eWorld::eRay& r = world.Rays()[ray++ % kRays];
        const Vec3 span = r.to - r.from;
        const float length = span.Norm();
        Vec3 direction;
        direction.SetScale(span, 1 / length);
        for (xEntity::eEntity* entity : world.Entities()) {
            crossings.clear();
            bool holed = false;
            for (xEntity::eVolume* volume : *xEntity::Volumes(entity))
                if (volume->Intersect(r.from, direction, crossings, true) && volume->Able(xEntity::VA_HOLED))
                    holed = true;
            if (holed)
                xEntity::TraceHoles(r.from, direction, entity, crossings);
            for (const xEntity::eVolumeIntersection& crossing : crossings)
                total += crossing.Entering() && !crossing.Cancelled() && crossing.distance <= length;
        }
        Vec3 ground;
        total += xScene::LandIntersecting(r.from, r.to, &ground);
    }
    Rays(state, total);
}

void BM_Trace_Thick(benchmark::State& state)
{
    xScene::PushTraceRayThickness(0.5f);
    TraceRays(state, Filter(xScene::TRM_ENTITIES | xScene::TRM_THICK));
    xScene::PopTraceRayThickness();
}

}  // namespace

BENCHMARK(BM_Trace_Plain);
BENCHMARK(BM_Trace_BruteForce);
BENCHMARK(BM_Trace_Thick);
