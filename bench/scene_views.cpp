// The views' paint of one frame on the recorder: 1,000 and 10,000 entities,
// each a bone carrying one to four poly views of a small mesh, painted
// through the bone's render pass (the level filter, the shadow roles, the
// override, the mesh's primitives taken from the pool and inserted into the
// context's layers), the layers sorted and executed on the recording
// device. The floor inserts one precomputed primitive per view (a copy of
// what the view queued) into the same layers, sorted and executed alike.
// Target: at most twice the floor's time, and no allocation in a frame's
// paint, insertion and sorting once the first frames have grown the pool
// and the queues ("allocs_per_frame", counted every frame). The recording
// device's own record allocates as it grows, for both alike
// ("recorder_allocs_per_frame"); it is emptied outside the timing. The
// part before the execution is reported alone as well ("queue_ns_per_view"
// beside "floor_queue_ns_per_view").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "heap_counting.h"
#include "opaque_alpha_context.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "scene/bone/bone.h"
#include "scene/view/view_poly.h"
#include "tests/support/poly_mesh_body.h"

namespace {

using clock_type = std::chrono::steady_clock;

constexpr int kWarmFrames = 3;

// Warnings (the mesh's material library) stay off the console.
struct eQuiet {
    eQuiet() : level(xDebug::dbg_warning_level) { xDebug::dbg_warning_level = -1; }
    ~eQuiet() { xDebug::dbg_warning_level = level; }
    int32_t level;
};

// A quad of one sub-mesh.
xRender::xPolyMesh::ePolyMesh* Quad()
{
    xTest::eBody body;
    body.Bounds(Vec3(0, 0, 0), Vec3(1, 1, 0))
        .Sub(xRender::VF_POSITION, 0, 2, 0, 4, 0, "stone")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0)})
        .Indices({0, 1, 2, 2, 1, 3});
    return body.Made();
}

// The entities: one bone each, placed on a grid, with its views.
struct eViewWorld {
    eViewWorld(int entities, int views)
    {
        xRender::xPolyMesh::ePolyMesh* mesh = Quad();
        for (int i = 0; i < entities; ++i) {
            auto bone = std::make_unique<xBone::eBone>();
            Matrix34 at = Matrix34::ID;
            at.Position() = Vec3(float(i % 100), float(i / 100), 0);
            bone->MatrixBase(at);
            for (int v = 0; v < views; ++v) {
                auto* view = new ePolyView;
                mesh->AddReference();
                view->Mesh(mesh);
                bone->AddView(view);
            }
            bones.push_back(std::move(bone));
        }
        ReleaseReference(mesh);
    }

    std::vector<std::unique_ptr<xBone::eBone>> bones;
};

void BM_ViewsPaintBesideFloor(benchmark::State& state)
{
    const eQuiet quiet;
    xRender::eHeadlessDevice headless;
    const int entities = int(state.range(0));
    const int views = int(state.range(1));
    eViewWorld world(entities, views);
    xBench::eOpaqueAlphaContext layers;
    xRender::eContext& context = layers.context;
    xRender::eLayer* opaque = layers.opaque;
    xRender::eLayer* alpha = layers.alpha;
    const uint32_t targets = xRender::paintTargets;
    xRender::paintTargets = xRender::PT_SCENE;

    const auto execute = [&] {
        opaque->SortFrontBack(true);
        alpha->SortBackFront();
        context.Render();
        context.Clear();
    };
    const auto paint = [&] {
        for (const auto& bone : world.bones)
            bone->Render();
        execute();
    };
    // What the views queue, copied once for the floor.
    for (const auto& bone : world.bones)
        bone->Render();
    std::vector<xRender::ePrimitive> records;
    for (xRender::eLayer* layer : {opaque, alpha})
        for (const xRender::ePrimitive* p : layer->Primitives())
            records.push_back(*p);
    context.Clear();
    const auto floor = [&] {
        for (const xRender::ePrimitive& record : records)
            (new xRender::ePrimitive(record))->Insert();
        execute();
    };
    for (int i = 0; i < kWarmFrames; ++i) {
        paint();
        floor();
        headless.Device().ClearRecord();
    }

    uint64_t queued = 0, recorded = 0;
    clock_type::duration ours{}, floorTime{}, oursQueue{}, floorQueue{};
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock_type::now();
        for (const auto& bone : world.bones)
            bone->Render();
        opaque->SortFrontBack(true);
        alpha->SortBackFront();
        const uint64_t sorted = xBench::Allocations();
        oursQueue += clock_type::now() - t0;
        context.Render();
        context.Clear();
        const auto t1 = clock_type::now();
        queued += sorted - before;
        recorded += xBench::Allocations() - sorted;
        state.PauseTiming();
        headless.Device().ClearRecord();
        state.ResumeTiming();
        const auto t2 = clock_type::now();
        for (const xRender::ePrimitive& record : records)
            (new xRender::ePrimitive(record))->Insert();
        opaque->SortFrontBack(true);
        alpha->SortBackFront();
        floorQueue += clock_type::now() - t2;
        context.Render();
        context.Clear();
        floorTime += clock_type::now() - t2;
        ours += t1 - t0;
        state.PauseTiming();
        headless.Device().ClearRecord();
        state.ResumeTiming();
    }
    xRender::paintTargets = targets;
    const double frames = double(state.iterations());
    const double primitives = double(records.size());
    state.counters["primitives"] = primitives;
    state.counters["ns_per_view"] =
        std::chrono::duration<double, std::nano>(ours).count() / (frames * double(entities * views));
    state.counters["floor_ns_per_view"] =
        std::chrono::duration<double, std::nano>(floorTime).count() / (frames * double(entities * views));
    state.counters["queue_ns_per_view"] =
        std::chrono::duration<double, std::nano>(oursQueue).count() / (frames * double(entities * views));
    state.counters["floor_queue_ns_per_view"] =
        std::chrono::duration<double, std::nano>(floorQueue).count() / (frames * double(entities * views));
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
    state.counters["allocs_per_frame"] = double(queued) / frames;
    state.counters["recorder_allocs_per_frame"] = double(recorded) / frames;
}
BENCHMARK(BM_ViewsPaintBesideFloor)
    ->ArgsProduct({{1000, 10000}, {1, 4}})
    ->ArgNames({"entities", "views"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
