// GJK overlap of random placed convex pairs: our collision layer beside
// libccd's ccdGJKIntersect on the same pairs, with the same support mapping
// (the shape's local support, the direction turned into the shape's frame
// and the point placed back). Every pair's answers are compared once, with
// the shapes at unit size, at a hundredth and at a thousandth of it; the
// Ratio benchmark times both in one loop ("ratio" above 1: ours is slower).
#include <benchmark/benchmark.h>

#include <ccd/ccd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "geometry/matrix34.h"
#include "platform/convex_query.h"
#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/pairwise.h"
#include "traceable/sphere.h"

namespace {

using xPlatform::xConvex::eVector;

// A traceable shape placed by a rotation (rows X, Y, Z) and a position.
struct ePlaced {
    const xTraceable::eObject* shape;
    Matrix34 m;

    eVector WorldSupport(const eVector& d) const
    {
        const Vec3& x = m.AxisX();
        const Vec3& y = m.AxisY();
        const Vec3& z = m.AxisZ();
        // Into the frame: the components of d along the rows.
        const Vec3 local(float(x.x * d.x + x.y * d.y + x.z * d.z), float(y.x * d.x + y.y * d.y + y.z * d.z),
                         float(z.x * d.x + z.y * d.y + z.z * d.z));
        const Vec3 s = shape->Support(local);
        const Vec3& p = m.Position();
        return {double(s.x) * x.x + double(s.y) * y.x + double(s.z) * z.x + p.x,
                double(s.x) * x.y + double(s.y) * y.y + double(s.z) * z.y + p.y,
                double(s.x) * x.z + double(s.y) * y.z + double(s.z) * z.z + p.z};
    }
};

// Ours: the same mapping as a shape of the collision layer.
struct eOurs : DT_Convex {
    explicit eOurs(const ePlaced& placed) : placed(&placed) {}
    eVector Support(const eVector& v) const override { return placed->WorldSupport(v); }
    eVector Centre() const override
    {
        const Vec3& p = placed->m.Position();
        return {p.x, p.y, p.z};
    }
    const ePlaced* placed;
};

void PeerSupport(const void* object, const ccd_vec3_t* dir, ccd_vec3_t* out)
{
    const eVector s = static_cast<const ePlaced*>(object)->WorldSupport({dir->v[0], dir->v[1], dir->v[2]});
    out->v[0] = s.x;
    out->v[1] = s.y;
    out->v[2] = s.z;
}

struct ePairs {
    std::vector<std::unique_ptr<xTraceable::eObject>> shapes;
    std::vector<ePlaced> a, b;
    std::vector<eOurs> oursA, oursB;
    ccd_t ccd;

    // Shapes from half to twice the given size, placed within 1.6 sizes of
    // the origin.
    explicit ePairs(float scale)
    {
        std::mt19937 random(23);
        std::uniform_real_distribution<float> size(0.5f * scale, 2.0f * scale), spread(-1.6f * scale, 1.6f * scale),
            unit(-1, 1), angle(0, 6.2831853f);
        for (int i = 0; i < 48; ++i) {
            switch (i % 3) {
            case 0: shapes.emplace_back(new xTraceable::eBox(Vec3(size(random), size(random), size(random)))); break;
            case 1: shapes.emplace_back(new xTraceable::eSphere(size(random) * 0.6f)); break;
            default: shapes.emplace_back(new xTraceable::eCylinder(size(random) * 0.5f, size(random))); break;
            }
        }
        const auto place = [&](const xTraceable::eObject* shape) {
            Vec3 axis(unit(random), unit(random), unit(random));
            axis.Unify();
            ePlaced placed{shape, Matrix34()};
            placed.m.SetAxisAngle(axis, angle(random));
            placed.m.Position() = Vec3(spread(random), spread(random), spread(random));
            return placed;
        };
        for (int i = 0; i < 4096; ++i) {
            a.push_back(place(shapes[random() % shapes.size()].get()));
            b.push_back(place(shapes[random() % shapes.size()].get()));
        }
        for (size_t i = 0; i < a.size(); ++i) {
            oursA.emplace_back(a[i]);
            oursB.emplace_back(b[i]);
        }
        CCD_INIT(&ccd);
        ccd.support1 = PeerSupport;
        ccd.support2 = PeerSupport;
        ccd.max_iterations = 100;
    }

