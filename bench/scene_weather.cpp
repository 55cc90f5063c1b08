// The weather's frame with a full pool: one quant of the visualizer (the
// region, 2000 particles moved and landed, the camera still or moving so
// that every air particle is carried) and its paint into three batches on
// the headless device.
#include <benchmark/benchmark.h>

#include "scene_mounted_folder.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "render/context/render_queue.h"
#include "scene/env/env_visualizer.h"

namespace {

void Look(const Vec3& at)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    camera.DisableUpdate(true);
    camera.FOV(1.0f);
    camera.ViewPortSize(Vec2(1024, 768));
    camera.Position(at);
    camera.Distance(60);
    camera.ViewAngle(0.6108652f);
    camera.DisableUpdate(false);
    camera.Update(nullptr);
}

// A visualizer whose pool is full after its first quants.
void Frame(benchmark::State& state, bool moving)
{
    // The effect file in a folder of its own.
    static const xSceneBench::eMountedFolder folder(
        "scene_weather_bench", {{"Interface/Scene/Weather/Rain.fx",
                                 "{rain {stage air \"drop\"} {stage ground \"splash\" {timer {duration 0.2}}}"
                                 " {stage water \"ring\" {timer {duration 0.3}}}}"}});
    xRender::eHeadlessDevice headless;
    Look(Vec3(100, 100, 0));
    xScene::xEnvironment::eVisualizer rain(1e6f, "rain");
    for (int quant = 0; quant < 10; ++quant) {
        eQuantImpl::current += 40;
        rain.Update();
    }
    int step = 0;
    for (auto _ : state) {
        eQuantImpl::current += 40;
        if (moving)
            Look(Vec3(100 + float(++step % 2), 100, 0));
        rain.Update();
        rain.Paint();
        xRender::DrawLayer(xRender::L_ENTITY);
        state.PauseTiming();
        headless.Device().ClearRecord();
        state.ResumeTiming();
    }
    state.counters["painted"] = rain.Painted();
    state.SetItemsProcessed(state.iterations() * xScene::xEnvironment::eVisualizer::kPoolSize);
}

void BM_WeatherFrameStill(benchmark::State& state) { Frame(state, false); }
void BM_WeatherFrameMoving(benchmark::State& state) { Frame(state, true); }

}  // namespace

BENCHMARK(BM_WeatherFrameStill);
BENCHMARK(BM_WeatherFrameMoving);
