// The scene's active-lights quant with 1,000 light views on the bones of
// one entity's skeleton: point lights and spots, half of them with an
// animated colour, a third pulsing, scattered (seeded, the same every run)
// over a 400-unit square of which the camera, 100 above its middle looking
// down, sees about a quarter. Each iteration is one quant: every light
// updated, culled, listed and the list ordered. "per_light" is the time of
// one light's share.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "base/event.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/light/light_local.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/view/view_active_lights.h"
#include "scene/view/view_light.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"

namespace {

constexpr int kLights = 1000;

std::unique_ptr<eLightView> Template(const std::string& block)
{
    xIo::eBufferStream stream(block.data(), block.size());
    xIo::xSdl::eReader reader(&stream);
    auto view = std::make_unique<eLightView>();
    view->Load(reader);
    return view;
}

void Look()
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    camera.DisableUpdate(true);
    camera.FOV(1.5707964f);
    camera.ViewPortSize(Vec2(100, 100));
    camera.Position(Vec3(0, 0, 0));
    camera.Distance(100);
    camera.YawAngle(0);
    camera.ViewAngle(1.5707964f);
    camera.DisableUpdate(false);
    camera.Update(nullptr);
}

void BM_ActiveLightsQuant(benchmark::State& state)
{
    xScene::eExtenders extenders;
    eEventRouter router;
    // The lights' service is made on first use; nothing else is needed.
    xScene::SetCurrent(&extenders, &router);
    const xRender::eCamera savedCamera = *xRender::cameraPerspective;
    Look();
    const uint32_t savedClock = eQuantImpl::current;
    eQuantImpl::current = 10000;
    {
        const std::unique_ptr<eLightView> templates[] = {
            Template("{radius 12} {radius0 2} {priority 1}"),
            Template("{radius 10} {animator {timer {mode loop} {duration 1.5}} {visibility {peak {min 0.5} {max 1}}}}"),
            Template("{type spot} {angle 40} {angle0 20} {radius 20} {pulseperiod 0.5 0.2}"),
            Template("{type spot} {angle 60} {radius 15} {priority 2} {animator {timer {mode loop} {duration 2}} "
                     "{redlight {linear {min 0.2} {max 1}}}}"),
            Template("{radius 8} {pulseperiod 0.3} {animator {timer {duration 0.25}} {visibility 0.8}}"),
            Template("{radius 14} {offset 0 0 2}"),
        };
        xEntity::eEntity entity;
        eSkeleton skeleton;
        skeleton.Owner(&entity);
        std::mt19937 random(106);
        std::uniform_real_distribution<float> at(-200, 200), turn(-1, 1);
        for (int i = 0; i < kLights; ++i) {
            const eLightView& source = *templates[i % 6];
            auto* view = static_cast<eLightView*>(source.GetInstance(source.GetCopyFlags()));
            auto* bone = new xBone::eBone;
            bone->LinkTo(&skeleton);
            Matrix34 place = Matrix34::ID;
            place.AxisX() = Vec3(turn(random), turn(random), -1);
            place.Position() = Vec3(at(random), at(random), 0);
            bone->MatrixBase(place);
            bone->AddView(view);
            view->Animation(5);
        }
        xView::eActiveLights& lights = *xView::eActiveLights::Get();
        for (auto _ : state) {
            eQuantImpl::current += 40;
            lights.Quant();
            benchmark::DoNotOptimize(xRender::xLight::visibles.data());
        }
        state.counters["per_light"] = benchmark::Counter(double(state.iterations()) * kLights,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["listed"] = double(xRender::xLight::visibles.size());
    }
    extenders.Delete();
    xScene::SetCurrent(nullptr, nullptr);
    eQuantImpl::current = savedClock;
    *xRender::cameraPerspective = savedCamera;
}
BENCHMARK(BM_ActiveLightsQuant)->Unit(benchmark::kMicrosecond);

}  // namespace
