// The fog's two hot questions over a 2,048-unit world with 200 sight
// circles (radius 10 to 40, seeded, the same every run). eField::Update of
// every circle at cell size 3 against the floor: the same cells and
// samples with the circle test written inline. BoxFogged of 10,000 boxes
// against the same areas against the floor: a plain loop over the
// circles' centres and radii. "ratio" is ours over the floor, measured in
// the same iteration on the same data.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/box.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_fog_area.h"
#include "scene/scene/scene_fog_field.h"
#include "scene/scene/scene_state.h"

namespace {

using xScene::xFog::eAreaCircle;

// Each benchmark runs the engine's fog code and a handwritten floor over the same generated
// circles, adds up the time of both with Seconds and reports the quotient. The update benchmark
// refills both fields in every iteration before clearing the circles out of them. The box
// benchmark needs a current set of extenders and the ready stage, which it sets up first and
// undoes at the end, and it also requires both sides to count the same number of fogged boxes.
constexpr float kWorld = 2048;
constexpr float kCell = 3;
constexpr int kCircles = 200;
constexpr int kBoxes = 10000;

// The engine is local and its seed fixed, so both benchmarks get the same circles from separate
// calls.
std::vector<eAreaCircle> Circles()
{
    std::mt19937 random(68);
    std::uniform_real_distribution<float> at(0, kWorld), radius(10, 40);
    std::vector<eAreaCircle> circles;
    for (int i = 0; i < kCircles; ++i) {
        // Separate declarators fix the order of the draws: x, then y, then the radius below. As
        // arguments of one call their order would be up to the compiler.
        const float x = at(random), y = at(random);
        circles.emplace_back(Vec3(x, y, 0), radius(random));
    }
    return circles;
}

// The floor of Update: the field's own layout, every step written out.
struct eFloorField {
    // True means fogged. Prepare sets every cell and Update only ever clears.
    std::vector<bool> bits;
    int32_t columns = 0, rows = 0;
    float width = 0, height = 0;

