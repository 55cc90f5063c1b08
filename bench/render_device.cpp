// The device wrapper's state cache on a recorded frame: 1,000 draws of a
// scene's usual churn, as the layers send them (sorted by material, then
// texture; each primitive sets its material's states, shaders, texture,
// world matrix, colour, layout and buffers, draws, and resets shaders,
// buffers and layout), replayed with the cache on and off onto a device
// that only counts the calls it gets, beside a floor whose calls, made
// through the same kind of call, write the same values into an array.
// Targets: with the cache on, device calls per draw at most 30% of off;
// nanoseconds per draw at most twice the floor's.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "base/set.h"
#include "platform/render_recorder.h"
#include "render/device/render_device.h"
#include "render/device/vertex_declaration.h"

namespace {

// --- The recorder half: the cache on beside off. ---

// Takes every call and only counts it.
class eCountingDevice : public xPlatform::eRecordingDevice {
public:
    uint64_t calls = 0;

    void SetRenderState(D3DRENDERSTATETYPE, uint32_t) override { ++calls; }
    void SetSamplerState(uint32_t, D3DSAMPLERSTATETYPE, uint32_t) override { ++calls; }
    void SetTexture(uint32_t, const IDirect3DTexture9*) override { ++calls; }
    void SetStreamSource(uint32_t, const IDirect3DVertexBuffer9*, uint32_t, uint32_t) override { ++calls; }
    void SetIndices(const IDirect3DIndexBuffer9*) override { ++calls; }
    void SetVertexDeclaration(const IDirect3DVertexDeclaration9*) override { ++calls; }
    void SetFVF(uint32_t) override { ++calls; }
    void SetVertexShader(uintptr_t) override { ++calls; }
    void SetPixelShader(uintptr_t) override { ++calls; }
    void SetVertexShaderConstantF(uint32_t, const float*, uint32_t) override { ++calls; }
    void SetPixelShaderConstantF(uint32_t, const float*, uint32_t) override { ++calls; }
    D3DRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE, int32_t, uint32_t, uint32_t, uint32_t, uint32_t) override
    {
        ++calls;
        return D3D_OK;
    }
};

constexpr int kDraws = 1000;
// Position, normal, one texture set.
constexpr uint32_t kFormat = 0x13;

// One draw's calls as a scene's layers make them.
struct eDrawCalls {
    uint32_t material;  // blend, test, cull, depth write: 6 render states, 3 sampler states
    uint32_t shader;
    uint32_t texture;
    uint32_t mesh;
    std::array<float, 12> world;
    std::array<float, 4> colour;
};

struct eMaterialStates {
    uint32_t blend, source, destination, cull, zwrite, alphaRef;
    uint32_t filter, address, mip;
};

constexpr eMaterialStates kMaterials[] = {
    {0, D3DBLEND_ONE, D3DBLEND_ZERO, D3DCULL_CCW, 1, 0, 2, 1, 2},
    {0, D3DBLEND_ONE, D3DBLEND_ZERO, D3DCULL_CCW, 1, 127, 2, 1, 2},
    {1, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DCULL_CCW, 0, 0, 2, 3, 2},
    {1, D3DBLEND_ONE, D3DBLEND_ONE, D3DCULL_NONE, 0, 0, 2, 3, 1},
};

// The frame: draws sorted by layer as the queues sort them, so that runs
// of one material and shader follow each other.
std::vector<eDrawCalls> Frame()
{
    std::mt19937 random(7);
    std::vector<eDrawCalls> frame(kDraws);
    for (int i = 0; i < kDraws; ++i) {
        eDrawCalls& d = frame[static_cast<size_t>(i)];
        d.material = static_cast<uint32_t>(i * 4 / kDraws);
        d.shader = static_cast<uint32_t>((i / 50) % 3);
        d.texture = static_cast<uint32_t>((i / 25) % 8);
        d.mesh = random() % 10;
        for (float& f : d.world)
            f = static_cast<float>(random() % 1000) * 0.01f;
        d.colour = {1, 1, 1, d.material < 2 ? 1.0f : 0.5f};
    }
    return frame;
}

template <class Target>
void Replay(Target& target, const std::vector<eDrawCalls>& frame, const std::vector<IDirect3DTexture9*>& textures)
{
    for (const eDrawCalls& d : frame) {
        const eMaterialStates& m = kMaterials[d.material];
        target.SetRenderState(D3DRS_ALPHABLENDENABLE, m.blend);
        target.SetRenderState(D3DRS_SRCBLEND, m.source);
        target.SetRenderState(D3DRS_DESTBLEND, m.destination);
        target.SetRenderState(D3DRS_CULLMODE, m.cull);
        target.SetRenderState(D3DRS_ZWRITEENABLE, m.zwrite);
        target.SetRenderState(D3DRS_ALPHAREF, m.alphaRef);
        target.SetSamplerState(0, D3DSAMP_MAGFILTER, m.filter);
        target.SetSamplerState(0, D3DSAMP_ADDRESSU, m.address);
        target.SetSamplerState(0, D3DSAMP_MIPFILTER, m.mip);
        target.SetTexture(0, textures[d.texture]);
        target.SetVertexShader(0x100 + d.shader);
        target.SetPixelShader(0x200 + d.shader);
        target.SetVertexShaderConstant(13, d.world.data(), 3);
        target.SetPixelShaderConstant(2, d.colour.data(), 1);
        const auto mesh = reinterpret_cast<const IDirect3DVertexBuffer9*>(uintptr_t{0x1000} + d.mesh * 16);
        target.SetVertexFormat(kFormat);
        target.SetIndices(reinterpret_cast<const IDirect3DIndexBuffer9*>(uintptr_t{0x2000} + d.mesh * 16), 0);
        target.SetVertices(mesh, 32, 0);
        target.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 300, 0, 100);
        target.SetPixelShader(0);
        target.SetVertexShader(0);
        target.SetVertices(nullptr, 0, 0);
        target.SetIndices(nullptr, 0);
        target.SetVertexFormat(0);
    }
}

