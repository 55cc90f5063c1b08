// The frame selection and the clipped camera step, each beside the floor of
// the work it cannot avoid, in one run:
// - SelectBy(box) over 10,000 entities of one box volume (eight boundary
//   points; one shared description, as instances of a prototype have) on a
//   100 x 100 grid under a camera looking down, the frame over
//   the middle quarter of the screen, beside a loop that projects the same
//   points through the same matrix and tests them against the box: at most
//   1.5 times the floor.
// - Update of a clipped camera control at rest over a heightmap-like land
//   (the lifting's two Depth passes of 95 points each), beside the same 190
//   land-altitude and Waterize calls: at most 1.3 times the floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/camera_control.h"
#include "app/selection_entity.h"
#include "base/global_module.h"
#include "base/set.h"
#include "geometry/matrix34.h"
#include "loombase/tag.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "tests/support/camera_look_down.h"
#include "traceable/box.h"

namespace {

constexpr int kSide = 100;  // entities per grid row
const xGeometry::eBoxGeneric<Vec3> kFrame{Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 1)};

// A scene on the start modules, destroyed at the end.
class eBenchScene {
public:
    eBenchScene()
    {
        GlobalCreate("app.start");
        scene.Create();
    }
    ~eBenchScene()
    {
        scene.Destroy();
        GlobalDestroy("app.start");
    }
    xScene::eScene scene;
};

// The scene with the grid of entities, each of manager type 1 with a box
// volume of 1 x 1 x 2, seen from 100 above the middle.
class eGrid : public eBenchScene {
public:
    eGrid() : look(Vec3(0, 0, 0))
    {
        // One description for all, as the instances of a prototype share it.
        auto* generic = new xEntity::eVolumeGeneric;
        generic->Shape(new xTraceable::eBox(Vec3(1, 1, 2)));
        for (int i = 0; i < kSide * kSide; ++i) {
            auto* entity = new xEntity::eEntity;
            scene.RegisterEntity(entity, true);
            const Vec3 at(-90 + 1.8f * float(i % kSide), -90 + 1.8f * float(i / kSide), 0);
            entity->Manager(1);
            // The volume hangs on the skeleton's root, which the placement
            // moves.
            entity->CreateSkeleton();
            xEntity::VolumeAdd(entity, new xEntity::eVolume(generic))->Update();
            entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        }
        ReleaseReference(generic);
    }
    xTest::eLookDown look;
};

bool Inside(const xGeometry::eBoxGeneric<Vec3>& box, const Vec3& p)
{
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y && p.z >= box.min.z &&
           p.z <= box.max.z;
}

void BM_SelectByFrame(benchmark::State& state)
{
    eGrid grid;
    xSceneControl::eSelectionEntity selection;
    for (auto _ : state) {
        selection.SelectBy(kFrame, xSceneControl::SF_MANAGER_1);
        benchmark::DoNotOptimize(selection.Size());
    }
    state.counters["selected"] = double(selection.Size());
}

