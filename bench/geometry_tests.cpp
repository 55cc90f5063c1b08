// The pairwise tests through the dispatch tables beside the primitive they
// end in, and frustum culling of a crowd of spheres and boxes.
#include <benchmark/benchmark.h>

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

void FrustumCullSpheres(benchmark::State& state)
{
    const eView view;
    const eFrustum frustum(&view.projection, &view.inverse);
    const std::vector<eSphere3> spheres = Spheres();
    int visible = 0;
    for (auto _ : state) {
        visible = 0;
        for (const eSphere3& s : spheres)
            visible += Intersecting(frustum, s);
        benchmark::DoNotOptimize(visible);
    }
    state.counters["visible"] = visible;
    state.SetItemsProcessed(state.iterations() * kCrowd);
}

void FrustumCullBoxes(benchmark::State& state)
{
    const eView view;
    const eFrustum frustum(&view.projection, &view.inverse);
    std::vector<eBox3> boxes;
    for (const eSphere3& s : Spheres())
        boxes.push_back(eBox3{s.center - Vec3(s.radius, s.radius, s.radius), s.center + Vec3(s.radius, s.radius, s.radius)});
    int visible = 0;
    for (auto _ : state) {
        visible = 0;
        for (const eBox3& b : boxes)
            visible += Intersecting(frustum, b);
        benchmark::DoNotOptimize(visible);
    }
    state.counters["visible"] = visible;
    state.SetItemsProcessed(state.iterations() * kCrowd);
}

}  // namespace

BENCHMARK(BoxCircle_Direct);
BENCHMARK(BoxCircle_Dispatch);
BENCHMARK(BoxCircle_DispatchOneKnown);
BENCHMARK(FrustumCullSpheres);
BENCHMARK(FrustumCullBoxes);
