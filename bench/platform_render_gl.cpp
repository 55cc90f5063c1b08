// The GL back end of the render device on a frame of 1,000 draws with a
// scene's usual churn (a few materials, shaders, textures and meshes; a
// world matrix and a colour per draw), beside a plain GL loop that issues
// the same frame setting everything each draw uses. Each frame ends when GL
// has run it. Reported: GL calls and milliseconds a frame.
// Target: the device's frame takes at most 1.2 times the plain loop's.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/internal/gl_bench_peer.h"
#include "platform/render_buffer.h"
#include "platform/render_factory.h"
#include "platform/render_held.h"

namespace {

using xPlatform::xGL::eBenchDraw;
using xPlatform::xGL::eBenchMaterial;

// With five materials, a frame of 1,000 draws has 200 in a row on each.
constexpr int kDraws = 1000;
constexpr uint32_t kSize = 256;

const std::vector<eBenchMaterial>& Materials()
{
    // Frame() spreads its draws over however many entries stand here, and eBenchDraw::material is
    // an index into this list. Both benchmarks read the same list, so a changed entry changes both
    // sides alike.
    static const std::vector<eBenchMaterial> materials = {
        {0, D3DBLEND_ONE, D3DBLEND_ZERO, D3DCULL_CCW, 1, 0, D3DTEXF_LINEAR, D3DTADDRESS_WRAP, D3DTEXF_LINEAR},
        {1, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DCULL_NONE, 0, 0, D3DTEXF_LINEAR, D3DTADDRESS_CLAMP,
         D3DTEXF_LINEAR},
        {1, D3DBLEND_ONE, D3DBLEND_ONE, D3DCULL_NONE, 0, 0, D3DTEXF_POINT, D3DTADDRESS_WRAP, D3DTEXF_NONE},
        {0, D3DBLEND_ONE, D3DBLEND_ZERO, D3DCULL_CW, 1, 0x80, D3DTEXF_LINEAR, D3DTADDRESS_WRAP, D3DTEXF_POINT},
        {0, D3DBLEND_ONE, D3DBLEND_ZERO, D3DCULL_CCW, 1, 0, D3DTEXF_POINT, D3DTADDRESS_CLAMP, D3DTEXF_NONE},
    };
    return materials;
}

// The frame: draws sorted by material as a layer sorts them, the rest
// changing from draw to draw.
const std::vector<eBenchDraw>& Frame()
{
    static const std::vector<eBenchDraw> draws = [] {
        // The seed is fixed and mt19937 gives the same sequence everywhere, so every run draws the
        // same frame. Adding, removing or reordering the random() calls below makes a different
        // frame, and timings no longer compare with earlier ones.
        std::mt19937 random(7);
        std::vector<eBenchDraw> made(kDraws);
        for (int i = 0; i < kDraws; ++i) {
            eBenchDraw& d = made[size_t(i)];
            // Integer division keeps the materials in order: draws 0 to 199 get 0, draw 200 gets
            // 200 * 5 / 1000 = 1, and draw 999 gets 4, the last valid index.
            d.material = uint32_t(i * int(Materials().size()) / kDraws);
            d.shader = uint32_t(random() % xPlatform::xGL::kBenchShaders);
            d.texture = uint32_t(random() % xPlatform::xGL::kBenchTextures);
            d.mesh = uint32_t(random() % xPlatform::xGL::kBenchMeshes);
            // Offsets run from -0.5 to 0.49 in steps of 0.01.
            const float dx = float(random() % 100) * 0.01f - 0.5f, dy = float(random() % 100) * 0.01f - 0.5f;
            // Three rows of four floats, the translation last in each row; Run uploads them as
            // three shader constants.
            d.world = {1, 0, 0, dx, 0, 1, 0, dy, 0, 0, 1, 0};
            d.colour = {1, float(random() % 4) * 0.25f, 1, 1};
        }
        return made;
    }();
    return draws;
}

using xPlatform::eHeld;

// The device's side: the frame's resources on a GL device.
struct eDeviceScene {
    // Members are destroyed in reverse order, so the query, buffers, textures and shaders go
    // before the device, and the device before the factory. Keep these two first.
    eHeld<IDirect3D9> factory;
    eHeld<IDirect3DDevice9> device;
    std::vector<eHeld<IDirect3DVertexShader9>> vertexShaders;
    std::vector<eHeld<IDirect3DPixelShader9>> pixelShaders;
    std::vector<eHeld<IDirect3DTexture9>> textures;
    std::vector<eHeld<IDirect3DVertexBuffer9>> vertices;
    std::vector<eHeld<IDirect3DIndexBuffer9>> indices;
    eHeld<IDirect3DQuery9> done;

