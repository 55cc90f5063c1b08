// The land's hot queries on a 1024 x 1024 heightmap (512 units a side, in
// game mode, so with its four coarser levels): Altitude and Normal at
// 1,000,000 random points and Intersecting of 100,000 rays from 5 to 30
// above the land to 5 below it, each beside a hand-written floor in the
// same run: bilinear sampling of a plain float array (four samples and a
// square root for the normal; a march of level 0 steps for the rays, with no
// coarse levels). "items_per_second" counts queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "scene/land/land_heightmap.h"
#include "scene/scene/scene.h"

namespace {

using xScene::xLand::eHeightmap;

constexpr int size = 1024;
constexpr float cell = 0.5f;

float Ground(int x, int y)
{
    return 10.0f + 6.0f * std::sin(float(x) * 0.031f) * std::cos(float(y) * 0.023f) +
           1.5f * std::sin(float(x + 3 * y) * 0.17f);
}

// The floor: the same altitudes as plain floats, bilinear with clamping.
struct eFloor {
    std::vector<float> h;

    float At(int x, int y) const
    {
        x = x < 0 ? 0 : (x >= size ? size - 1 : x);
        y = y < 0 ? 0 : (y >= size ? size - 1 : y);
        return h[size_t(y) * size + size_t(x)];
    }
    float Altitude(float px, float py) const
    {
        const float tx = px / cell, ty = py / cell;
        const int ix = int(tx), iy = int(ty);
        const float fx = tx - float(ix), fy = ty - float(iy);
        const float a = At(ix, iy) + (At(ix, iy + 1) - At(ix, iy)) * fy;
        const float b = At(ix + 1, iy) + (At(ix + 1, iy + 1) - At(ix + 1, iy)) * fy;
        return a + (b - a) * fx;
    }
    Vec3 Normal(float px, float py) const
    {
        const float hc = cell / 2;
        const float nx = Altitude(px - hc, py) - Altitude(px + hc, py);
        const float ny = Altitude(px, py - hc) - Altitude(px, py + hc);
        const float l = std::sqrt(nx * nx + ny * ny + cell * cell);
        return Vec3(nx / l, ny / l, cell / l);
    }
    bool Intersecting(const Vec3& from, const Vec3& to, Vec3* hit) const
    {
        const Vec3 d = to - from;
        const float len = d.Norm();
        if (len <= 1e-5f)
            return false;
        const int n = int(len / cell);
        const Vec3 step(d.x / len * cell, d.y / len * cell, d.z / len * cell);
        Vec3 p = from;
        for (int i = 0; i <= n; ++i, p = p + step)
            if (p.z < Altitude(p.x, p.y)) {
                *hit = p;
                return true;
            }
        return false;
    }
};

// The heightmap and the queries, built once. The scene that the coarser
// levels need (they are built in game mode) lives only while they are
// built: a scene left standing would take in the entities of every later
// benchmark of the program and outlive them.
struct eLand {
    eLand()
    {
        xScene::eScene scene;
        scene.Create();
        scene.GameMode(true);
        map = new eHeightmap;
        map->GrowMove({size, size}, {0, 0}, false);
        floor.h.resize(size_t(size) * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                map->DirectAccess({x, y}).SetAltitude(Ground(x, y));
                floor.h[size_t(y) * size + size_t(x)] = map->DirectAccess({x, y}).Altitude();
            }
        map->MinHeight(0);
        map->BuildLODData({0, 0}, {0, 0});
        map->BuildNormals({0, 0}, map->Size());
        scene.Destroy();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> plane(0.0f, size * cell);
        points.resize(1000000);
        for (Vec2& p : points)
            p = Vec2(plane(random), plane(random));
        std::uniform_real_distribution<float> above(5.0f, 30.0f), reach(-40.0f, 40.0f);
        for (int i = 0; i < 100000; ++i) {
            const Vec2 a(plane(random), plane(random));
            const Vec2 b(a.x + reach(random), a.y + reach(random));
            from.push_back(Vec3(a.x, a.y, floor.Altitude(a.x, a.y) + above(random)));
            to.push_back(Vec3(b.x, b.y, floor.Altitude(b.x, b.y) - 5.0f));
        }
    }
    ~eLand() { ReleaseReference(map); }

    eHeightmap* map = nullptr;
    eFloor floor;
    std::vector<Vec2> points;
    std::vector<Vec3> from, to;
};

eLand& Land()
{
    static eLand land;
    return land;
}

template <class F>
void Run(benchmark::State& state, size_t count, F&& query)
{
    for (auto _ : state)
        for (size_t i = 0; i < count; ++i)
            query(i);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(count));
}

void BM_Land_Altitude(benchmark::State& state)
{
    eLand& land = Land();
    Run(state, land.points.size(), [&](size_t i) { benchmark::DoNotOptimize(land.map->Altitude(land.points[i], 0)); });
}
BENCHMARK(BM_Land_Altitude)->Unit(benchmark::kMillisecond);

void BM_Land_AltitudeFloor(benchmark::State& state)
{
    eLand& land = Land();
    Run(state, land.points.size(), [&](size_t i) {
        benchmark::DoNotOptimize(land.floor.Altitude(land.points[i].x, land.points[i].y));
    });
}
BENCHMARK(BM_Land_AltitudeFloor)->Unit(benchmark::kMillisecond);

void BM_Land_Normal(benchmark::State& state)
{
    eLand& land = Land();
    Run(state, land.points.size(), [&](size_t i) { benchmark::DoNotOptimize(land.map->Normal(land.points[i], 0)); });
}
BENCHMARK(BM_Land_Normal)->Unit(benchmark::kMillisecond);

void BM_Land_NormalFloor(benchmark::State& state)
{
    eLand& land = Land();
    Run(state, land.points.size(), [&](size_t i) {
        benchmark::DoNotOptimize(land.floor.Normal(land.points[i].x, land.points[i].y));
    });
}
BENCHMARK(BM_Land_NormalFloor)->Unit(benchmark::kMillisecond);

void BM_Land_Intersecting(benchmark::State& state)
{
    eLand& land = Land();
    Vec3 hit;
    Run(state, land.from.size(),
        [&](size_t i) { benchmark::DoNotOptimize(land.map->Intersecting(land.from[i], land.to[i], &hit)); });
}
BENCHMARK(BM_Land_Intersecting)->Unit(benchmark::kMillisecond);

void BM_Land_IntersectingFloor(benchmark::State& state)
{
    eLand& land = Land();
    Vec3 hit;
    Run(state, land.from.size(),
        [&](size_t i) { benchmark::DoNotOptimize(land.floor.Intersecting(land.from[i], land.to[i], &hit)); });
}
BENCHMARK(BM_Land_IntersectingFloor)->Unit(benchmark::kMillisecond);

}  // namespace
