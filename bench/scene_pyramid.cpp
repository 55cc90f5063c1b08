// The view pyramid's search beside the frustum test of every item, and its
// moves. Skeletons of 1 to 4 units stand at seeded places over a world of
// 640 x 640; the strategy camera looks down at seeded points of it from 60
// away, so that it sees a few percent of the items ("seen" is the share
// found). The tree has the scene's 7 levels, leaves of 10 x 10. "ratio" times the tree's Find over the brute
// force's in one run, camera by camera. The moves take 1,000 items a frame
// a step of up to 2 units each, their volumes rebuilt untimed, and time the
// 1,000 Updates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "render/context/camera.h"
#include "render/effect/occlusion.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/scene/scene_paint_select.h"
#include "scene/spatial/spatial_view_pyramid.h"
#include "scene_app_start.h"
#include "tests/support/skeleton_volume.h"

namespace {

using xGeometry::eBox3;
using xSpatial::xView::eItem;
using xSpatial::xView::eItems;
using xSpatial::xView::ePyramid;
using eClock = std::chrono::steady_clock;

constexpr float kSide = 640;
constexpr int kCameras = 64;

// The skeleton's view volume becomes the box.
void Volume(eSkeleton& skeleton, const eBox3& box) { xTest::SkeletonVolume(skeleton, box); }

eBox3 Box(float x, float y, float size) { return {Vec3(x, y, 0), Vec3(x + size, y + size, size)}; }

// count skeletons over the world, filed in a pyramid without occlusion
// (no device), and the strategy camera's frustums.
struct eWorld {
    explicit eWorld(int count) : skeletons(size_t(count)), random(7)
    {
        xSceneBench::AppStart();
        xRender::xOcclusion::cullingAvailable = false;
        side = kSide;
        pyramid.reset(xScene::eExtender::E_SafeCreateObject([] { return new ePyramid; }));
        pyramid->Create(7, Vec2(0, 0), Vec2(side, side));
        std::uniform_real_distribution<float> at(0, side), size(1, 4);
        for (eSkeleton& skeleton : skeletons) {
            Volume(skeleton, Box(at(random), at(random), size(random)));
            items.emplace_back(&skeleton);
            pyramid->Insert(items.back(), Centre(items.back()));
        }
        xRender::eCamera camera;
        for (int i = 0; i < kCameras; ++i) {
            camera.DisableUpdate(true);
            camera.FOV(1.134464f);
            camera.ViewPortSize(Vec2(1024, 768));
            camera.Position(Vec3(at(random), at(random), 0));
            camera.Distance(60);
            camera.ViewAngle(0.9f);
            camera.YawAngle(at(random));
            camera.NearZOverride(1);
            camera.FarZOverride(400);
            camera.DisableUpdate(false);
            camera.Update(nullptr);
            frustums.push_back(camera.Frustum());
        }
    }
    static Vec2 Centre(const eItem& item)
    {
        const Vec3 c = item.ViewVolume().Center();
        return Vec2(c.x, c.y);
    }
    size_t Brute(eItems& out, const xSpatial::xView::eBound& bound) const
    {
        for (const eItem& item : items)
            if (bound.NodeTest(item.ViewVolume()) && bound.ItemTest(item))
                out.push_back(item);
        return out.size();
    }

    std::vector<eSkeleton> skeletons;
    std::vector<eItem> items;
    std::vector<xGeometry::eFrustum> frustums;
    std::unique_ptr<ePyramid> pyramid;
    std::mt19937 random;
    float side = 0;
};

void BM_PyramidFind(benchmark::State& state)
{
    eWorld world(int(state.range(0)));
    eItems found;
    size_t seen = 0, shots = 0;
    for (auto _ : state) {
        const eViewVolumeSelector<xGeometry::eFrustum> inView(world.frustums[shots++ % kCameras], true);
        found.clear();
        world.pyramid->Find(found, inView);
        seen += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["seen"] = double(seen) / double(std::max<size_t>(shots, 1) * world.items.size());
}
BENCHMARK(BM_PyramidFind)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_BruteFind(benchmark::State& state)
{
    eWorld world(int(state.range(0)));
    eItems found;
    size_t shots = 0;
    for (auto _ : state) {
        const eViewVolumeSelector<xGeometry::eFrustum> inView(world.frustums[shots++ % kCameras], true);
        found.clear();
        benchmark::DoNotOptimize(world.Brute(found, inView));
    }
}
BENCHMARK(BM_BruteFind)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// Both in one run, camera by camera; the answers must agree in size.
void BM_PyramidOverBrute(benchmark::State& state)
{
    eWorld world(int(state.range(0)));
    eItems tree, brute;
    eClock::duration ours{}, theirs{};
    size_t shots = 0;
    for (auto _ : state) {
        const eViewVolumeSelector<xGeometry::eFrustum> inView(world.frustums[shots++ % kCameras], true);
        tree.clear();
        brute.clear();
        const eClock::time_point t0 = eClock::now();
        world.pyramid->Find(tree, inView);
        const eClock::time_point t1 = eClock::now();
        world.Brute(brute, inView);
        const eClock::time_point t2 = eClock::now();
        ours += t1 - t0;
        theirs += t2 - t1;
        if (tree.size() != brute.size()) {
            state.SkipWithError("the tree and the brute force disagree");
            break;
        }
    }
    state.counters["ratio"] = double(ours.count()) / double(std::max<eClock::rep>(theirs.count(), 1));
}
BENCHMARK(BM_PyramidOverBrute)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// 1,000 items a frame move by up to 2 in x and y, kept in the world.
void BM_PyramidUpdate(benchmark::State& state)
{
    eWorld world(int(state.range(0)));
    constexpr int kMoving = 1000;
    std::uniform_int_distribution<size_t> pick(0, world.items.size() - 1);
    std::uniform_real_distribution<float> step(-2, 2);
    std::vector<size_t> moving(kMoving);
    std::vector<Vec2> from(kMoving);
    for (auto _ : state) {
        for (int i = 0; i < kMoving; ++i) {
            moving[size_t(i)] = pick(world.random);
            eSkeleton& skeleton = world.skeletons[moving[size_t(i)]];
            from[size_t(i)] = eWorld::Centre(world.items[moving[size_t(i)]]);
            eBox3 box = skeleton.ViewVolume();
            const float size = box.max.x - box.min.x;
            const float x = std::clamp(box.min.x + step(world.random), 0.0f, world.side - size);
            const float y = std::clamp(box.min.y + step(world.random), 0.0f, world.side - size);
            Volume(skeleton, Box(x, y, size));
        }
        const eClock::time_point start = eClock::now();
        for (int i = 0; i < kMoving; ++i) {
            const eItem& item = world.items[moving[size_t(i)]];
            world.pyramid->Update(item, from[size_t(i)], eWorld::Centre(item));
        }
        state.SetIterationTime(std::chrono::duration<double>(eClock::now() - start).count());
    }
}
BENCHMARK(BM_PyramidUpdate)->Arg(10000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