    // Returns false when the factory or the device can't be made, and the benchmark must then not
    // call Run. Call it once per scene, since the lists are appended to and draws index them from
    // 0.
    bool Open()
    {
        factory.reset(xPlatform::CreateRenderFactory("gl", 512u << 20));
        if (factory == nullptr)
            return false;
        D3DPRESENT_PARAMETERS parameters;
        parameters.BackBufferWidth = parameters.BackBufferHeight = kSize;
        parameters.Windowed = 1;
        IDirect3DDevice9* made = nullptr;
        if (factory->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &parameters, &made) != D3D_OK)
            return false;
        device.reset(made);
        for (int i = 0; i < xPlatform::xGL::kBenchShaders; ++i) {
            IDirect3DVertexShader9* vs = nullptr;
            IDirect3DPixelShader9* ps = nullptr;
            // Both shaders of a pair come from the same i, because Run picks them with the one
            // index draw.shader.
            device->CreateVertexShader(xPlatform::xGL::BenchVertexShader(i), &vs);
            device->CreatePixelShader(xPlatform::xGL::BenchPixelShader(i), &ps);
            vertexShaders.emplace_back(vs);
            pixelShaders.emplace_back(ps);
        }
        for (int i = 0; i < xPlatform::xGL::kBenchTextures; ++i) {
            textures.emplace_back(device->CreateTexture(64, 64, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED));
            // Zero levels asks Direct3D for the whole mip chain, which for 64 x 64 is seven levels
            // down to 1 x 1, so the count is read back from the texture.
            for (uint32_t level = 0; level < textures.back()->GetLevelCount(); ++level) {
                IDirect3DSurface9* surface = nullptr;
                textures.back()->GetSurfaceLevel(level, &surface);
                D3DLOCKED_RECT locked;
                surface->LockRect(&locked, nullptr, 0);
                surface->UnlockRect();
                // GetSurfaceLevel hands out a reference of its own, which has to be given back for
                // each level.
                surface->Release();
            }
        }
        // Two triangles share the edge between vertices 1 and 2. The second runs along it the
        // other way, which gives both the same winding, so a culling material keeps or drops the
        // quad as a whole.
        const uint16_t quad[xPlatform::xGL::kBenchMeshIndices] = {0, 1, 2, 2, 1, 3};
        for (int i = 0; i < xPlatform::xGL::kBenchMeshes; ++i) {
            const std::vector<uint8_t> bytes = xPlatform::xGL::BenchMesh(i);
            // The format code 0x5 is the one Run passes to SetFVF; change them together.
            vertices.emplace_back(device->CreateVertexBuffer(uint32_t(bytes.size()), 0, 0x5, D3DPOOL_MANAGED));
            void* data = nullptr;
            vertices.back()->Lock(0, 0, &data, 0);
            std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(data));
            vertices.back()->Unlock();
            indices.emplace_back(device->CreateIndexBuffer(sizeof(quad), 0, D3DFMT_INDEX16, D3DPOOL_MANAGED));
            indices.back()->Lock(0, 0, &data, 0);
            std::copy(std::begin(quad), std::end(quad), static_cast<uint16_t*>(data));
            indices.back()->Unlock();
        }
        IDirect3DQuery9* query = nullptr;
        device->CreateQuery(D3DQUERYTYPE_EVENT, &query);
        done.reset(query);
        return true;
    }

    // Sets every state for each draw, even when the draw before used the same value, and compares
    // nothing itself. The cost of repeated settings is therefore part of what is measured.
    void Run(const std::vector<eBenchDraw>& draws)
    {
        IDirect3DDevice9& d = *device;
        d.Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF204060u, 1.0f, 0);
        d.SetFVF(0x5);
        for (const eBenchDraw& draw : draws) {
            const eBenchMaterial& m = Materials()[draw.material];
            d.SetRenderState(D3DRS_ALPHABLENDENABLE, m.blend);
            d.SetRenderState(D3DRS_SRCBLEND, m.source);
            d.SetRenderState(D3DRS_DESTBLEND, m.destination);
            d.SetRenderState(D3DRS_CULLMODE, m.cull);
            d.SetRenderState(D3DRS_ZWRITEENABLE, m.zwrite);
            d.SetRenderState(D3DRS_ALPHAREF, m.alphaRef);
            d.SetSamplerState(0, D3DSAMP_MINFILTER, m.filter);
            d.SetSamplerState(0, D3DSAMP_MAGFILTER, m.filter);
            d.SetSamplerState(0, D3DSAMP_MIPFILTER, m.mip);
            d.SetSamplerState(0, D3DSAMP_ADDRESSU, m.address);
            d.SetVertexShader(vertexShaders[draw.shader].get());
            d.SetPixelShader(pixelShaders[draw.shader].get());
            d.SetTexture(0, textures[draw.texture].get());
            d.SetStreamSource(0, vertices[draw.mesh].get(), 0, 16);
            d.SetIndices(indices[draw.mesh].get());
            // The count is in registers of four floats: three take the 12 floats of world, into
            // constants 13 to 15.
            d.SetVertexShaderConstantF(13, draw.world.data(), 3);
            d.SetPixelShaderConstantF(2, draw.colour.data(), 1);
            // Four vertices and two triangles match the six indices of quad.
            d.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2);
        }
        done->Issue(D3DISSUE_END);
        // The flush flag makes sure the queued commands are submitted, as otherwise this wait
        // might never end. S_FALSE means not finished yet; any other result, an error included,
        // leaves the loop.
        while (done->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE) {
        }
    }
};

