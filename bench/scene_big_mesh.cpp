// The big mesh of a map's ground.
//
// The frame's cells and indices: a ground of about a million faces on the
// default cells, a camera window of 128 x 128 moving over it frame by
// frame, no shadow, reflection or local light; the big poly view's Update
// (the frustum cell selection and every pool item's index buffer) beside a
// floor that tests every non-empty cell's box against the same frustum and
// copies the visible cells' face indices from lists made beforehand: at
// most 2 times its time.
//
// The modifier: one Apply that cuts 50 squares of a 100 x 100 ground and
// puts their 100 triangles back across the other diagonal, reported.
//
// Measured on the shared machine at a load of 12 to 13, pinned, median of
// 5: a million faces (20 items, 122 cells in sight) 91 us a frame, 0.97
// times the floor (94 us; runs 0.96 to 0.98); 20000 faces 16 us, 1.8 times
// the floor (9 us); the Apply of 100 triangles 9.0 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/frustum.h"
#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "render/effect/water.h"
#include "render/light/shadow.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_modifier.h"
#include "scene/view/view_big_poly.h"
#include "scene/view/view_big_pool.h"
#include "tests/support/big_mesh_ground.h"

namespace {

using clock_type = std::chrono::steady_clock;
using xBigMesh::eBigMesh;

constexpr float kWindow = 128;

// A ground of side × side unit squares, two faces each.
eBigMesh* Ground(int side)
{
    auto* mesh = new eBigMesh(12, 1);
    mesh->GrowVertexBuffer((side + 1) * (side + 1), false);
    for (int y = 0; y <= side; ++y)
        for (int x = 0; x <= side; ++x)
            mesh->Position(y * (side + 1) + x, Vec3(float(x), float(y), float((x * 7 + y * 3) % 5)));
    std::vector<uint32_t>& indices = mesh->Indices();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const uint32_t a = y * (side + 1) + x, b = a + 1, c = a + side + 1, d = c + 1;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    mesh->AddSubMesh({1, 0, static_cast<uint32_t>(indices.size() / 3), nullptr});
    mesh->Create();
    return mesh;
}

// The camera's window of frame f, sweeping the ground.
Matrix44 Window(int f, int side)
{
    const float span = float(side) - kWindow;
    const float x = std::fmod(float(f) * 7.3f, span), y = std::fmod(float(f) * 3.1f, span);
    return xTest::ClipWindow(x, x + kWindow, y, y + kWindow);
}

void BM_BigMeshCellsBesideFloor(benchmark::State& state)
{
    xRender::eHeadlessDevice headless;
    const int shadowType = xRender::xShadow::type, reflectionType = xRender::xWater::reflection_type;
    xRender::xShadow::type = 0;
    xRender::xWater::reflection_type = 0;
    const xRender::eCamera saved = *xRender::cameraPerspective;
    const int side = static_cast<int>(std::sqrt(double(state.range(0)) / 2));
    xBigMesh::eBigPolyView view;
    eBigMesh* mesh = Ground(side);
    view.Mesh(mesh);
    view.UpdatePool();

    // The floor's lists: every cell's faces as 16-bit item vertex numbers.
    const xBigMesh::eInfoGrid& grid = mesh->Grid();
    std::vector<std::vector<uint16_t>> lists(grid.cells.size());
    for (size_t i = 0; i < grid.cells.size(); ++i)
        for (int face : grid.cells[i].faces) {
            const xBigMesh::ePoolItem& item = *view.Pool()[static_cast<size_t>(view.PoolId(face))];
            for (int c = 0; c < 3; ++c)
                lists[i].push_back(item.IndexMap()[static_cast<size_t>(3 * face - item.FirstIndex() + c)]);
        }
    std::vector<uint16_t> copied;
    const auto floor = [&] {
        const Matrix44& m = xRender::cameraPerspective->XFormMatrix();
        Matrix44 inverse;
        inverse.SetInvert(m);
        const xGeometry::eFrustum frustum(&m, &inverse);
        copied.clear();
        for (size_t i = 0; i < grid.cells.size(); ++i)
            if (!grid.cells[i].faces.empty() && xGeometry::Intersecting(frustum, grid.cells[i].box))
                copied.insert(copied.end(), lists[i].begin(), lists[i].end());
        benchmark::DoNotOptimize(copied.data());
    };

    int frame = 0;
    clock_type::duration ours{}, floorTime{};
    size_t cells = 0;
    for (auto _ : state) {
        xRender::cameraPerspective->SetXform(Window(frame++, side));
        const auto t0 = clock_type::now();
        view.Update(Matrix34::ID);
        const auto t1 = clock_type::now();
        floor();
        floorTime += clock_type::now() - t1;
        ours += t1 - t0;
        cells += view.VisibleCells().Cells().size();
        state.PauseTiming();
        headless.Device().ClearRecord();
        state.ResumeTiming();
    }
    *xRender::cameraPerspective = saved;
    xRender::xShadow::type = shadowType;
    xRender::xWater::reflection_type = reflectionType;
    const double frames = double(state.iterations());
    state.counters["faces"] = double(mesh->FaceCount());
    state.counters["cells_per_frame"] = double(cells) / frames;
    state.counters["us_per_frame"] = std::chrono::duration<double, std::micro>(ours).count() / frames;
    state.counters["floor_us_per_frame"] = std::chrono::duration<double, std::micro>(floorTime).count() / frames;
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_BigMeshCellsBesideFloor)->Arg(20000)->Arg(1000000)->ArgName("faces")->Unit(benchmark::kMillisecond);

void BM_BigMeshApply(benchmark::State& state)
{
    constexpr int kSide = 100;
    const std::unique_ptr<eBigMesh, void (*)(eBigMesh*)> ground(Ground(kSide), [](eBigMesh* m) { ReleaseReference(m); });
    eBigMesh mesh(12, 1);
    for (auto _ : state) {
        state.PauseTiming();
        mesh = *ground;
        xBigMesh::eModifier modifier;
        modifier.BigMesh(&mesh);
        for (int s = 0; s < 50; ++s) {
            const float x = float(20 + s), y = 40;
            const Vec3 a(x, y, 0), b(x + 1, y, 0), c(x, y + 1, 0), d(x + 1, y + 1, 0);
            modifier.DelTri({{a, b, d}}, false);
            modifier.DelTri({{a, d, c}}, false);
            modifier.AddTri({{a, b, c}});
            modifier.AddTri({{b, d, c}});
        }
        state.ResumeTiming();
        modifier.Apply();
        benchmark::DoNotOptimize(mesh.FaceCount());
    }
    state.counters["triangles"] = 100;
}
BENCHMARK(BM_BigMeshApply)->Unit(benchmark::kMicrosecond);

}  // namespace
