// One frame's render work. The camera: Update of a camera of its own (not
// one of the global ones, so no event goes out) as its yaw turns, beside a
// hand-written floor that builds the same look-at view, fitted depth range,
// projection, combined matrix, its 4 x 4 inverse and six normalised planes.
// Target: Update at most 1.5 times the floor's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "render/context/camera.h"

namespace {

constexpr int kUpdates = 1000;
constexpr float kFov = 1.134464f;
constexpr float kViewAngle = 0.6108652f;
constexpr float kDistance = 300;

float Yaw(int i) { return 0.001f * static_cast<float>(i); }

// --- The floor: the camera's sums written out by hand. ---

struct eFloorCamera {
    float view[16], projection[16], combined[16], inverse[16];
    float planes[6][4];
};

void Multiply(const float* a, const float* b, float* out)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r * 4 + c] = a[r * 4] * b[c] + a[r * 4 + 1] * b[4 + c] + a[r * 4 + 2] * b[8 + c] + a[r * 4 + 3] * b[12 + c];
}

// The adjugate over the determinant.
void Invert(const float* m, float* out)
{
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    const float k = 1 / det;
    for (int i = 0; i < 16; ++i)
        out[i] = inv[i] * k;
}

void Normalise(float* v)
{
    const float k = 1 / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    v[0] *= k, v[1] *= k, v[2] *= k;
}

void FloorUpdate(eFloorCamera& c, float yaw)
{
    const float sv = std::sin(kViewAngle), cv = std::cos(kViewAngle);
    const float eye[3] = {std::sin(yaw) * cv * kDistance, std::cos(yaw) * cv * kDistance, sv * kDistance};
    float d[3] = {-eye[0], -eye[1], -eye[2]};
    Normalise(d);
    float r[3] = {-d[1], d[0], 0};  // up × d
    Normalise(r);
    float u[3] = {d[1] * r[2] - d[2] * r[1], d[2] * r[0] - d[0] * r[2], d[0] * r[1] - d[1] * r[0]};
    Normalise(u);
    const float* axes[3] = {r, u, d};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            c.view[row * 4 + col] = axes[col][row];
        c.view[row * 4 + 3] = 0;
    }
    for (int col = 0; col < 3; ++col)
        c.view[12 + col] = -(axes[col][0] * eye[0] + axes[col][1] * eye[1] + axes[col][2] * eye[2]);
    c.view[15] = 1;
    // The depth range fitted to heights 0 to 25.6.
    const float h = kFov / 2, a = 1.5707964f - kViewAngle;
    float near = std::cos(h) * (eye[2] - 25.6f) / std::cos(a - h);
    float far = std::cos(h) * eye[2] / std::cos(a + h);
    near = std::max(near, 5.f);
    far = far > near ? std::min(far, kDistance + 5000) : kDistance + 5000;
    const float s = 1 / std::tan(h);
    std::fill(c.projection, c.projection + 16, 0.f);
    c.projection[0] = s;
    c.projection[5] = s;
    c.projection[10] = far / (far - near);
    c.projection[11] = 1;
    c.projection[14] = -near * far / (far - near);
    Multiply(c.view, c.projection, c.combined);
    Invert(c.combined, c.inverse);
    // Planes of row-vector clip space: near z, far w − z, then w ± x, w ± y.
    const float* m = c.combined;
    for (int i = 0; i < 4; ++i) {
        const float x = m[i * 4], y = m[i * 4 + 1], z = m[i * 4 + 2], w = m[i * 4 + 3];
        const float p[6] = {-z, z - w, -w - x, x - w, y - w, -w - y};
        for (int k = 0; k < 6; ++k)
            c.planes[k][i == 3 ? 3 : i] = p[k];
    }
    for (auto& plane : c.planes) {
        const float k = 1 / std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        for (float& v : plane)
            v *= k;
    }
}

void BM_CameraUpdate(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    xRender::eCamera camera;
    camera.DisableUpdate(true);
    camera.FOV(kFov);
    camera.ViewPortSize(Vec2(1024, 1024));
    camera.ViewAngle(kViewAngle);
    camera.Distance(kDistance);
    camera.DisableUpdate(false);
    eFloorCamera floor;
    clock::duration ours{}, floorTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        for (int i = 0; i < kUpdates; ++i)
            camera.YawAngle(Yaw(i));
        benchmark::DoNotOptimize(camera.Frustum().planes[0].offset);
        const auto t1 = clock::now();
        for (int i = 0; i < kUpdates; ++i) {
            FloorUpdate(floor, Yaw(i));
            benchmark::DoNotOptimize(floor.planes[0][3]);
        }
        benchmark::ClobberMemory();
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    const double updates = double(state.iterations()) * kUpdates;
    state.counters["ns_per_update"] = std::chrono::duration<double, std::nano>(ours).count() / updates;
    state.counters["floor_ns_per_update"] = std::chrono::duration<double, std::nano>(floorTime).count() / updates;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
}
BENCHMARK(BM_CameraUpdate);

}  // namespace
