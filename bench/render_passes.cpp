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
#include "bench/render_gl_frame.h"
#include "render/context/context.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/effect/internal/fog_maps.h"
#include "render/effect/internal/post_process_state.h"
#include "render/effect/post_process.h"
#include "render/effect/screen_effects.h"
#include "render/surface/surface.h"

namespace {

using namespace xRender;
using Clock = std::chrono::steady_clock;

template <class T>
T& Setting(const char* name)
{
    return static_cast<xSet::eSet<T>*>(xSet::Search(name, &typeid(T)))->Value();
}

// A GL frame of the size with the post-process objects; current while it
// lives.
class eGlScene {
public:
    bool Open(uint32_t width, uint32_t height)
    {
        if (!frame_.Open(width, height))
            return false;
        xPostProcess::CreateDeviceObjects();
        open_ = true;
        return true;
    }
    ~eGlScene()
    {
        if (open_)
            xPostProcess::ReleaseDeviceObjects();
    }
    void Finish() { frame_.Finish(); }
    // One full-screen pass of the source's texture onto the target.
    static void PlainPass(eSurface* source, eSurface* target)
    {
        xPostProcess::Copy(source, target, xInternal::xPostProcessState::state.copyPS, nullptr);
    }

private:
    xBench::eGlFrame frame_;
    bool open_ = false;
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