    // Answers may differ only for pairs that (nearly) touch: the gap of each
    // such pair is measured and the largest reported, in units of the size.
    void Compare(float scale) const
    {
        xPlatform::xConvex::tolerances = {0.0001, 1.02, 1e-5};
        int overlaps = 0, peerDiffers = 0, fullDiffers = 0;
        double widest = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            const bool ours = xPlatform::xConvex::Intersect(oursA[i], oursB[i]);
            const bool peer = ccdGJKIntersect(&a[i], &b[i], &ccd) != 0;
            const bool full = xTraceable::Intersecting(a[i].shape, b[i].shape, a[i].m, b[i].m);
            overlaps += ours;
            peerDiffers += ours != peer;
            fullDiffers += ours != full;
            if (ours != peer || ours != full) {
                eVector pa, pb;
                widest = std::max(widest, std::sqrt(xPlatform::xConvex::ClosestPoints(oursA[i], oursB[i], pa, pb)));
            }
        }
        std::fprintf(stderr,
                     "traceable_bench: size %g: %zu pairs, %d overlap; answers differ from libccd's for %d, from the "
                     "traceable test for %d, all with gaps up to %g sizes\n",
                     double(scale), a.size(), overlaps, peerDiffers, fullDiffers, widest / double(scale));
    }

    int Ours() const
    {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += xPlatform::xConvex::Intersect(oursA[i], oursB[i]);
        return n;
    }
    int Peer() const
    {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += ccdGJKIntersect(&a[i], &b[i], &ccd) != 0;
        return n;
    }
    int Traceable() const
    {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += xTraceable::Intersecting(a[i].shape, b[i].shape, a[i].m, b[i].m);
        return n;
    }
};

// The pairs at unit size, which the benchmarks time, once the answers were
// compared at unit size and at a hundredth and a thousandth of it.
const ePairs& Pairs()
{
    static const bool compared = [] {
        for (const float scale : {1.0f, 0.01f, 0.001f})
            ePairs(scale).Compare(scale);
        return true;
    }();
    static const ePairs pairs(1);
    (void)compared;
    return pairs;
}

void BM_Gjk_Ours(benchmark::State& state)
{
    const ePairs& pairs = Pairs();
    for (auto _ : state)
        benchmark::DoNotOptimize(pairs.Ours());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pairs.a.size()));
}
BENCHMARK(BM_Gjk_Ours)->Unit(benchmark::kMicrosecond);

void BM_Gjk_Libccd(benchmark::State& state)
{
    const ePairs& pairs = Pairs();
    for (auto _ : state)
        benchmark::DoNotOptimize(pairs.Peer());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pairs.a.size()));
}
BENCHMARK(BM_Gjk_Libccd)->Unit(benchmark::kMicrosecond);

// The whole pairwise test of traceable shapes, matrices converted per call.
void BM_Gjk_TraceableIntersecting(benchmark::State& state)
{
    const ePairs& pairs = Pairs();
    for (auto _ : state)
        benchmark::DoNotOptimize(pairs.Traceable());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pairs.a.size()));
}
BENCHMARK(BM_Gjk_TraceableIntersecting)->Unit(benchmark::kMicrosecond);

void BM_Gjk_Ratio(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const ePairs& pairs = Pairs();
    clock::duration ourTime{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(pairs.Ours());
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(pairs.Peer());
        peerTime += clock::now() - t1;
        ourTime += t1 - t0;
    }
    const double pairsRun = double(state.iterations()) * double(pairs.a.size());
    state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(ourTime).count() / pairsRun;
    state.counters["libccd_ns"] = std::chrono::duration<double, std::nano>(peerTime).count() / pairsRun;
    state.counters["ratio"] = std::chrono::duration<double>(ourTime).count() / std::chrono::duration<double>(peerTime).count();
}
BENCHMARK(BM_Gjk_Ratio)->Unit(benchmark::kMicrosecond);

}  // namespace