    void Prepare()
    {
        // The count is rounded down and the cells are then stretched to fill the world: 2048 / 3
        // gives 682 columns, each about 3.003 wide.
        columns = int32_t(kWorld / kCell);
        rows = columns;
        width = kWorld / float(columns);
        height = kWorld / float(rows);
        bits.assign(size_t(columns) * size_t(rows), true);
    }
    // Walks the circle's bounding box, clipped to the world, from its upper corner downwards in
    // whole cells.
    void Update(float cx, float cy, float r)
    {
        const float minX = std::max(cx - r, 0.0f), minY = std::max(cy - r, 0.0f);
        const float maxX = std::min(cx + r, kWorld), maxY = std::min(cy + r, kWorld);
        if (maxX < minX || maxY < minY)
            return;
        // Rounded down, so a remainder narrower than a cell is not sampled: a span of 20 gives 6
        // steps. The last sample thus stays at least one cell above the minimum, which keeps the
        // indices below from going negative.
        const int32_t stepsX = int32_t((maxX - minX) / width), stepsY = int32_t((maxY - minY) / height);
        for (int32_t j = 0; j < stepsY; ++j) {
            const float y = maxY - float(j) * height;
            const int32_t row = int32_t(y / height - 0.5f);
            for (int32_t i = 0; i < stepsX; ++i) {
                const float x = maxX - float(i) * width;
                // Subtracting the half keeps the upper edge in range: x = 2048 gives 682 - 0.5,
                // column 681, the last one. An x of 110 gives 36.63 - 0.5, column 36.
                const int32_t column = int32_t(x / width - 0.5f);
                const size_t cell = size_t(row) * size_t(columns) + size_t(column);
                const float dx = cx - x, dy = cy - y;
                // The distance is taken from the sample point, not from the cell's centre, and a
                // point exactly on the circle stays fogged. Cells already open skip the
                // comparison.
                if (bits[cell] && dx * dx + dy * dy < r * r)
                    bits[cell] = false;
            }
        }
    }
};

// Runs the callable once and returns its wall time; the steady clock cannot be set back in
// between.
template <class F>
double Seconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FogFieldUpdate(benchmark::State& state)
{
    const std::vector<eAreaCircle> circles = Circles();
    xScene::xFog::eField field;
    eFloorField floor;
    double ours = 0, theirs = 0;
    int32_t cleared = 0;
    for (auto _ : state) {
        ours += Seconds([&] {
            // Preparing is timed on both sides. Without it the floor would find its cells already
            // cleared from the second iteration on and do less work.
            field.Prepare(Vec4(0, 0, kWorld, kWorld), kCell);
            for (const eAreaCircle& circle : circles)
                field.Update(circle);
        });
        theirs += Seconds([&] {
            floor.Prepare();
            for (const eAreaCircle& circle : circles)
                floor.Update(circle.Center().x, circle.Center().y, circle.Radius());
        });
        // Reads a cell of each field, so that the compiler cannot drop the floor's inlined work as
        // unused.
        cleared = !field.Fogged(0, 0) + !floor.bits[0];
        benchmark::DoNotOptimize(cleared);
    }
    state.counters["ratio"] = ours / theirs;
    // Seconds summed over all iterations become microseconds for one: 0.5 s over 1,000 iterations
    // is 500.
    state.counters["ours_us"] = benchmark::Counter(ours * 1e6 / double(state.iterations()));
    state.counters["floor_us"] = benchmark::Counter(theirs * 1e6 / double(state.iterations()));
}
BENCHMARK(BM_FogFieldUpdate)->Unit(benchmark::kMicrosecond);

void BM_FogBoxFogged(benchmark::State& state)
{
    std::vector<eAreaCircle> circles = Circles();
    xScene::eExtenders extenders;
    xScene::SetCurrent(&extenders, nullptr);
    const xScene::eSceneStage stage = xScene::state.Stage();
    xScene::state.Stage(xScene::SS_READY);
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    // The fog's list gets the addresses of the vector's elements, so circles must not grow or move
    // until the list is emptied.
    for (eAreaCircle& circle : circles)
        fog->Areas().push_back(&circle);
    struct eCircle {
        float x, y, z, r;
    };
    // Plain numbers side by side, copied before timing, so the floor's loop calls no accessors.
    std::vector<eCircle> plain;
    for (const eAreaCircle& circle : circles)
        plain.push_back({circle.Center().x, circle.Center().y, circle.Center().z, circle.Radius()});
    std::mt19937 random(2048);
    std::uniform_real_distribution<float> at(0, kWorld), side(1, 5);
    std::vector<xGeometry::eBox3> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        const Vec3 low(at(random), at(random), 0);
        // The boxes stand on z = 0 with sides of 1 to 5, and some may reach past the world's edge.
        boxes.push_back({low, Vec3(low.x + side(random), low.y + side(random), side(random))});
    }
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        int fogged = 0, floorFogged = 0;
        ours += Seconds([&] {
            for (const xGeometry::eBox3& box : boxes)
                fogged += fog->BoxFogged(box);
        });
        theirs += Seconds([&] {
            for (const xGeometry::eBox3& box : boxes) {
                const Vec3 c = box.Center();
                const float hx = box.max.x - c.x, hy = box.max.y - c.y, hz = box.max.z - c.z;
                // Half the diagonal, the radius of the sphere around the box: sides 2, 4 and 4
                // give 3.
                const float radius = std::sqrt(hx * hx + hy * hy + hz * hz);
                bool open = false;
                for (const eCircle& area : plain) {
                    const float dx = area.x - c.x, dy = area.y - c.y, dz = area.z - c.z, reach = area.r + radius;
                    // The spheres must overlap and the box's centre must lie inside the circle
                    // seen from above. With an area of radius 10 and a box of radius 3, a centre
                    // 12 away on the ground overlaps (144 < 169) but stays fogged (144 is not
                    // below 100).
                    if (dx * dx + dy * dy + dz * dz < reach * reach && dx * dx + dy * dy < area.r * area.r) {
                        open = true;
                        break;
                    }
                }
                floorFogged += !open;
            }
        });
        // A ratio only means something when both sides give the same answer. The totals are
        // compared, not the single boxes.
        if (fogged != floorFogged)
            state.SkipWithError("the floor answers otherwise");
        benchmark::DoNotOptimize(fogged);
    }
    state.counters["ratio"] = ours / theirs;
    state.counters["ours_us"] = benchmark::Counter(ours * 1e6 / double(state.iterations()));
    state.counters["floor_us"] = benchmark::Counter(theirs * 1e6 / double(state.iterations()));
    // The list points at the local circles, so it is emptied before they go out of scope.
    fog->Areas().clear();
    extenders.Delete();
    xScene::SetCurrent(nullptr, nullptr);
    xScene::state.Stage(stage);
}
BENCHMARK(BM_FogBoxFogged)->Unit(benchmark::kMicrosecond);

}  // namespace
