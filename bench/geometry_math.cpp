// Point transforms, 4x4 products and inverses, and quaternion slerp: ours
// beside glm in the same run. glm works in column vectors, so its operands
// are the transposes of ours; the work per call is the same.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "geometry/quaternion.h"

namespace {

// A rigid transform: rotations and a shift, with no scale or projection.
Matrix44 OurMatrix()
{
    Matrix44 m;
    m.SetRotateZ(0.3f).RotateX(0.7f).Translate(Vec3(1, 2, 3));
    return m;
}

// glm's translate and rotate multiply on the right, so the call made last acts on the point first:
// Z by 0.3, X by 0.7, then the shift, which is the order OurMatrix lists them in.
glm::mat4 GlmMatrix()
{
    glm::mat4 m(1.0f);
    m = glm::translate(m, glm::vec3(1, 2, 3));
    m = glm::rotate(m, 0.7f, glm::vec3(1, 0, 0));
    return glm::rotate(m, 0.3f, glm::vec3(0, 0, 1));
}

void PointXform34_Ours(benchmark::State& state)
{
    const Matrix34 m(Matrix33().SetRotateZ(0.3f), Vec3(1, 2, 3));
    Vec3 p(1, 2, 3);
    for (auto _ : state) {
        // The result is the next iteration's input, so the calls form a dependent chain and cannot
        // be hoisted out of the loop or overlapped.
        p.Xform(m);
        benchmark::DoNotOptimize(p);
    }
}

void PointXform34_Glm(benchmark::State& state)
{
    const glm::mat4 m = GlmMatrix();
    glm::vec4 p(1, 2, 3, 1);
    for (auto _ : state) {
        p = m * p;
        benchmark::DoNotOptimize(p);
    }
}

void PointXform44_Ours(benchmark::State& state)
{
    const Matrix44 m = OurMatrix();
    Vec3 p(1, 2, 3);
    for (auto _ : state) {
        p.Xform(m);
        benchmark::DoNotOptimize(p);
    }
}

void PointXform44_Glm(benchmark::State& state)
{
    const glm::mat4 m = GlmMatrix();
    glm::vec3 p(1, 2, 3);
    for (auto _ : state) {
        const glm::vec4 h = m * glm::vec4(p, 1);
        // The matrix is affine, so h.w is 1 and the divide leaves the point as it was; it is kept
        // for the cost of a full projective transform.
        p = glm::vec3(h) / h.w;
        benchmark::DoNotOptimize(p);
    }
}

void Multiply44_Ours(benchmark::State& state)
{
    const Matrix44 a = OurMatrix();
    Matrix44 r = a;
    for (auto _ : state) {
        // r is both operand and destination, so SetMultiply has to cope with aliasing.
        r.SetMultiply(r, a);
        benchmark::DoNotOptimize(r);
    }
}

void Multiply44_Glm(benchmark::State& state)
{
    const glm::mat4 a = GlmMatrix();
    glm::mat4 r = a;
    for (auto _ : state) {
        // The operands are swapped against ours because the transpose of r * a is a^T * r^T.
        r = a * r;
        benchmark::DoNotOptimize(r);
    }
}

void Invert44_Ours(benchmark::State& state)
{
    Matrix44 m = OurMatrix();
    for (auto _ : state) {
        // m flips between the matrix and its inverse, so the values stay bounded however many
        // iterations run.
        benchmark::DoNotOptimize(m.Invert());
        benchmark::DoNotOptimize(m);
    }
}

void Invert44_Glm(benchmark::State& state)
{
    glm::mat4 m = GlmMatrix();
    for (auto _ : state) {
        m = glm::inverse(m);
        benchmark::DoNotOptimize(m);
    }
}

void Slerp_Ours(benchmark::State& state)
{
    const Quaternion a = Quaternion::ID;
    // A turn of 1.2 radians from identity, far enough apart that slerp has no reason to fall back
    // to a near-parallel shortcut.
    const Quaternion b(1.2f, Vec3(1, 2, 3), 1);
    float t = 0;
    Quaternion r;
    for (auto _ : state) {
        r.Slerp(a, b, t);
        // Sweeps t from 0 in steps of 0.001 and restarts once it reaches 1, so the cost is
        // averaged over the whole range; rounding may carry the last value slightly past 1.
        t = t < 1 ? t + 0.001f : 0;
        benchmark::DoNotOptimize(r);
    }
}

void Slerp_Glm(benchmark::State& state)
{
    // glm's constructor takes w first, so this is the identity.
    const glm::quat a(1, 0, 0, 0);
    const glm::quat b = glm::angleAxis(1.2f, glm::normalize(glm::vec3(1, 2, 3)));
    float t = 0;
    glm::quat r;
    for (auto _ : state) {
        r = glm::slerp(a, b, t);
        t = t < 1 ? t + 0.001f : 0;
        benchmark::DoNotOptimize(r);
    }
}

}  // namespace

BENCHMARK(PointXform34_Ours);
BENCHMARK(PointXform34_Glm);
BENCHMARK(PointXform44_Ours);
BENCHMARK(PointXform44_Glm);
BENCHMARK(Multiply44_Ours);
BENCHMARK(Multiply44_Glm);
BENCHMARK(Invert44_Ours);
BENCHMARK(Invert44_Glm);
BENCHMARK(Slerp_Ours);
BENCHMARK(Slerp_Glm);
