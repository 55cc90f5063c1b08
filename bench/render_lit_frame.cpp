// A lit frame on the GL back end, offscreen in software: 1,000 small quads
// of the "simple" material on the ground layer, each reached by 8 local
// point lights (which the GL back end takes in the global light's pass,
// where the light rules give it three more passes of three lights each),
// beside the same frame unlit (the global light's pass alone). Target: the lit frame at most 1.5 times the unlit one.
// Milliseconds and the ratio are reported as counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/render_gl_frame.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"

namespace {

using namespace xRender;
using Clock = std::chrono::steady_clock;

constexpr int kMeshes = 1000;
constexpr int kLights = 8;
constexpr uint32_t kSide = 512;

struct eVertex {
    float x, y, z;
    float nx, ny, nz;
    D3DCOLOR color;
};

// The frame's lights, listed as the visible ones, and a set naming them.
class eLights {
public:
    eLights()
    {
        for (int i = 0; i < kLights; ++i) {
            auto light = std::make_unique<xLight::eLight>();
            light->index = i;
            light->desc.type = xLight::LT_POINT;
            light->desc.position = Vec3(-0.8f + 0.2f * float(i), 0.1f * float(i % 3), 0.2f);
            light->desc.radius0 = 0.1f;
            light->desc.radius = 0.6f;
            light->desc.intensity = 1;
            light->desc.diffuse[0] = light->desc.diffuse[1] = light->desc.diffuse[2] = 0.3f;
            xLight::visibles.push_back(light.get());
            set->indices.push_back(uint16_t(i));
            lights_.push_back(std::move(light));
        }
    }
    ~eLights()
    {
        set->Release();
        xLight::visibles.clear();
    }
    xLight::eEffectives* set = new xLight::eEffectives;

private:
    std::vector<std::unique_ptr<xLight::eLight>> lights_;
};

// One frame: every quad in each of its passes; the passes drawn.
int DrawFrame(xMaterial::eMaterial* material, xLight::eEffectives* lights, const std::vector<eVertex>& quads)
{
    dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    ePrimitive p;
    p.layer = eLayerId(static_cast<eLayerDescription*>(eOperationDescription::Find("ground")));
    (void)p.layer.operator->();
    p.vertexFormat = VF_POSITION | VF_NORMAL | VF_COLOR1;
    p.params = P_VCOLOR;
    p.EffectiveLights(lights);
    material->SetupPrimitive(p);
    p.params &= ~P_HAZE;
    int passes = 0;
    material->RenderBegin(p.params);
    for (int mesh = 0; mesh < kMeshes; ++mesh)
        for (int pass = 0; pass < p.passCount; ++pass, ++passes) {
            material->PassBegin(pass, p);
            dev->SetVertexFormat(p.vertexFormat);
            dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, &quads[size_t(mesh) * 6], sizeof(eVertex));
            material->PassEnd(pass, p);
        }
    material->RenderEnd(p.params);
    return passes;
}

void BM_LitFrame(benchmark::State& state)
{
    xBench::eGlFrame frame;
    if (!frame.Open(kSide, kSide)) {
        state.SkipWithError("no GL context");
        return;
    }
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    dev->SetVertexShaderConstant(9, identity, 4);
    // Quads of 0.04 on a 40 x 25 grid over the screen.
    std::vector<eVertex> quads;
    for (int i = 0; i < kMeshes; ++i) {
        const float x = -1 + 0.05f * float(i % 40), y = -1 + 0.08f * float(i / 40), s = 0.04f;
        const float corners[6][2] = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y}, {x + s, y + s}, {x, y + s}};
        for (const auto& c : corners)
            quads.push_back({c[0], c[1], 0.5f, 0, 0, -1, 0xFF404040u});
    }
    eLights lights;
    xMaterial::eMaterial* material = xMaterial::Create("simple");
    DrawFrame(material, lights.set, quads);
    DrawFrame(material, nullptr, quads);
    frame.Finish();
    double litSeconds = 0, unlitSeconds = 0;
    int litPasses = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        litPasses = DrawFrame(material, lights.set, quads);
        frame.Finish();
        const auto middle = Clock::now();
        DrawFrame(material, nullptr, quads);
        frame.Finish();
        const auto end = Clock::now();
        const double lit = std::chrono::duration<double>(middle - start).count();
        litSeconds += lit;
        unlitSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(lit);
    }
    ReleaseReference(material);
    const double n = double(state.iterations());
    state.counters["lit_ms"] = litSeconds / n * 1e3;
    state.counters["unlit_ms"] = unlitSeconds / n * 1e3;
    state.counters["ratio"] = unlitSeconds > 0 ? litSeconds / unlitSeconds : 0;
    state.counters["lit_passes"] = litPasses;
}
BENCHMARK(BM_LitFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
