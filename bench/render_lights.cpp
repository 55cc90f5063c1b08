// The choice of a primitive's local lights and the shadow map's caster pass.
// - MostEffective at the "medium" lights quality (the nearest three) with 8,
//   32 and 128 local lights, half of them reaching the box, beside a brute
//   force that measures every light and sorts them all by distance. Target:
//   at most the brute force's time at 32 and 128 lights, no allocation per
//   call.
// - The caster pass of 2,000 casters of 20 textures on the recorder, the
//   casters queued, sorted and drawn, with "r_shadowSortItems" on beside
//   off; ns per caster. Target: with sorting at most a tenth of the texture
//   changes without.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "base/set.h"
#include "bench/heap_counting.h"
#include "loombase/options.h"
#include "platform/render_recorder.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"
#include "render/light/shadow_caster.h"
#include "render/material/material.h"
#include "render/mesh/mesh.h"
#include "render/surface/surface.h"
#include "rix/service.h"
#include "rix/value_pack.h"

namespace {

using namespace xRender;
using clock_type = std::chrono::steady_clock;

void LightsQuality(const char* name)
{
    eOptions options;
    xRix::eValue boxed;
    xRix::Pack(string(name), &boxed);
    xRix::xService::Set(&options, "video/lights_quality", boxed, &typeid(string));
}

// n point lights around the unit box, every other one out of reach.
std::vector<xLight::eLight> Lights(int n)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-20, 20);
    std::vector<xLight::eLight> lights(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        xLight::eLight& light = lights[size_t(i)];
        light.desc.type = xLight::LT_POINT;
        light.desc.position = Vec3(spread(random), spread(random), spread(random));
        const float reach = 40;
        light.radiusSquared = (i % 2 == 0) ? reach * reach : 0;
    }
    return lights;
}

struct eBrute {
    float distance2;
    int index;
};

void BM_MostEffective(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<xLight::eLight> lights = Lights(n);
    for (xLight::eLight& light : lights)
        xLight::visibles.push_back(&light);
    LightsQuality("medium");
    const xGeometry::eBoxGeneric<Vec3> box{Vec3(0, 0, 0), Vec3(1, 1, 1)};
    auto* set = new xLight::eEffectives;
    xLight::MostEffective(box, set, -1);  // the candidate list's storage
    std::vector<eBrute> brute;
    brute.reserve(size_t(n));
    std::vector<uint16_t> chosen;
    chosen.reserve(3);
    clock_type::duration ours{}, floor{};
    const uint64_t allocations = xBench::Allocations();
    int64_t calls = 0;
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        for (int k = 0; k < 64; ++k)
            benchmark::DoNotOptimize(xLight::MostEffective(box, set, -1));
        const auto t1 = clock_type::now();
        for (int k = 0; k < 64; ++k) {
            brute.clear();
            for (int i = 0; i < n; ++i) {
                const xLight::eLight& light = *xLight::visibles[size_t(i)];
                const Vec3& p = light.desc.position;
                const Vec3 q(std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y),
                             std::clamp(p.z, box.min.z, box.max.z));
                const float d2 = (q - p).Norm2();
                if (d2 < light.radiusSquared)
                    brute.push_back({d2, i});
            }
            std::sort(brute.begin(), brute.end(),
                      [](const eBrute& a, const eBrute& b) { return a.distance2 < b.distance2; });
            chosen.clear();
            for (size_t i = 0; i < brute.size() && i < 3; ++i)
                chosen.push_back(uint16_t(brute[i].index));
            benchmark::DoNotOptimize(chosen.data());
        }
        const auto t2 = clock_type::now();
        ours += t1 - t0;
        floor += t2 - t1;
        calls += 64;
    }
    const double c = double(calls);
    state.counters["ns_per_call"] = std::chrono::duration<double, std::nano>(ours).count() / c;
    state.counters["brute_ns_per_call"] = std::chrono::duration<double, std::nano>(floor).count() / c;
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(floor).count();
    // The brute force's own vectors are reserved too: whatever was counted
    // came from MostEffective.
    state.counters["allocs_per_call"] = double(xBench::Allocations() - allocations) / c;
    state.counters["taken"] = double(set->indices.size());
    set->Release();
    xLight::visibles.clear();
    LightsQuality("full");
}
BENCHMARK(BM_MostEffective)->Arg(8)->Arg(32)->Arg(128);

// A mesh whose drawing only sends the bound state, as a draw would.
class eSent : public xMesh::eMesh {
public:
    eSent() : eMesh(true, false) {}
    void Draw(const ePrimitive&) override { dev->ApplyChanges(); }
};

void BM_CasterPass(benchmark::State& state)
{
    const bool sorted = state.range(0) != 0;
    constexpr int kCasters = 2000, kTextures = 20;
    eHeadlessDevice headless;
    auto& sort = *static_cast<xSet::eSet<bool>*>(xSet::Find("r_shadowSortItems", &typeid(bool)));
    const bool savedSort = sort;
    sort = sorted;
    const int savedType = xShadow::type;
    xShadow::type = 1;
    eContext context;
    context.Add(L_SHADOWCASTER, eOperationId());
    context.Add(L_SHADOW, eOperationId());
    context.Push();
    auto* layer = dynamic_cast<eLayerShadowCaster*>(context.Operation(L_SHADOWCASTER));

    std::vector<xMaterial::eMaterial*> materials;
    for (int t = 0; t < kTextures; ++t) {
        IDirect3DTexture9* texture = nullptr;
        dev->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, false);
        eSurface* surface = eSurface::FromDXTexture(texture, {16, 16}, true);
        auto* material = new xMaterial::eMaterial;
        material->Texture(eTexture(surface), 0);
        material->BlendMode(xMaterial::TEST);
        surface->Release();
        materials.push_back(material);
    }
    auto* mesh = new eSent;
    std::vector<ePrimitive> primitives(kCasters);
    std::mt19937 random(11);
    for (int i = 0; i < kCasters; ++i) {
        ePrimitive& p = primitives[size_t(i)];
        p.layer = L_ALPHA;
        p.flags = 0x10;
        p.Mesh(mesh);
        p.Material(materials[random() % kTextures], false);
    }
    size_t changes = 0;
    int64_t casters = 0;
    for (auto _ : state) {
        for (const ePrimitive& p : primitives)
            xShadow::xSingle::AddPrimitive(&p);
        headless.Device().ClearRecord();
        layer->Render();
        changes = 0;
        for (const auto& stage : headless.Device().Record().textures)
            changes += stage.stage == 0;
        context.Clear();
        casters += kCasters;
    }
    state.counters["ns_per_caster"] =
        benchmark::Counter(double(casters), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["texture_changes"] = double(changes);
    context.Clear();
    primitives.clear();
    eContext::Pop();
    ReleaseReference(mesh);
    for (xMaterial::eMaterial*& material : materials)
        ReleaseReference(material);
    xShadow::type = savedType;
    sort = savedSort;
}
BENCHMARK(BM_CasterPass)->ArgName("sorted")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
