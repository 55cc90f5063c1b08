// The off-screen passes on the GL back end, offscreen in software: the fog
// layer's frame (the instant map, its two blur passes, the merge, the
// accumulation and the read-back into the system copy) at 256 and 512
// texels a side, and the bloom at 1024 x 768, each beside one plain
// full-screen textured-quad pass onto the same target. Targets: the fog
// frame at most 10 times the plain pass (five full-map passes and a
// read-back), the bloom at most 8 times. Milliseconds and the ratio are
// reported as counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "base/set.h"
#include "io/repository.h"
#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "render/context/context.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/effect/internal/fog_maps.h"
#include "render/effect/internal/post_process_state.h"
#include "render/effect/post_process.h"
#include "render/effect/screen_effects.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"

namespace {

using namespace xRender;
using Clock = std::chrono::steady_clock;

template <class T>
T& Setting(const char* name)
{
    return static_cast<xSet::eSet<T>*>(xSet::Search(name, &typeid(T)))->Value();
}

// A GL device of the size with the library's device over it, its shaders
// and the post-process objects; current while it lives.
class eGlScene {
public:
    bool Open(uint32_t width, uint32_t height)
    {
        factory_.reset(xPlatform::CreateRenderFactory("gl", 512u << 20));
        if (factory_ == nullptr)
            return false;
        D3DPRESENT_PARAMETERS parameters;
        parameters.BackBufferWidth = width;
        parameters.BackBufferHeight = height;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.Windowed = 1;
        parameters.EnableAutoDepthStencil = 1;
        parameters.AutoDepthStencilFormat = D3DFMT_D24S8;
        IDirect3DDevice9* made = nullptr;
        if (factory_->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &parameters, &made) != D3D_OK)
            return false;
        device_.reset(made);
        IDirect3DQuery9* query = nullptr;
        device_->CreateQuery(D3DQUERYTYPE_EVENT, &query);
        done_.reset(query);
        wrapper_ = std::make_unique<eRenderDevice>(device_.get());
        previous_ = dev;
        dev = wrapper_.get();
        dev->Init();
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xShader::Init();
        xPostProcess::CreateDeviceObjects();
        return true;
    }
    ~eGlScene()
    {
        if (wrapper_ == nullptr)
            return;
        xPostProcess::ReleaseDeviceObjects();
        xShader::Release();
        xIo::xRepository::Unmount("/shader/");
        dev->Done();
        wrapper_.reset();
        dev = previous_;
    }
    // Waits until the GPU has done what was sent.
    void Finish()
    {
        done_->Issue(D3DISSUE_END);
        while (done_->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE) {
        }
    }
    // One full-screen pass of the source's texture onto the target.
    static void PlainPass(eSurface* source, eSurface* target)
    {
        xPostProcess::Copy(source, target, xInternal::xPostProcessState::state.copyPS, nullptr);
    }

private:
    xPlatform::eHeld<IDirect3D9> factory_;
    xPlatform::eHeld<IDirect3DDevice9> device_;
    xPlatform::eHeld<IDirect3DQuery9> done_;
    std::unique_ptr<eRenderDevice> wrapper_;
    eRenderDevice* previous_ = nullptr;
};

// Times the pass and the plain pass alternately; the ratio of their means.
template <class Pass, class Plain>
void Compare(benchmark::State& state, eGlScene& scene, Pass pass, Plain plain)
{
    pass();
    plain();
    scene.Finish();
    double passSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        pass();
        scene.Finish();
        const auto middle = Clock::now();
        plain();
        scene.Finish();
        const auto end = Clock::now();
        const double p = std::chrono::duration<double>(middle - start).count();
        passSeconds += p;
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(p);
    }
    const double n = double(state.iterations());
    state.counters["pass_ms"] = passSeconds / n * 1e3;
    state.counters["plain_ms"] = plainSeconds / n * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? passSeconds / plainSeconds : 0;
}

void BM_FogFrame(benchmark::State& state)
{
    const int side = int(state.range(0));
    eGlScene scene;
    if (!scene.Open(uint32_t(side), uint32_t(side))) {
        state.SkipWithError("no GL context");
        return;
    }
    int& size = Setting<int>("r_fogmapSize");
    const int savedSize = size;
    size = side;
    xFog::WorldBound(Vec4(0, 0, 1024, 1024));
    xFog::Enabled(true);
    xFog::CreateResources();
    {
        eContext context;
        eContext::Push(&context);
        context.Add(eOperationId("fogofwar"), OP_NONE);
        Compare(
            state, scene,
            [&context] {
                context.Render();
                context.Clear();
            },
            [] { eGlScene::PlainPass(xFog::xInternal::maps.merged, xFog::xInternal::maps.instant); });
        eContext::Pop();
    }
    xFog::ReleaseResources(true);
    xFog::Enabled(false);
    size = savedSize;
}
BENCHMARK(BM_FogFrame)->Arg(256)->Arg(512)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Bloom(benchmark::State& state)
{
    eGlScene scene;
    if (!scene.Open(1024, 768)) {
        state.SkipWithError("no GL context");
        return;
    }
    {
        eContext context;
        context.Viewport(eRect{0, 0, 1024, 768});
        eContext::Push(&context);
        xPostProcess::bloomIntensity = 0.25f;
        context.Add(eOperationId("pp_bloom"), OP_NONE);
        eSurface* source = xPostProcess::CreateTargetTexture({1024, 768}, D3DFMT_A8R8G8B8);
        Compare(
            state, scene, [&context] { context.Render(); },
            [source] { eGlScene::PlainPass(source, dev->BackBuffer()); });
        source->Release();
        xPostProcess::bloomIntensity = 0;
        eContext::Pop();
    }
}
BENCHMARK(BM_Bloom)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
