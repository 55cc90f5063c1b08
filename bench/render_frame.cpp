// One frame's render work. The camera: Update of a camera of its own (not
// one of the global ones, so no event goes out) as its yaw turns, beside a
// hand-written floor that builds the same look-at view, fitted depth range,
// projection, combined matrix, its 4 x 4 inverse and six normalised planes.
// Target: Update at most 1.5 times the floor's time.
//
// The primitives: 10,000 a frame taken from the pool, queued into the
// opaque and alpha layers of a context and sorted there, then cleared,
// beside a floor that copies the same records into a std::vector and
// sorts pointers to them with std::stable_sort. Target: at most 1.5 times
// the floor's time, and no allocation in a frame after the first. Their
// execution on the recording device beside the same device calls made
// directly: at most 1 us a primitive and 2 times that floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "heap_counting.h"
#include "opaque_alpha_context.h"
#include "platform/render_recorder.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/device/vertex_declaration.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/mesh.h"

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

// --- The primitives of a frame. ---

constexpr int kPrimitives = 10000;

// The frame's records: every third one transparent, four materials, depths
// spread without order.
struct eFrameSource {
    eFrameSource()
    {
        for (int m = 0; m < 4; ++m) {
            materials[m] = xRender::xMaterial::Create("simple");
            materials[m]->Filtering(m % 2 == 0);
        }
        records.resize(kPrimitives);
        for (int i = 0; i < kPrimitives; ++i) {
            xRender::ePrimitive& p = records[size_t(i)];
            p.layer = i % 3 == 0 ? xRender::L_ALPHA : xRender::L_OPAQUE;
            p.Material(materials[i % 4], false);
            p.depth = float((i * 7919) % 1000);
            p.params = uint32_t(i % 5);
        }
    }
    ~eFrameSource()
    {
        records.clear();
        for (xRender::xMaterial::eMaterial*& m : materials)
            ReleaseReference(m);
    }

    xRender::xMaterial::eMaterial* materials[4] = {};
    std::vector<xRender::ePrimitive> records;
};

// The opaque layers' grouping, then nearest first.
bool OpaqueBefore(const xRender::ePrimitive* a, const xRender::ePrimitive* b)
{
    const auto key = [](const xRender::ePrimitive* p) {
        const xRender::xMaterial::eMaterial* m = p->GetMaterial();
        return std::tuple(m->Flags(), p->params, reinterpret_cast<uintptr_t>(m->Surface(0)), p->depth);
    };
    return key(a) < key(b);
}

void BM_PrimitivesQueuedAndSorted(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const xRender::eHeadlessDevice headless;
    eFrameSource source;
    xBench::eOpaqueAlphaContext layers;
    xRender::eContext& context = layers.context;
    xRender::eLayer* opaque = layers.opaque;
    xRender::eLayer* alpha = layers.alpha;
    const auto frame = [&] {
        for (const xRender::ePrimitive& record : source.records)
            (new xRender::ePrimitive(record))->Insert();
        opaque->SortFrontBack(true);
        alpha->SortBackFront();
        benchmark::DoNotOptimize(alpha->Primitives().front());
        context.Clear();
    };
    // The floor's storage, kept between frames as the pool's is.
    std::vector<xRender::ePrimitive> copies;
    std::vector<const xRender::ePrimitive*> opaqueFloor, alphaFloor;
    copies.reserve(kPrimitives);
    opaqueFloor.reserve(kPrimitives);
    alphaFloor.reserve(kPrimitives);
    // The first frame grows the pool and the queues.
    frame();
    uint64_t allocations = 0;
    clock::duration ours{}, floorTime{};
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock::now();
        frame();
        const auto t1 = clock::now();
        allocations += xBench::Allocations() - before;
        for (const xRender::ePrimitive& record : source.records)
            copies.push_back(record);
        for (const xRender::ePrimitive& p : copies)
            (p.layer == xRender::L_ALPHA ? alphaFloor : opaqueFloor).push_back(&p);
        std::stable_sort(opaqueFloor.begin(), opaqueFloor.end(), &OpaqueBefore);
        std::stable_sort(alphaFloor.begin(), alphaFloor.end(),
                         [](const xRender::ePrimitive* a, const xRender::ePrimitive* b) { return a->depth > b->depth; });
        benchmark::DoNotOptimize(alphaFloor.front());
        copies.clear();
        opaqueFloor.clear();
        alphaFloor.clear();
        floorTime += clock::now() - t1;
        ours += t1 - t0;
    }
    const double frames = double(state.iterations());
    state.counters["ns_per_primitive"] = std::chrono::duration<double, std::nano>(ours).count() / (frames * kPrimitives);
    state.counters["floor_ns_per_primitive"] =
        std::chrono::duration<double, std::nano>(floorTime).count() / (frames * kPrimitives);
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floorTime).count();
    state.counters["allocs_per_frame"] = double(allocations) / frames;
}
BENCHMARK(BM_PrimitivesQueuedAndSorted);

