// Materials on the recorder: SetupPrimitive, RenderBegin and pass 0 for
// 10,000 primitives over 50 materials and 8 render-flag sets, beside a
// floor that replays the device calls of one run (logged once with the
// state cache off, so as the materials make them) from a prepared list
// through the same wrapper, applied at each draw;
// and a cold start building 200 shader variants beside a warm start that
// finds them in the cache files.
// Targets: the materials at most twice the floor; the warm start below the
// cold one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <typeinfo>

#include "base/set.h"
#include "io/folders.h"
#include "io/repository.h"
#include "platform/file_system.h"
#include "platform/render_recorder.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;

constexpr int kPrimitives = 10000;
constexpr int kMaterials = 50;
constexpr int kFlagSets = 8;
constexpr int kVariants = 200;

// One call the device got, as the wrapper gets it.
struct eCall {
    enum : uint8_t { render, sampler, texture, vertexShader, pixelShader, vertexConstant, pixelConstant, apply } kind;
    uint32_t a, b;
    uintptr_t c;
    float values[12];
};

// Logs the calls while log is set; otherwise takes them as the recorder.
class eLoggingDevice : public xPlatform::eRecordingDevice {
public:
    std::vector<eCall>* log = nullptr;

    void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) override
    {
        Add({eCall::render, uint32_t(state), value, 0, {}});
        eRecordingDevice::SetRenderState(state, value);
    }
    void SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state, uint32_t value) override
    {
        Add({eCall::sampler, stage, uint32_t(state), value, {}});
        eRecordingDevice::SetSamplerState(stage, state, value);
    }
    void SetTexture(uint32_t stage, const IDirect3DTexture9* texture) override
    {
        Add({eCall::texture, stage, 0, reinterpret_cast<uintptr_t>(texture), {}});
        eRecordingDevice::SetTexture(stage, texture);
    }
    void SetVertexShader(uintptr_t shader) override
    {
        Add({eCall::vertexShader, 0, 0, shader, {}});
        eRecordingDevice::SetVertexShader(shader);
    }
    void SetPixelShader(uintptr_t shader) override
    {
        Add({eCall::pixelShader, 0, 0, shader, {}});
        eRecordingDevice::SetPixelShader(shader);
    }
    void SetVertexShaderConstantF(uint32_t first, const float* data, uint32_t count) override
    {
        Constant(eCall::vertexConstant, first, data, count);
        eRecordingDevice::SetVertexShaderConstantF(first, data, count);
    }
    void SetPixelShaderConstantF(uint32_t first, const float* data, uint32_t count) override
    {
        Constant(eCall::pixelConstant, first, data, count);
        eRecordingDevice::SetPixelShaderConstantF(first, data, count);
    }

private:
    void Add(const eCall& call)
    {
        if (log != nullptr)
            log->push_back(call);
    }
    void Constant(decltype(eCall::render) kind, uint32_t first, const float* data, uint32_t count)
    {
        // Row by row, at most three rows a call as the materials send them.
        for (uint32_t row = 0; row < count; row += 3) {
            eCall call{kind, first + row, count - row < 3 ? count - row : 3, 0, {}};
            std::copy(data + 4 * row, data + 4 * (row + call.b), call.values);
            Add(call);
        }
    }
};

// A documents folder and shader sources of the process, mounted.
struct eFolders {
    eFolders()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "varn_bench_XXXXXX").string();
        root = mkdtemp(pattern.data());
        setenv("XDG_DOCUMENTS_DIR", (root + "/docs").c_str(), 1);
        std::filesystem::create_directories(root + "/docs");
        std::filesystem::create_directories(root + "/shader");
        std::ofstream(root + "/shader/simple_vs.glsl") << "void VS() { gl_Position = iPosition; }\n";
        std::ofstream(root + "/shader/simple_ps.glsl") << "void PS() { oColor = vec4(1.0); }\n";
        xIo::xRepository::Mount(xIo::eFileName(root + "/shader/"), "/shader/", 0);
    }
    ~eFolders()
    {
        xIo::xRepository::Unmount("/shader/");
        std::filesystem::remove_all(root);
    }
    std::string CacheFolder() const
    {
        return xPlatform::ResolvePath(std::string(xIo::ProfilePath())) + "shader_cache";
    }
    std::string root;
};

eFolders& Folders()
{
    static eFolders folders;
    return folders;
}

