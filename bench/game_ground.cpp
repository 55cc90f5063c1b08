// The build ground's land work (the core of BuildGround::Apply: the mesh
// flattened and blended, the heightmap laid under the triangles near the
// area) for a 100 x 100 area in the middle of land meshes of 256 x 256 and
// 512 x 512 vertices two units apart, over a heightmap of the standard
// node spacing. Beside it the floor: one pass over the same index list
// computing d1, d2 and t for every index without writing anything. The
// target is ours / floor at most 3, and the ratio falling as the mesh grows
// (the area's share is fixed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "game/buildings/internal/buildings_ground_shaping.h"
#include "geometry/obb2.h"
#include "scene/land/land_heightmap.h"
#include "scene/view/view_big_mesh.h"

namespace {

constexpr float kSpacing = 2.0f;
// Turned, in the middle of the land.
xGeometry::eObb2 AreaOf(int side)
{
    const float middle = float(side - 1) * kSpacing * 0.5f;
    return {Vec2(middle, middle), Vec2(0.6f, 0.8f), Vec2(50, 50)};
}

struct Land {
    explicit Land(int side) : mesh(12)
    {
        const float width = float(side - 1) * kSpacing;
        mesh.GrowVertexBuffer(side * side, false);
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) {
                const float x = float(i) * kSpacing, y = float(j) * kSpacing;
                mesh.Position(j * side + i, Vec3(x, -y, std::sin(x * 0.05f) + std::cos(y * 0.05f)));
            }
        for (uint32_t j = 0; j + 1 < uint32_t(side); ++j)
            for (uint32_t i = 0; i + 1 < uint32_t(side); ++i) {
                const uint32_t a = j * uint32_t(side) + i, b = a + 1, c = a + uint32_t(side), d = c + 1;
                for (uint32_t v : {a, b, d, a, d, c})
                    mesh.Indices().push_back(v);
            }
        const int nodes = int(width / xScene::xLand::standardCellSize) + 1;
        heightmap = new xScene::xLand::eHeightmap;
        heightmap->GrowMove({nodes, nodes}, {0, 0}, false);
    }
    ~Land() { ReleaseReference(heightmap); }

    xBigMesh::eBigMesh mesh;
    xScene::xLand::eHeightmap* heightmap;
};

void BM_BuildGround_Apply(benchmark::State& state)
{
    Land land(int(state.range(0)));
    const xGeometry::eObb2 area = AreaOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Game::ShapeGround(land.mesh, land.heightmap, area, 5.0f));
    state.counters["vertices"] = double(land.mesh.VertexCount());
}

void BM_BuildGround_Floor(benchmark::State& state)
{
    Land land(int(state.range(0)));
    const xGeometry::eObb2 area = AreaOf(int(state.range(0)));
    const float cx = area.center.x, cy = area.center.y, ax = area.axis.x, ay = area.axis.y;
    const float ex = area.extent.x, ey = area.extent.y;
    const float falloff = std::max(std::max(ex, ey) * 0.5f, 3.0f);
    const std::vector<uint32_t>& indices = land.mesh.Indices();
    const uint8_t* vertices = land.mesh.VertexData(0);
    const size_t stride = size_t(land.mesh.Stride());
    for (auto _ : state) {
        float sum = 0;
        for (const uint32_t index : indices) {
            float v[3];
            std::memcpy(v, vertices + size_t(index) * stride, sizeof v);
            const float dx = v[0] - cx, dy = -v[1] - cy;
            const float d1 = std::fabs(dx * ax + dy * ay) - ex;
            const float d2 = std::fabs(ay * dx - ax * dy) - ey;
            sum += std::max(d1, d2) / falloff;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["vertices"] = double(land.mesh.VertexCount());
}

}  // namespace

BENCHMARK(BM_BuildGround_Apply)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildGround_Floor)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);