// The device calls of a recorded frame made again on the recorder, each
// with the arguments it was recorded with: the state set and the draw of
// every primitive, nothing decided. The floor of a frame's execution.
struct eReplay {
    explicit eReplay(const xPlatform::eDeviceRecord& record) : record(record) {}

    void Run(xPlatform::eRecordingDevice& device) const
    {
        for (const auto& c : record.vertexConstants)
            device.SetVertexShaderConstantF(c.firstRegister, c.values.data(), uint32_t(c.values.size() / 4));
        for (const auto& c : record.pixelConstants)
            device.SetPixelShaderConstantF(c.firstRegister, c.values.data(), uint32_t(c.values.size() / 4));
        for (const auto& r : record.renderStates)
            device.SetRenderState(r.state, r.value);
        for (const auto& t : record.textures)
            device.SetTexture(t.stage, t.texture);
        for (const auto& p : record.primitives) {
            device.SetFVF(p.vertexFormat);
            device.SetStreamSource(0, p.vertices, 0, p.stride);
            device.SetIndices(p.indices);
            device.SetVertexShader(p.vertexShader);
            device.SetPixelShader(p.pixelShader);
            device.DrawIndexedPrimitive(p.type, p.baseVertex, p.minIndex, p.vertexCount, p.startIndex,
                                        p.primitiveCount);
        }
    }

    const xPlatform::eDeviceRecord record;
};

// The same frame drawn on the recording device: a mesh with a simple
// material, the runs, passes and draws of each primitive, beside the
// replay of the calls it made. Targets: at most 1 us a primitive, at most
// 2 times the replay's time, and nothing allocated by the render library
// for a primitive (the recorder's own records allocate in either loop, so
// the allocations of the replay are taken off ours).
void BM_PrimitivesExecuted(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    xRender::eHeadlessDevice headless;
    eFrameSource source;
    auto* mesh = new xRender::xMesh::eMesh(false, false);
    mesh->Create(xRender::VF_POSITION | (1u << 4), 4, 6);
    for (xRender::ePrimitive& record : source.records) {
        record.Mesh(mesh);
        record.vertexFormat = mesh->VertexFormat();
        record.faceCount = 2;
    }
    xRender::eContext context;
    context.Add(xRender::L_OPAQUE, xRender::OP_NONE);
    context.Add(xRender::L_ALPHA, xRender::OP_NONE);
    xRender::eContext::Push(&context);
    const auto frame = [&] {
        for (const xRender::ePrimitive& record : source.records)
            (new xRender::ePrimitive(record))->Insert();
        const auto t0 = clock::now();
        const uint64_t before = xBench::Allocations();
        context.Render();
        const uint64_t allocations = xBench::Allocations() - before;
        const auto time = clock::now() - t0;
        context.Clear();
        return std::pair(time, allocations);
    };
    // The first frame builds what the materials keep; the second one's
    // calls are the replay's.
    frame();
    headless.Device().ClearRecord();
    frame();
    const eReplay replay(headless.Device().Record());
    headless.Device().ClearRecord();
    clock::duration drawing{}, floorTime{};
    uint64_t ours = 0, floors = 0;
    for (auto _ : state) {
        const auto [time, allocations] = frame();
        drawing += time;
        ours += allocations;
        headless.Device().ClearRecord();
        const uint64_t before = xBench::Allocations();
        const auto t1 = clock::now();
        replay.Run(headless.Device());
        floorTime += clock::now() - t1;
        floors += xBench::Allocations() - before;
        headless.Device().ClearRecord();
    }
    xRender::eContext::Pop();
    source.records.clear();
    ReleaseReference(mesh);
    const double primitives = double(state.iterations()) * kPrimitives;
    state.counters["ns_per_primitive"] = std::chrono::duration<double, std::nano>(drawing).count() / primitives;
    state.counters["floor_ns_per_primitive"] = std::chrono::duration<double, std::nano>(floorTime).count() / primitives;
    state.counters["ratio"] =
        std::chrono::duration<double>(drawing).count() / std::chrono::duration<double>(floorTime).count();
    state.counters["allocs_per_primitive"] = (double(ours) - double(floors)) / primitives;
    state.counters["draws_per_frame"] = double(replay.record.primitives.size());
}
BENCHMARK(BM_PrimitivesExecuted);

}  // namespace
