// The scene's paint of one frame over 1,000 and 10,000 entities, half of
// them in the camera's view and half far outside it: the view pyramid's
// search, the paint list sorted by render id, and each entity in view
// painted (its notifications, opacity, hooks, level, lights, its skeleton's
// one view) on the headless device, whose record is emptied between frames
// outside the timing. "frames_per_s" is the frame rate; "painted" the
// entities painted per frame. "allocs" counts the heap allocations per
// frame once the paint's lists have grown, over frames painted without a
// device (the headless device's own record grows with what it records).
// The chained paint gives every entity the coupling bones of a trailer and
// hangs each behind the one before, against as many left unlinked: a linked
// entity is painted with the opacity of what it hangs on.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "scene_app_start.h"
#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linking.h"
#include "scene/scene/scene.h"
#include "scene/view/view.h"

// The allocations counted so far by the program's allocation functions
// (scene_notify.cpp).
long CountedAllocations();

namespace {

constexpr int kWarmFrames = 3;
constexpr int kCountedFrames = 100;


// A view of a box around its bone that counts its paints.
class eBoxView : public eView {
public:
    explicit eBoxView(long* painted) : painted_(painted) {}
    int GetBoundingBox(xGeometry::eBox3& box, const Matrix34&) const override
    {
        box = {Vec3(-1, -1, -1), Vec3(1, 1, 1)};
        return BT_LOCAL;
    }
    void Paint(const Matrix34&) override { ++*painted_; }

private:
    long* painted_;
};

// A created scene of live entities, each with one view, scattered over a
// square of 40 around the camera's look-at point or one far beside it.
struct ePaintWorld {
    explicit ePaintWorld(int entities, bool chained = false)
    {
        xSceneBench::AppStart();
        xRender::eCamera& camera = *xRender::cameraPerspective;
        camera.DisableUpdate(true);
        camera.ViewPortSize(Vec2(800, 600));
        camera.Position(Vec3(0, 0, 0));
        camera.Distance(60);
        camera.DisableUpdate(false);
        camera.Update(nullptr);

        scene.Create();
        std::mt19937 random(0x5eed);
        std::uniform_real_distribution<float> at(-20, 20);
        for (int i = 0; i < entities; ++i) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(&prototype, 0);
            entity->ConstrainMode(xEntity::eEntity::eCM_None);
            const float away = i % 2 ? 5000.0f : 0.0f;
            entity->InitPlacement(Vec3(at(random) + away, at(random), 1), Vec3(1, 0, 0),
                                  xEntity::eEntity::eIP_Position | xEntity::eEntity::eIP_Direction);
            entity->CreateSkeleton();
            auto* view = new eBoxView(&painted);
            view->Flag(eView::F_ACTIVE, true);
            entity->Skeleton()->AddView(view);
            entity->Skeleton()->RenderId(eSkeleton::eRenderId(random()));
            scene.RegisterEntity(entity, true);
            entity->Spawn();
            if (chained)
                Couple(entity);
            entity->Skeleton()->ViewVolumeUpdate(true);
        }
    }

    // The entity gets the bones a trailer link couples and is hung behind
    // the entity made before it.
    void Couple(xEntity::eEntity* entity)
    {
        for (const char* name : {"link1", "link2"}) {
            auto* bone = new xBone::eBone;
            bone->Name(eTag(name));
            bone->LinkTo(entity->Skeleton());
        }
        if (last)
            xEntity::LinkTrailer(last, entity, false);
        last = entity;
    }
    xEntity::eEntity* last = nullptr;
    ~ePaintWorld() { scene.Destroy(); }

    xEntity::eEntity prototype;
    xScene::eScene scene;
    long painted = 0;
};

void BM_Scene_Paint(benchmark::State& state)
{
    ePaintWorld world(int(state.range(0)), state.range(1) != 0);
    for (int i = 0; i < kWarmFrames; ++i)
        world.scene.Paint();
    const long before = CountedAllocations();
    for (int i = 0; i < kCountedFrames; ++i)
        world.scene.Paint();
    const long allocations = CountedAllocations() - before;

    xRender::eHeadlessDevice device;
    world.painted = 0;
    for (auto _ : state) {
        world.scene.Paint();
        state.PauseTiming();
        device.Device().ClearRecord();
        state.ResumeTiming();
    }
    const double frames = double(state.iterations());
    state.counters["allocs"] = double(allocations) / kCountedFrames;
    state.counters["painted"] = double(world.painted) / frames;
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Scene_Paint)->Args({1000, 0})->Args({10000, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Scene_Paint)
    ->ArgsProduct({{2000, 4000, 8000, 16000}, {0, 1}})
    ->ArgNames({"entities", "chained"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
