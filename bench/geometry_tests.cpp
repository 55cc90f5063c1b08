// The pairwise tests through the dispatch tables beside the primitive they
// end in, and frustum culling of a crowd of spheres and boxes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "base/global_module.h"
#include "geometry/dispatch.h"
#include "geometry/frustum.h"
#include "geometry/primitives.h"

namespace {

using namespace xGeometry;

// The tables exist only once "app.start" was created, as in the program.
void AppStart()
{
    static const bool started = (GlobalCreate("app.start"), true);
    benchmark::DoNotOptimize(started);
}

const eBox2 kBox{Vec2(0, 0), Vec2(2, 2)};
const eCircle2 kCircle{Vec2(2.5f, 1), 1};

void BoxCircle_Direct(benchmark::State& state)
{
    eBox2 box = kBox;
    eCircle2 circle = kCircle;
    for (auto _ : state) {
        benchmark::DoNotOptimize(box);
        benchmark::DoNotOptimize(circle);
        benchmark::DoNotOptimize(Intersecting(box, circle));
    }
}

void BoxCircle_Dispatch(benchmark::State& state)
{
    AppStart();
    std::unique_ptr<eBoundingObject> box(eBoundingObject::Create("box2"));
    std::unique_ptr<eBoundingObject> circle(eBoundingObject::Create("circle2"));
    static_cast<eBox2&>(*static_cast<eBoundingTemplate<eBox2>*>(box.get())) = kBox;
    static_cast<eCircle2&>(*static_cast<eBoundingTemplate<eCircle2>*>(circle.get())) = kCircle;
    for (auto _ : state)
        benchmark::DoNotOptimize(Intersecting(*box, *circle));
}

// A bounding object against a plain shape: one table look-up, one argument
// known at compile time.
void BoxCircle_DispatchOneKnown(benchmark::State& state)
{
    AppStart();
    std::unique_ptr<eBoundingObject> box(eBoundingObject::Create("box2"));
    static_cast<eBox2&>(*static_cast<eBoundingTemplate<eBox2>*>(box.get())) = kBox;
    eCircle2 circle = kCircle;
    for (auto _ : state) {
        benchmark::DoNotOptimize(circle);
        benchmark::DoNotOptimize(Intersecting(*box, circle));
    }
}

// A left-handed 90-degree perspective from the origin along +Z, near 1,
// far 100.
struct eView {
    eView()
    {
        Matrix44 m{};
        m.e[0] = m.e[5] = 1;
        m.e[10] = 100.f / 99;
        m.e[11] = 1;
        m.e[14] = -100.f / 99;
        projection = m;
        inverse.SetInvert(projection);
    }
    Matrix44 projection;
    Matrix44 inverse;
};

constexpr int kCrowd = 100000;

// Spread around the view so that about a third lies inside.
std::vector<eSphere3> Spheres()
{
    std::mt19937 random(1);
    std::uniform_real_distribution<float> xy(-100, 100), z(-20, 120), r(0.5f, 5);
    std::vector<eSphere3> spheres(kCrowd);
    for (eSphere3& s : spheres)
        s = eSphere3{Vec3(xy(random), xy(random), z(random)), r(random)};
    return spheres;
}

// Counts the shapes that meet the view's frustum, the whole crowd per
// iteration.
template <class Shape>
void Cull(benchmark::State& state, const std::vector<Shape>& crowd)
{
    const eView view;
    const eFrustum frustum(&view.projection, &view.inverse);
    int visible = 0;
    for (auto _ : state) {
        visible = 0;
        for (const Shape& s : crowd)
            visible += Intersecting(frustum, s);
        benchmark::DoNotOptimize(visible);
    }
    state.counters["visible"] = visible;
    state.SetItemsProcessed(state.iterations() * int64_t(crowd.size()));
}

void FrustumCullSpheres(benchmark::State& state) { Cull(state, Spheres()); }

void FrustumCullBoxes(benchmark::State& state)
{
    std::vector<eBox3> boxes;
    for (const eSphere3& s : Spheres()) {
        const Vec3 half(s.radius, s.radius, s.radius);
        boxes.push_back(eBox3{s.center - half, s.center + half});
    }
    Cull(state, boxes);
}

}  // namespace

BENCHMARK(BoxCircle_Direct);
BENCHMARK(BoxCircle_Dispatch);
BENCHMARK(BoxCircle_DispatchOneKnown);
BENCHMARK(FrustumCullSpheres);
BENCHMARK(FrustumCullBoxes);
