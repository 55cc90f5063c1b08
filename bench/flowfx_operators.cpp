// Particle operators on the recorder: 50,000 particles of one flow whose
// common block runs "speed.cone", "force.damping", "force.wind",
// "collide.land", "animate" (of "effect.acc_z") and "test.age" every
// frame, stepped by the manager; beside a floor over plain arrays that does
// the same maths with the same kind of draws (target: at most 2.5 times
// the floor), with the heap allocations per frame after warm-up (target:
// none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "base/set.h"
#include "flowfx/manager.h"
#include "flowfx/view.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "render/device/render_device.h"
#include "scene/env/env_wind.h"
#include "scene/land/land_extender.h"
#include "scene/scene/scene.h"

namespace {

constexpr float kDt = 0.05f;

float Flat(const Vec2&) { return 0; }

struct eOperatorsFrame {
    explicit eOperatorsFrame(int particles)
    {
        static const bool started = (GlobalCreate("app.start"), true);
        (void)started;
        static_cast<xSet::eSet<int>*>(xSet::Search("g_FLOWFXMaxParticles", &typeid(int)))->Value() = particles;
        xScene::xLand::PrecisedAltitude(&Flat);
        xScene::xEnvironment::ApplyWind(Vec3(1, 0.5f, 0), 1);
        scene.Create();
        eQuantImpl::current = 5000;
        eQuantImpl::delta = kDt;
        view = static_cast<xParticleFlow::eView*>(::eView::IR_Create("particle_flow"));
        const std::string block =
            "{birth {limit " + std::to_string(particles) +
            "}} {init {\"effect.move\" {x 0 50} {y 0 50} {z 5 5}}} {common {\"shape.none\"} {\"speed.cone\" 1 {angle "
            "30}} {\"force.damping\" 0.5} {\"force.wind\" 0.5} {\"collide.land\" {precized 1} {restitution 0.5}} "
            "{\"animate\" 2 {loop 1} {\"effect.acc_z\" {to -9.8}}} {\"test.age\" 1 {time born} {\"effect.acc_z\" "
            "-1}}}";
        xIo::eBufferStream source(block.data(), block.size());
        xIo::xSdl::eReader reader(&source);
        view->Load(reader);
        view->Animation(1);
        manager = xParticleFlow::eManager::SE_Find();
    }
    ~eOperatorsFrame()
    {
        ReleaseReference(view);
        scene.Destroy();
        xScene::xLand::PrecisedAltitude(nullptr);
    }
    void Quant()
    {
        eQuantImpl::current += 50;
        manager->Quant();
    }

    xRender::eHeadlessDevice device;
    xScene::eScene scene;
    xParticleFlow::eView* view = nullptr;
    xParticleFlow::eManager* manager = nullptr;
};

// The floor: the same six rules over plain arrays, draws from a
// generator of the same kind.
struct eFloor {
    explicit eFloor(int particles)
        : p(size_t(particles)), v(size_t(particles)), seed(size_t(particles)), born(size_t(particles), 5000),
          init(size_t(particles), 0), collided(size_t(particles), 0)
    {
        uint32_t s = 1;
        for (size_t i = 0; i < p.size(); ++i) {
            s = s * 0x7FF8A3EDu + 0x2AA01D31u;
            seed[i] = s >> 8;
            p[i] = Vec3(float(s >> 24) - 128, float(s >> 16 & 0xFF) - 128, 5);
        }
    }
    static uint32_t Draw(uint32_t& s)
    {
        s = s * 0x7FF8A3EDu + 0x2AA01D31u;
        return s >> 8;
    }
    void Quant()
    {
        now += 50;
        const float cone = 0.5235988f, factor = std::exp(-kDt / 0.5f);
        const Vec3 wind(1, 0.5f, 0);
        for (size_t i = 0; i < p.size(); ++i) {
            uint32_t s = seed[i] = Draw(seed[i]);
            // speed.cone
            const float a = float(Draw(s)) * 6.2831853f / 16777216.0f;
            const float theta = float(Draw(s)) / 16777216.0f * cone;
            v[i] += Vec3(std::cos(a) * std::sin(theta), std::sin(a) * std::sin(theta), std::cos(theta));
            // force.damping, force.wind
            v[i] *= factor;
            p[i].DisplaceU(wind, kDt * 0.5f);
            // animate: acc_z to -9.8 over a 2 s loop from the stage clock
            const float t = std::fmod(float(int32_t(now - born[i])) * 0.001f, 2.0f);
            v[i].z += -9.8f * (t / 2) * kDt;
            // test.age 1 s since birth
            if (1 <= float(int32_t(now - born[i])) * 0.001f)
                v[i].z += -1 * kDt;
            // the step, then collide.land on flat ground at 0
            Vec3 step = v[i];
            p[i] += step *= kDt;
            if (0 <= p[i].z) {
                collided[i] = 0;
            } else {
                p[i].z = 0;
                if (init[i]) {
                    if (collided[i]) {
                        v[i] = Vec3(0, 0, 0);
                    } else {
                        collided[i] = 1;
                        v[i] = Vec3(0.5f * v[i].x, 0.5f * v[i].y, -0.5f * v[i].z);
                    }
                }
            }
            init[i] = 1;
        }
        benchmark::DoNotOptimize(p.data());
    }
    std::vector<Vec3> p, v;
    std::vector<uint32_t> seed, born;
    std::vector<uint8_t> init, collided;
    uint32_t now = 5000;
};

void FlowOperators(benchmark::State& state)
{
    const int particles = int(state.range(0));
    eOperatorsFrame frame(particles);
    eFloor floor(particles);
    for (int i = 0; i < 30; ++i)
        frame.Quant();
    xBench::QuantBesideFloor(state, frame, floor, particles, "particle");
    state.counters["total"] = double(frame.manager->TotalCount());
}

BENCHMARK(FlowOperators)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