// The materials, the primitives' flag sets, and one run over them.
struct eScene {
    eScene()
    {
        const uint16_t modes[] = {NONE, TEST, BLEND, ADD, SUB, MOD2X, TEST_EQUAL};
        for (int i = 0; i < kMaterials; ++i) {
            materials.push_back(Create("simple"));
            materials.back()->BlendMode(modes[i % 7]);
            materials.back()->Luminosity(eRGBAColor(uint8_t(i), 0, 0, 255));
        }
        for (int i = 0; i < kFlagSets; ++i) {
            uint32_t flags = (i & 1 ? P_VCOLOR : 0) | (i & 2 ? P_TFACTOR : 0) | (i & 4 ? P_FORCE_BLEND : 0);
            flagSets.push_back(flags);
        }
    }
    ~eScene()
    {
        for (eMaterial* m : materials)
            ReleaseReference(m);
    }
    // With a log, each primitive's draw is marked in it.
    void Run(std::vector<eCall>* log = nullptr)
    {
        for (int i = 0; i < kPrimitives; ++i) {
            eMaterial* m = materials[size_t(i % kMaterials)];
            primitive.params = flagSets[size_t((i / kMaterials) % kFlagSets)];
            primitive.vertexFormat = VF_POSITION | VF_NORMAL | (1u << 4);
            m->SetupPrimitive(primitive);
            m->RenderBegin(primitive.params);
            m->PassBegin(0, primitive);
            // The states go to the device with the draw.
            dev->ApplyChanges();
            if (log != nullptr)
                log->push_back({eCall::apply, 0, 0, 0, {}});
            m->PassEnd(0, primitive);
            m->RenderEnd(primitive.params);
        }
        dev->ApplyChanges();
    }
    std::vector<eMaterial*> materials;
    std::vector<uint32_t> flagSets;
    ePrimitive primitive;
};

// The recorder behind the wrapper, the scene, the calls of one run.
struct eBench {
    eBench() : wrapper(&device)
    {
        Folders();
        previous = dev;
        dev = &wrapper;
        xShader::Init();
        scene = new eScene;
        scene->Run();  // builds the shader pairs
        // Without the state cache every call the materials make reaches the
        // device as made.
        auto& optimize = *static_cast<xSet::eSet<bool>*>(xSet::Search("r_stateOptimize", &typeid(bool)));
        optimize = false;
        device.log = &calls;
        scene->Run(&calls);
        device.log = nullptr;
        optimize = true;
        dev->Clear();
        dev->ApplyChanges();
    }
    ~eBench()
    {
        delete scene;
        eStaticInfo::ReleaseShaders(true);
        xShader::Release();
        dev = previous;
    }
    eLoggingDevice device;
    eRenderDevice wrapper;
    eRenderDevice* previous;
    eScene* scene;
    std::vector<eCall> calls;
};

void Materials(benchmark::State& state)
{
    eBench bench;
    for (auto _ : state) {
        bench.scene->Run();
        benchmark::ClobberMemory();
    }
    state.counters["calls"] = double(bench.calls.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * kPrimitives);
}
BENCHMARK(Materials)->Unit(benchmark::kMicrosecond);

// The calls the materials make in one run, from the list through the same
// wrapper and its state cache, the states applied at each draw.
void MaterialsFloor(benchmark::State& state)
{
    eBench bench;
    eRenderDevice* raw = dev;
    for (auto _ : state) {
        for (const eCall& call : bench.calls) {
            switch (call.kind) {
            case eCall::render:
                raw->SetRenderState(D3DRENDERSTATETYPE(call.a), call.b);
                break;
            case eCall::sampler:
                raw->SetSamplerState(call.a, D3DSAMPLERSTATETYPE(call.b), uint32_t(call.c));
                break;
            case eCall::texture:
                raw->SetTexture(call.a, reinterpret_cast<const IDirect3DTexture9*>(call.c));
                break;
            case eCall::vertexShader:
                raw->SetVertexShader(call.c);
                break;
            case eCall::pixelShader:
                raw->SetPixelShader(call.c);
                break;
            case eCall::vertexConstant:
                raw->SetVertexShaderConstant(call.a, call.values, call.b);
                break;
            case eCall::pixelConstant:
                raw->SetPixelShaderConstant(call.a, call.values, call.b);
                break;
            case eCall::apply:
                raw->ApplyChanges();
                break;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPrimitives);
}
BENCHMARK(MaterialsFloor)->Unit(benchmark::kMicrosecond);

// 200 variants: built with empty cache files (cold), or found in them.
void BuildVariants()
{
    std::vector<std::string> values;
    for (int i = 0; i < kVariants; ++i)
        values.push_back(std::to_string(i));
    for (int i = 0; i < kVariants; ++i) {
        const xShader::eDefineItem defines[] = {{"VARIANT", values[size_t(i)].c_str()}, {}};
        if (IDirect3DPixelShader9* ps = xShader::CreatePixelShader("simple_ps", "PS", defines))
            ps->Release();
    }
}

void ShaderStart(benchmark::State& state, bool warm)
{
    xPlatform::eRecordingDevice device;
    eRenderDevice wrapper(&device);
    eRenderDevice* previous = dev;
    dev = &wrapper;
    Folders();
    if (warm) {
        xShader::Init();
        BuildVariants();
        xShader::Release();
    }
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            std::filesystem::remove_all(Folders().CacheFolder());
            state.ResumeTiming();
        }
        xShader::Init();
        BuildVariants();
        xShader::Release();
    }
    dev = previous;
}
BENCHMARK_CAPTURE(ShaderStart, cold, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShaderStart, warm, true)->Unit(benchmark::kMillisecond);

}  // namespace