// The frame's list alone, without adding to the selection.
void BM_FrameList(benchmark::State& state)
{
    eGrid grid;
    const xSceneControl::eSelectionEntity selection;
    xSceneControl::eSelectionEntity::eEntities list;
    for (auto _ : state) {
        list.clear();
        selection.GetListBy(list, kFrame, xSceneControl::SF_MANAGER_1);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["listed"] = double(list.size());
}

void BM_SelectByFrameFloor(benchmark::State& state)
{
    eGrid grid;
    std::vector<Vec3> points;
    std::vector<Vec3> one;
    for (const xEntity::eEntity* entity : grid.scene.Entities()) {
        xEntity::GetBoundaryPoints(entity, one, xEntity::VA_NONE);
        if (one.size() != 8 || !one[0].IsEqual(entity->Position(), 1.5f)) {
            state.SkipWithError("a box volume does not give eight points at its entity");
            return;
        }
        points.insert(points.end(), one.begin(), one.end());
    }
    const Matrix44& xform = xRender::cameraPerspective->XFormMatrix();
    for (auto _ : state) {
        int inside = 0;
        for (const Vec3& p : points)
            inside += Inside(kFrame, xform.Xform(p)) ? 1 : 0;
        benchmark::DoNotOptimize(inside);
    }
}

// A heightmap-like land: 256 x 256 nodes a unit apart, interpolated.
class eRollingLand : public xScene::xLand::xInternal::eStandIn {
public:
    eRollingLand() : heights_(kNodes * kNodes)
    {
        for (int y = 0; y < kNodes; ++y)
            for (int x = 0; x < kNodes; ++x)
                heights_[size_t(y * kNodes + x)] = 3 * std::sin(float(x) * 0.1f) * std::cos(float(y) * 0.13f);
        previous_ = xScene::xLand::xInternal::SetStandIn(this);
    }
    ~eRollingLand() override { xScene::xLand::xInternal::SetStandIn(previous_); }
    float Altitude(const Vec2& p) const override
    {
        const float x = std::fmin(std::fmax(p.x + kNodes / 2, 0.f), kNodes - 1.001f);
        const float y = std::fmin(std::fmax(p.y + kNodes / 2, 0.f), kNodes - 1.001f);
        const int ix = int(x);
        const int iy = int(y);
        const float fx = x - float(ix);
        const float fy = y - float(iy);
        const float* row = &heights_[size_t(iy * kNodes + ix)];
        const float low = row[0] + (row[1] - row[0]) * fx;
        const float high = row[kNodes] + (row[kNodes + 1] - row[kNodes]) * fx;
        return low + (high - low) * fy;
    }
    Vec3 Normal(const Vec2&) const override { return Vec3(0, 0, 1); }
    float WaterAltitude() const override { return -100; }
    xScene::xLand::eType TypeByPos(const Vec2&) const override { return {}; }

private:
    static constexpr int kNodes = 256;
    std::vector<float> heights_;
    const eStandIn* previous_;
};

// The clipped control at rest over the land, the camera at the middle.
class eLiftedCamera : public eBenchScene {
public:
    eLiftedCamera() : look(Vec3(0, 0, 0)), clip_(Set<bool>("cam_clip")), lift_(Set<int>("cam_liftAuto"))
    {
        savedClip_ = clip_.Value();
        savedLift_ = lift_.Value();
        clip_.Value() = true;
        lift_.Value() = 1;
        xRender::eCamera& camera = *xRender::cameraPerspective;
        camera.ViewAngle(0.6f);
        camera.Distance(40);
        camera.Update(nullptr);
        // Settled: the height at rest inside the steady band.
        for (int i = 0; i < 2000; ++i)
            control.Update(false, 1.6f);
    }
    ~eLiftedCamera()
    {
        clip_.Value() = savedClip_;
        lift_.Value() = savedLift_;
    }

    template <class T>
    static xSet::eSet<T>& Set(const char* name)
    {
        return *static_cast<xSet::eSet<T>*>(xSet::Search(name, &typeid(T)));
    }

    eRollingLand land;
    xTest::eLookDown look;
    xSceneControl::eCameraControl control;

private:
    xSet::eSet<bool>& clip_;
    xSet::eSet<int>& lift_;
    bool savedClip_ = true;
    int savedLift_ = 1;
};

void BM_CameraUpdateLifting(benchmark::State& state)
{
    eLiftedCamera lifted;
    for (auto _ : state) {
        lifted.control.Update(false, 1.6f);
        benchmark::DoNotOptimize(xRender::cameraPerspective->Position().z);
    }
}

void BM_CameraUpdateLiftingFloor(benchmark::State& state)
{
    eLiftedCamera lifted;
    const float r = eLiftedCamera::Set<float>("cam_liftRadius").Value();
    const Vec3 eye = xRender::cameraPerspective->Origin();
    std::vector<Vec2> points;
    for (const float radius : {r / 2, r})
        for (const Vec3& u : xSceneControl::eCameraControl::eAutoLiftingVolume().points)
            points.emplace_back(eye.x + u.x * radius, eye.y + u.y * radius);
    for (auto _ : state) {
        float highest = -1e38f;
        for (const Vec2& p : points) {
            Vec3 q(p.x, p.y, xScene::LandAltitude(p));
            xScene::Waterize(q);
            highest = std::fmax(highest, q.z);
        }
        benchmark::DoNotOptimize(highest);
    }
    state.counters["points"] = double(points.size());
}

}  // namespace

BENCHMARK(BM_SelectByFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectByFrameFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CameraUpdateLifting);
BENCHMARK(BM_CameraUpdateLiftingFloor);
