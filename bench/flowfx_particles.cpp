// Particle flows on the recorder: 100,000 live sprite particles of one flow
// (common block "effect.acc_z", paint list "effect.alpha" and
// "effect.scale") stepped by the manager and painted through the sprite
// batching into the sprite mesh pool, one frame a quant; beside a floor
// over plain arrays that integrates the same motion and writes the same
// four billboard vertices each (target: at most 3 times the floor), with
// the heap allocations per frame after warm-up (target: none). Every 10
// frames both lift their particles back to 10 at rest, untimed, so that
// they stay in the camera's view.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "base/set.h"
#include "flowfx/manager.h"
#include "flowfx/view.h"
#include "io/repository.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "particle_bench_scene.h"
#include "quant_beside_floor.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/operation.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite_mesh.h"
#include "render/sprite/sprite_types.h"
#include "scene/scene/scene.h"

namespace {

using namespace xRender;

constexpr float kDt = 0.05f;
constexpr float kGravity = -9.8f;

struct eFlowFrame {
    explicit eFlowFrame(int particles)
    {
        xBench::StartOnce();
        xBench::Set<int>("g_FLOWFXMaxParticles", particles);
        scene.Create();
        xBench::LookDown();
        eQuantImpl::current = 5000;
        eQuantImpl::delta = kDt;
        context.Add(eOperationId("sprite.batching"), OP_NONE);
        context.Add(eOperationId("sprite.mesh"), OP_NONE);
        view = static_cast<xParticleFlow::eView*>(::eView::IR_Create("particle_flow"));
        const std::string block =
            "{birth {limit " + std::to_string(particles) +
            "}} {init {\"effect.move\" {x 0 100} {y 0 100} {z 10 5}}} {common {\"shape.sprite\" {sprite "
            "\"/tex/bench_spark\"}} {\"effect.acc_z\" -9.8} {\"effect.alpha\" 0.5} {\"effect.scale\" 0.5}}";
        xIo::eBufferStream source(block.data(), block.size());
        xIo::xSdl::eReader reader(&source);
        view->Load(reader);
        view->Animation(1);
        manager = xParticleFlow::eManager::SE_Find();
    }
    ~eFlowFrame()
    {
        ReleaseReference(view);
        scene.Destroy();
        ClearLayers();
        xSprite::MeshRelease();
    }
    // Untimed: the frame before's primitives go; every 10 frames the
    // particles are lifted back to 10 at rest.
    void Prepare()
    {
        ClearLayers();
        if (++frames % 10 == 0)
            for (uint32_t slot = 0; slot < manager->Pool().Top(); ++slot) {
                manager->Pool()[slot].position.z = 10;
                manager->Pool()[slot].velocity.z = 0;
            }
    }
    void Quant()
    {
        eQuantImpl::current += 50;
        const uint64_t before = xBench::Allocations();
        manager->Quant();
        context.Push();
        manager->Paint();
        eContext::Pop();
        flowAllocations += xBench::Allocations() - before;
        context.Operation(eOperationId("sprite.batching"))->Process();
        context.Operation(eOperationId("sprite.mesh"))->Process();
    }

    eHeadlessDevice device;
    xScene::eScene scene;
    eContext context;
    xParticleFlow::eView* view = nullptr;
    xParticleFlow::eManager* manager = nullptr;
    int frames = 0;
    // Allocated by the flows' step and paint alone.
    uint64_t flowAllocations = 0;
};

// The floor: positions and velocities in plain arrays, gravity and the
// step, then a billboard quad of the scaled size and halved alpha for
// each, written into one vertex array.
struct eFloor {
    explicit eFloor(int particles) : position(size_t(particles)), velocity(size_t(particles)), out(size_t(particles) * 4)
    {
        uint32_t s = 1;
        for (Vec3& p : position) {
            s = s * 0x7FF8A3EDu + 0x2AA01D31u;
            p = Vec3(float(s >> 24) - 128, float(s >> 16 & 0xFF) - 128, 10);
        }
    }
    void Prepare()
    {
        if (++frames % 10 == 0)
            for (size_t i = 0; i < position.size(); ++i) {
                position[i].z = 10;
                velocity[i].z = 0;
            }
    }
    void Quant()
    {
        const Matrix34& bill = cameraPerspective->UnpitchMatrix();
        Vec3 x = bill.AxisX(), y = bill.AxisY();
        x *= 4.0f;
        y *= 4.0f;
        xSprite::eVertex* at = out.data();
        for (size_t i = 0; i < position.size(); ++i, at += 4) {
            velocity[i].z += kGravity * kDt;
            Vec3 step = velocity[i];
            position[i] += step *= kDt;
            if (!PointInCamera(position[i]))
                continue;
            xBench::Billboard(at, position[i], x, y, eRGBAColor(255, 255, 255, 128));
        }
        benchmark::DoNotOptimize(out.data());
    }
    std::vector<Vec3> position, velocity;
    std::vector<xSprite::eVertex> out;
    int frames = 0;
};

void FlowSprites(benchmark::State& state)
{
    const int particles = int(state.range(0));
    eFlowFrame frame(particles);
    eFloor floor(particles);
    // Warm-up: the population is born, the batching's and the pool's
    // storage reach their size.
    for (int i = 0; i < 30; ++i) {
        frame.Prepare();
        frame.Quant();
    }
    frame.flowAllocations = 0;
    xBench::QuantBesideFloor(state, frame, floor, particles, "particle");
    state.counters["flow_allocs"] = double(frame.flowAllocations) / double(state.iterations());
    state.counters["visible"] = double(frame.manager->VisibleCount());
    state.counters["total"] = double(frame.manager->TotalCount());
    state.counters["primitives"] = double(LayerQueue(L_ENTITY).size());
}

BENCHMARK(FlowSprites)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
