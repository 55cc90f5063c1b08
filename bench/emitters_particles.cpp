// Particle systems on the recorder: 40,000 live sprite particles of one
// "particle_system" view, falling under gravity and bouncing on flat land
// (restitution 0.5), stepped by the manager and painted through the sprite
// batching into the sprite mesh pool, one frame a quant; beside a floor over
// plain arrays that does the same motion and land test and writes the same
// four billboard vertices each (target: at most 3 times the floor), with the
// heap allocations per frame after warm-up (target: none). Every 40 frames
// both lift their particles back to 10 at rest, untimed, so that they keep
// falling onto the land and bouncing in the camera's view.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/global_module.h"
#include "emitters/manager.h"
#include "emitters/view.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "particle_bench_scene.h"
#include "quant_beside_floor.h"
#include "render/context/context.h"
#include "render/context/operation.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite_mesh.h"
#include "render/sprite/sprite_types.h"
#include "scene/bone/bone.h"
#include "scene/land/land_extender.h"
#include "scene/scene/scene.h"

namespace {

using namespace xRender;

constexpr float kDt = 0.05f;
constexpr float kGravity = 9.8f;

float Flat(const Vec2&) { return 0; }

struct eSystemFrame {
    explicit eSystemFrame(int particles)
    {
        xBench::StartOnce();
        xScene::xLand::PrecisedAltitude(&Flat);
        scene.Create();
        xBench::LookDown();
        eQuantImpl::current = 5000;
        eQuantImpl::delta = kDt;
        context.Add(eOperationId("sprite.batching"), OP_NONE);
        context.Add(eOperationId("sprite.mesh"), OP_NONE);
        auto* view = static_cast<xParticleSystem::eView*>(::eView::IR_Create("particle_system"));
        const std::string n = std::to_string(particles);
        const std::string block = "{generator {particlesinblock " + n + "} {totalparticles " + n +
                                  "} {axisz} {emissionarea {radius 100} {alpha1 30}} {particleinit {speed 5 2} "
                                  "{lifetime 100000}}} {offset 0 0 10} {mover {gravity {value 9.8}} {collisions "
                                  "{precised} {restitution 0.5}}} {visualizer {stage {sprite \"/tex/bench_spark\"}}}";
        xIo::eBufferStream source(block.data(), block.size());
        xIo::xSdl::eReader reader(&source);
        view->Load(reader);
        bone->AddView(view);
        view->Animation(1);
        manager = xParticleSystem::eManager::Get();
    }
    ~eSystemFrame()
    {
        delete bone;
        scene.Destroy();
        xScene::xLand::PrecisedAltitude(nullptr);
        ClearLayers();
        xSprite::MeshRelease();
    }
    // Untimed: the frame before's primitives go; every 40 frames the
    // particles are lifted back to 10 at rest.
    void Prepare()
    {
        ClearLayers();
        if (++frames % 40 == 0)
            for (xParticleSystem::eParticle* p = manager->Newest(); p; p = p->next) {
                p->position.z = 10;
                p->speed.z = 0;
                p->flags &= uint16_t(~xParticleSystem::eParticle::F_REST);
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
        systemAllocations += xBench::Allocations() - before;
        context.Operation(eOperationId("sprite.batching"))->Process();
        context.Operation(eOperationId("sprite.mesh"))->Process();
    }

    eHeadlessDevice device;
    xScene::eScene scene;
    eContext context;
    xBone::eBone* bone = new xBone::eBone;
    xParticleSystem::eManager* manager = nullptr;
    int frames = 0;
    // Allocated by the systems' step and paint alone.
    uint64_t systemAllocations = 0;
};

// The floor: positions and velocities in plain arrays, the land test, the
// step and gravity, then a billboard quad for each in one vertex array.
struct eFloor {
    explicit eFloor(int particles)
        : position(size_t(particles)), velocity(size_t(particles)), tested(size_t(particles), 0),
          out(size_t(particles) * 4)
    {
        uint32_t s = 1;
        for (Vec3& p : position) {
            s = s * 0x7FF8A3EDu + 0x2AA01D31u;
            p = Vec3(float(s >> 24) - 128, float(s >> 16 & 0xFF) - 128, 10);
        }
    }
    void Prepare()
    {
        if (++frames % 40 == 0)
            for (size_t i = 0; i < position.size(); ++i) {
                position[i].z = 10;
                velocity[i].z = 0;
            }
    }
    void Quant()
    {
        const Matrix34& bill = cameraPerspective->UnpitchMatrix();
        Vec3 x = bill.AxisX(), y = bill.AxisY();
        x *= 0.4f;
        y *= 0.4f;
        xSprite::eVertex* at = out.data();
        for (size_t i = 0; i < position.size(); ++i, at += 4) {
            Vec3& p = position[i];
            Vec3& v = velocity[i];
            if (0 > p.z) {
                p.z = 0;
                if (tested[i]) {
                    v.z = -v.z * 0.5f;
                    if (v.Norm2() < 2.25e-6f)
                        v = Vec3(0, 0, 0);
                }
            }
            tested[i] = 1;
            Vec3 step = v;
            p += step *= kDt;
            v.z += -kGravity * kDt;
            if (!PointInCamera(p))
                continue;
            xBench::Billboard(at, p, x, y, eRGBAColor(255, 255, 255, 255));
        }
        benchmark::DoNotOptimize(out.data());
    }
    std::vector<Vec3> position, velocity;
    std::vector<uint8_t> tested;
    std::vector<xSprite::eVertex> out;
    int frames = 0;
};

void SystemSprites(benchmark::State& state)
{
    const int particles = int(state.range(0));
    eSystemFrame frame(particles);
    eFloor floor(particles);
    // Warm-up: the population is born, the batching's and the pool's
    // storage reach their size.
    for (int i = 0; i < 30; ++i) {
        frame.Prepare();
        frame.Quant();
    }
    frame.systemAllocations = 0;
    xBench::QuantBesideFloor(state, frame, floor, particles, "particle");
    state.counters["system_allocs"] = double(frame.systemAllocations) / double(state.iterations());
    state.counters["painted"] = double(frame.manager->Painted());
    state.counters["total"] = double(frame.manager->Count());
    state.counters["primitives"] = double(LayerQueue(L_ENTITY).size());
}

BENCHMARK(SystemSprites)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