void GlDeviceFrame(benchmark::State& state)
{
    eDeviceScene scene;
    if (!scene.Open()) {
        state.SkipWithError("no GL 3.3 context");
        return;
    }
    // One frame runs before the count is read and the timed loop starts, so building the draw list
    // and other first-use work stay out of both figures.
    scene.Run(Frame());
    const uint64_t before = xPlatform::DeviceCalls(*scene.device);
    for (auto _ : state)
        scene.Run(Frame());
    // The difference covers the timed frames only: 50,000 calls over 10 iterations would report
    // 5,000.
    state.counters["gl_calls_per_frame"] =
        double(xPlatform::DeviceCalls(*scene.device) - before) / double(state.iterations());
}
// Wall time is used because a frame includes waiting for GL, which CPU time may not show.
BENCHMARK(GlDeviceFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void GlPlainLoopFrame(benchmark::State& state)
{
    xPlatform::xGL::ePlainFrame plain(Materials(), kSize);
    if (!plain.Ready()) {
        state.SkipWithError("no GL 3.3 context");
        return;
    }
    // The same warm-up as on the device's side, so that both counts and times start from a second
    // frame.
    plain.Run(Frame());
    const uint64_t before = plain.Calls();
    for (auto _ : state)
        plain.Run(Frame());
    state.counters["gl_calls_per_frame"] = double(plain.Calls() - before) / double(state.iterations());
}
// Unit and clock must match GlDeviceFrame for the two times to be divided: at 2.0 ms here, the
// target allows the device 2.4 ms.
BENCHMARK(GlPlainLoopFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
