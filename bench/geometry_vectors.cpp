// Vector arithmetic through the Vec2/Vec3/Vec4 operations beside the same
// arithmetic written out on plain floats, over the same arrays in one run:
// the ratio is what a call through the vector types costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "geometry/vec4.h"

namespace {

// Times the same vector work twice over the same generated arrays, once through the operators and
// methods of the vector types and once on their float members. Points makes the Vec3 inputs and
// Flat derives the Vec2 ones from them, so equal seeds give both halves of a pair equal inputs.
// Each benchmark builds its arrays before the timed loop, works through COUNT elements per
// iteration and hands the result to DoNotOptimize so that the work is kept. Both halves of a pair
// must go on computing the same formula, or their times can no longer be compared.
constexpr std::size_t COUNT = 1024;

// The values depend only on seed and index, so each run and each half of a pair sees the same
// data. Element 0 with seed 0 is (0, 3, -2); x stays within 5 of zero, y within 3, and z climbs
// slowly by 0.0037 per element.
std::vector<Vec3> Points(float seed)
{
    std::vector<Vec3> points(COUNT);
    for (std::size_t i = 0; i < COUNT; ++i) {
        const float t = seed + static_cast<float>(i) * 0.37f;
        points[i] = Vec3(std::sin(t) * 5, std::cos(t * 1.3f) * 3, t * 0.01f - 2);
    }
    return points;
}

std::vector<Vec2> Flat(float seed)
{
    std::vector<Vec2> points(COUNT);
    const std::vector<Vec3> source = Points(seed);
    for (std::size_t i = 0; i < COUNT; ++i)
        points[i] = source[i].V2();
    return points;
}

void Vec3Arithmetic_Ours(benchmark::State& state)
{
    // Seeds 0, 1 and 2 shift t, so the three operands differ at the same index.
    const std::vector<Vec3> a = Points(0), b = Points(1), c = Points(2);
    std::vector<Vec3> out(COUNT);
    for (auto _ : state) {
        for (std::size_t i = 0; i < COUNT; ++i) {
            Vec3 r = a[i] + b[i];
            r -= c[i];
            r *= 0.5f;
            // Adds a quarter of b[i] to r, the step the inline twin writes as b * 0.25f. For z at
            // index 0 the whole chain is (-2 - 1.99 + 1.98) * 0.5 - 1.99 * 0.25 = -1.5025, stored
            // negated as 1.5025.
            r.DisplaceU(b[i], 0.25f);
            out[i] = -r;
        }
        // The pointer escapes here and ClobberMemory then makes the compiler assume that the
        // memory is read, so the stores into out cannot be dropped as dead.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void Vec3Arithmetic_Inline(benchmark::State& state)
{
    const std::vector<Vec3> a = Points(0), b = Points(1), c = Points(2);
    std::vector<Vec3> out(COUNT);
    for (auto _ : state) {
        for (std::size_t i = 0; i < COUNT; ++i) {
            // Keeps the order of operations of the chained version: add, subtract, halve, then
            // displace. Regrouping the terms could change both the rounding and the cost.
            const float x = ((a[i].x + b[i].x) - c[i].x) * 0.5f + b[i].x * 0.25f;
            const float y = ((a[i].y + b[i].y) - c[i].y) * 0.5f + b[i].y * 0.25f;
            const float z = ((a[i].z + b[i].z) - c[i].z) * 0.5f + b[i].z * 0.25f;
            out[i].x = -x;
            out[i].y = -y;
            out[i].z = -z;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void Vec3Cross_Ours(benchmark::State& state)
{
    const std::vector<Vec3> a = Points(0), b = Points(1);
    std::vector<Vec3> out(COUNT);
    for (auto _ : state) {
        for (std::size_t i = 0; i < COUNT; ++i)
            out[i].SetCross(a[i], b[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void Vec3Cross_Inline(benchmark::State& state)
{
    const std::vector<Vec3> a = Points(0), b = Points(1);
    std::vector<Vec3> out(COUNT);
    for (auto _ : state) {
        for (std::size_t i = 0; i < COUNT; ++i) {
            // Each component uses the two other axes, so a and b must not share storage with out;
            // here they are separate vectors.
            out[i].x = a[i].y * b[i].z - a[i].z * b[i].y;
            out[i].y = a[i].z * b[i].x - a[i].x * b[i].z;
            out[i].z = a[i].x * b[i].y - a[i].y * b[i].x;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void Vec3Length_Ours(benchmark::State& state)
{
    const std::vector<Vec3> a = Points(0);
    for (auto _ : state) {
        // The sum starts again at zero in each iteration and is the only output, so it alone has
        // to be kept alive. Both length benchmarks pay for the same chain of float additions.
        float sum = 0;
        for (std::size_t i = 0; i < COUNT; ++i)
            sum += a[i].Norm();
        benchmark::DoNotOptimize(sum);
    }
}

void Vec3Length_Inline(benchmark::State& state)
{
    const std::vector<Vec3> a = Points(0);
    for (auto _ : state) {
        float sum = 0;
        for (std::size_t i = 0; i < COUNT; ++i)
            sum += std::sqrt(a[i].x * a[i].x + a[i].y * a[i].y + a[i].z * a[i].z);
        benchmark::DoNotOptimize(sum);
    }
}

void Vec3Xform34_Ours(benchmark::State& state)
{
    Matrix33 rotation;
    // The matrix is built once outside the loop, so only the transform of the points is timed.
    const Matrix34 m(rotation.SetRotateZ(0.3f), Vec3(1, 2, 3));
    const std::vector<Vec3> a = Points(0);
    std::vector<Vec3> out(COUNT);
    for (auto _ : state) {
        for (std::size_t i = 0; i < COUNT; ++i)
            out[i].SetXform(m, a[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void Vec3Xform34_Inline(benchmark::State& state)
{
    Matrix33 rotation;
    const Matrix34 m(rotation.SetRotateZ(0.3f), Vec3(1, 2, 3));
    const float* e = m.e;
    const std::vector<Vec3> a = Points(0);
    std::vector<Vec3> out(COUNT);
    for (auto _ : state) {
        for (std::size_t i = 0; i < COUNT; ++i) {
            const Vec3& v = a[i];
            // The elements e[0] to e[2] weigh v.x, e[3] to e[5] weigh v.y and e[6] to e[8] weigh
            // v.z, while e[9] to e[11] are added unscaled. A zero vector therefore comes out as
            // (e[9], e[10], e[11]).
            out[i].x = v.x * e[0] + v.y * e[3] + v.z * e[6] + e[9];
            out[i].y = v.x * e[1] + v.y * e[4] + v.z * e[7] + e[10];
            out[i].z = v.x * e[2] + v.y * e[5] + v.z * e[8] + e[11];
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void Vec2Arithmetic_Ours(benchmark::State& state)
{
    const std::vector<Vec2> a = Flat(0), b = Flat(1);
    std::vector<Vec2> out(COUNT);
    for (auto _ : state) {
        for (std::size_t i = 0; i < COUNT; ++i) {
            Vec2 r = a[i] - b[i];
            r *= 0.5f;
            // Left() stands for the pair (-y, x), as the inline twin spells it out.
            r.DisplaceU(a[i].Left(), 0.25f);
            out[i] = r + b[i];
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void Vec2Arithmetic_Inline(benchmark::State& state)
{
    const std::vector<Vec2> a = Flat(0), b = Flat(1);
    std::vector<Vec2> out(COUNT);
    for (auto _ : state) {
        for (std::size_t i = 0; i < COUNT; ++i) {
            // With a = (2, 4) and b = (6, 0), x is -4 * 0.5 - 4 * 0.25 + 6 = 3 and y is 4 * 0.5 +
            // 2 * 0.25 + 0 = 2.5.
            out[i].x = (a[i].x - b[i].x) * 0.5f + -a[i].y * 0.25f + b[i].x;
            out[i].y = (a[i].y - b[i].y) * 0.5f + a[i].x * 0.25f + b[i].y;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void Vec4Compare_Ours(benchmark::State& state)
{
    const std::vector<Vec3> a = Points(0), b = Points(0.5f);
    std::vector<Vec4> rows(COUNT), others(COUNT);
    for (std::size_t i = 0; i < COUNT; ++i) {
        rows[i] = Vec4(a[i], 1);
        // Indexes divisible by 3 take the shifted point and the others repeat a[i], so 682 of the
        // 1024 pairs hold identical values and 342 differ. The mix keeps the outcome from being
        // the same for the whole array.
        others[i] = Vec4(i % 3 ? a[i] : b[i], 1);
    }
    for (auto _ : state) {
        int same = 0;
        for (std::size_t i = 0; i < COUNT; ++i)
            same += rows[i] == others[i];
        benchmark::DoNotOptimize(same);
    }
}

void Vec4Compare_Inline(benchmark::State& state)
{
    const std::vector<Vec3> a = Points(0), b = Points(0.5f);
    std::vector<Vec4> rows(COUNT), others(COUNT);
    for (std::size_t i = 0; i < COUNT; ++i) {
        rows[i] = Vec4(a[i], 1);
        others[i] = Vec4(i % 3 ? a[i] : b[i], 1);
    }
    for (auto _ : state) {
        int same = 0;
        for (std::size_t i = 0; i < COUNT; ++i) {
            const Vec4 &p = rows[i], &q = others[i];
            // The && chain stops at the first unequal component, and the bool result adds 0 or 1
            // to the count.
            same += p.x == q.x && p.y == q.y && p.z == q.z && p.w == q.w;
        }
        benchmark::DoNotOptimize(same);
    }
}

}  // namespace

// The two halves of a pair are registered next to each other, so their times appear on
// neighbouring lines of the report.
BENCHMARK(Vec3Arithmetic_Ours);
BENCHMARK(Vec3Arithmetic_Inline);
BENCHMARK(Vec3Cross_Ours);
BENCHMARK(Vec3Cross_Inline);
BENCHMARK(Vec3Length_Ours);
BENCHMARK(Vec3Length_Inline);
BENCHMARK(Vec3Xform34_Ours);
BENCHMARK(Vec3Xform34_Inline);
BENCHMARK(Vec2Arithmetic_Ours);
BENCHMARK(Vec2Arithmetic_Inline);
BENCHMARK(Vec4Compare_Ours);
BENCHMARK(Vec4Compare_Inline);