// The floor: every call writes its values into an array, nothing more. Its
// calls are not inlined, as the engine's calls of the device are not.
#define FLOOR_CALL __attribute__((noinline))
struct eFloor {
    std::array<uint64_t, 32> slots{};
    uint32_t at = 0;

    void Put(uint64_t value)
    {
        slots[at] = value;
        at = (at + 1) & 31;
    }
    FLOOR_CALL void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) { Put(uint64_t{state} << 32 | value); }
    FLOOR_CALL void SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value)
    {
        Put(uint64_t{stage << 8 | type} << 32 | value);
    }
    FLOOR_CALL void SetTexture(uint32_t, const IDirect3DTexture9* texture) { Put(reinterpret_cast<uintptr_t>(texture)); }
    FLOOR_CALL void SetVertexShader(uintptr_t shader) { Put(shader); }
    FLOOR_CALL void SetPixelShader(uintptr_t shader) { Put(shader); }
    FLOOR_CALL void SetVertexShaderConstant(uint32_t, const float* data, uint32_t count)
    {
        for (uint32_t k = 0; k < count * 2; ++k)
            Put(reinterpret_cast<const uint64_t*>(data)[k]);
    }
    FLOOR_CALL void SetPixelShaderConstant(uint32_t start, const float* data, uint32_t count)
    {
        SetVertexShaderConstant(start, data, count);
    }
    FLOOR_CALL void SetIndices(const IDirect3DIndexBuffer9* buffer, int32_t) { Put(reinterpret_cast<uintptr_t>(buffer)); }
    FLOOR_CALL void SetVertices(const IDirect3DVertexBuffer9* buffer, uint32_t stride, int)
    {
        Put(reinterpret_cast<uintptr_t>(buffer) ^ stride);
    }
    FLOOR_CALL void SetVertexFormat(uint32_t format) { Put(format); }
    FLOOR_CALL void DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t, uint32_t count, uint32_t, uint32_t primitives)
    {
        Put(uint64_t{type} << 48 | uint64_t{count} << 24 | primitives);
    }
};

// The wrapper with its cache on (range(0) 1) or off (0).
void BM_RecordedFrame(benchmark::State& state)
{
    const bool cached = state.range(0) != 0;
    const std::vector<eDrawCalls> frame = Frame();
    eCountingDevice* device = new eCountingDevice();
    std::vector<IDirect3DTexture9*> textures;
    for (int i = 0; i < 8; ++i)
        textures.push_back(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED));
    auto* optimize = static_cast<xSet::eSet<bool>*>(xSet::Search("r_stateOptimize", &typeid(bool)));
    const bool saved = optimize->Value();
    optimize->Value() = cached;
    {
        xRender::eRenderDevice wrapper(device);
        // Layouts are made on the device in force.
        xRender::eRenderDevice* previous = xRender::dev;
        xRender::dev = &wrapper;
        device->calls = 0;
        uint64_t frames = 0;
        for (auto _ : state) {
            Replay(wrapper, frame, textures);
            ++frames;
        }
        state.counters["calls_per_draw"] = static_cast<double>(device->calls) / static_cast<double>(frames * kDraws);
        state.counters["ns_per_draw"] =
            benchmark::Counter(static_cast<double>(frames * kDraws), benchmark::Counter::kIsRate |
                                                                         benchmark::Counter::kInvert);
        xRender::eVertexDeclarations::ReleaseAll();
        xRender::dev = previous;
    }
    optimize->Value() = saved;
    for (IDirect3DTexture9* texture : textures)
        texture->Release();
    device->Release();
}
BENCHMARK(BM_RecordedFrame)->Arg(1)->Arg(0)->ArgName("cache");

void BM_RecordedFrameFloor(benchmark::State& state)
{
    const std::vector<eDrawCalls> frame = Frame();
    std::vector<IDirect3DTexture9*> textures(8);
    for (size_t i = 0; i < textures.size(); ++i)
        textures[i] = reinterpret_cast<IDirect3DTexture9*>(uintptr_t{0x3000} + i * 16);
    eFloor floor;
    uint64_t frames = 0;
    for (auto _ : state) {
        Replay(floor, frame, textures);
        benchmark::DoNotOptimize(floor.slots);
        ++frames;
    }
    state.counters["ns_per_draw"] = benchmark::Counter(
        static_cast<double>(frames * kDraws), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordedFrameFloor);

}  // namespace
