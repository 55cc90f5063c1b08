// Decals and lights on the headless device:
// - casting static decals onto a ground of 100,352 faces (the pieces
//   clipped by the slicer and entered into the group meshes), beside the
//   slicer alone fed the same triangles and the same outlines and writing
//   the same pieces.
//   Target: the cast at most 1.5 times the slicer alone.
// - the scene's active-lights quant with 1,000 light views on the bones of
//   one entity's skeleton: point lights and spots, half of them with an
//   animated colour, a third pulsing, scattered (seeded, the same every run)
//   over a 400-unit square of which the camera, 100 above its middle looking
//   down, sees about a quarter. Each iteration is one quant: every light
//   updated, culled, listed and the list ordered. "per_light" is the time of
//   one light's share. Then 3,000 lights of which every other one left the
//   pool again, the pool as they left it beside the pool compacted: its
//   blocks and slots, and the quant no slower.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/event.h"
#include "geometry/polygon2.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/context/paint_targets.h"
#include "render/device/render_device.h"
#include "render/light/light_local.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/mesh_slicer.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/view/view_active_lights.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_light.h"
#include "scene/view/view_poly.h"
#include "tests/support/sdl_text.h"
#include "tests/support/start_modules.h"

namespace {

using xRender::xSprite::eVertex;

// 224 x 224 cells of 2 units: 50,625 vertices, 100,352 faces.
constexpr int kCells = 224;
constexpr float kCell = 2;
constexpr uint32_t kFormat = 23;

xRender::xPolyMesh::ePolyMesh* Ground()
{
    const int side = kCells + 1;
    auto* mesh = new xRender::xPolyMesh::ePolyMesh(false);
    mesh->Create(kFormat, side * side, kCells * kCells * 6);
    {
        xRender::xMesh::eVertices v = mesh->Vertices(0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const auto at = v[y * side + x];
                // A gently waving ground.
                at.Position() = Vec3(x * kCell, y * kCell, float((x * 7 + y * 3) % 5) * 0.1f);
                at.Normal() = Vec3(0, 0, 1);
                at.Color() = xColors::WHITE;
                at.UV(0) = Vec2(float(x), float(y));
            }
    }
    uint16_t* i = mesh->LockIndices(xRender::LOCK_WRITE, 0, 0);
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            const auto a = uint16_t(y * side + x), b = uint16_t(a + 1), c = uint16_t(a + side), d = uint16_t(c + 1);
            // Clockwise seen from above, as the slicer takes them.
            const uint16_t face[6] = {a, c, b, c, d, b};
            for (const uint16_t k : face)
                *i++ = k;
        }
    mesh->UnlockIndices();
    mesh->Bound({Vec3(0, 0, 0), Vec3(kCells * kCell, kCells * kCell, 1)});
    return mesh;
}

// Where decal n lies: spread over the ground.
Matrix34 Place(int n)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(10 + float((n * 37) % 420), 10 + float((n * 91) % 420), 3);
    return m;
}

// A scene whose one polygon extractor carries the ground, and the decals
// over it: one template of an 8 x 8 texel sprite and its instances.
class eDecalGround {
public:
    explicit eDecalGround(int count)
    {
        static const bool started = (xTest::CreateStartModules(), true);
        benchmark::DoNotOptimize(started);
        xRender::paintTargets = xRender::PT_SCENE;
        previous_ = xScene::eScene::the;
        xScene::eScene::the = &scene_;
        entity_.CreateSkeleton();
        auto* view = new ePolyView;
        view->Mesh(Ground());
        view->Flag(eView::F_DECAL_TARGET, true);
        ground = view->Mesh();
        entity_.Skeleton()->AddView(view);
        scene_.RegisterPolygonExtractor(&entity_, true);
        xTest::eTextReader r("{sprite \"mark\"}");
        templ_ = std::make_unique<eDecalView>();
        templ_->Load(r.reader);
        templ_->Sprite()->Create({8, 8}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, 0});
        templ_->Sprite()->Axis({4, 4});
        for (int n = 0; n < count; ++n)
            decals.emplace_back(static_cast<eDecalView*>(templ_->GetInstance(1)));
    }
    ~eDecalGround()
    {
        decals.clear();
        templ_.reset();
        scene_.RegisterPolygonExtractor(&entity_, false);
        xScene::eScene::the = previous_;
        xRender::xGroupMesh::Clear();
        xRender::paintTargets = 0;
    }

    xRender::eHeadlessDevice device;
    std::vector<std::unique_ptr<eDecalView>> decals;
    xRender::xPolyMesh::ePolyMesh* ground = nullptr;

private:
    xScene::eScene scene_;
    xEntity::eEntity entity_;
    std::unique_ptr<eDecalView> templ_;
    xScene::eScene* previous_;
};

void BM_DecalCastStatic(benchmark::State& state)
{
    eDecalGround scene(int(state.range(0)));
    size_t pieces = 0;
    for (auto _ : state) {
        pieces = 0;
        for (size_t n = 0; n < scene.decals.size(); ++n) {
            eDecalView& decal = *scene.decals[n];
            decal.Rebuild();
            decal.Update(Place(int(n)));
            pieces += decal.TransitMeshes().size();
        }
        benchmark::DoNotOptimize(pieces);
    }
    if (pieces != scene.decals.size())
        state.SkipWithError("a decal found no ground");
    state.counters["decals"] = double(scene.decals.size());
}
BENCHMARK(BM_DecalCastStatic)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// The slicer alone: the ground's triangles seen from above, cut by each
// decal's outline, the pieces written with the ground's vertex data.
void BM_DecalSlicerAlone(benchmark::State& state)
{
    eDecalGround scene(1);
    eDecalView& decal = *scene.decals[0];
    decal.Update(Matrix34::ID);
    eVertex quad[4];
    const Matrix34 own = decal.ResolutionScaledMatrix(Matrix34::ID);
    decal.Sprite()->UpdateVertices(quad, &own);
    xRender::xPolyMesh::ePolyMesh& ground = *scene.ground;
    const int count = int(state.range(0));
    xRender::xMesh::eSlicer slicer;
    std::vector<eVertex> out;
    std::vector<uint16_t> indices;
    size_t pieces = 0;
    for (auto _ : state) {
        pieces = 0;
        const xRender::xMesh::eVertices source = ground.Vertices(0);
        const uint16_t* triangles = ground.LockIndices(xRender::LOCK_READONLY, 0, 0);
        for (int n = 0; n < count; ++n) {
            const Vec3 at = Place(n).Position();
            Vec2 q[4];
            for (int k = 0; k < 4; ++k)
                q[k] = Vec2(quad[k].position.x + at.x, quad[k].position.y + at.y);
            const xGeometry::ePolygon2 outline(q[0], q[1], q[3], q[2]);
            for (int f = 0; f < ground.IndexCount() / 3; ++f) {
                const Vec3& a = source[triangles[3 * f]].Position();
                const Vec3& b = source[triangles[3 * f + 1]].Position();
                const Vec3& c = source[triangles[3 * f + 2]].Position();
                slicer.AddTriangle(Vec2(a.x, a.y), Vec2(b.x, b.y), Vec2(c.x, c.y), f);
            }
            slicer.Process(outline, xRender::xMesh::eSlicer::INSIDE);
            if (slicer.Valid()) {
                out.resize(size_t(slicer.VertexCount()));
                indices.resize(size_t(slicer.IndexCount()));
                const xRender::xMesh::eVertexInfo info(int(sizeof(eVertex)), kFormat);
                const xRender::xMesh::eVertices into(out.data(), slicer.VertexCount(), info);
                slicer.GetMesh({into, indices.data(), kFormat}, source, triangles);
                ++pieces;
            }
            slicer.Clear();
        }
        ground.UnlockIndices();
        benchmark::DoNotOptimize(pieces);
    }
    if (pieces != size_t(count))
        state.SkipWithError("an outline found no ground");
    state.counters["decals"] = double(count);
}
BENCHMARK(BM_DecalSlicerAlone)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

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

// The lights' quant over `lights` light views scattered as above, every
// one entered into the pool; with a leaving step above 1, every step-th
// light then leaves again, and the pool is compacted first when asked.
void ActiveLightsQuant(benchmark::State& state, int lights, int leaving, bool optimize)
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
        std::vector<eLightView*> views;
        for (int i = 0; i < lights; ++i) {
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
            views.push_back(view);
        }
        xView::eActiveLights& pool = *xView::eActiveLights::Get();
        int kept = lights;
        if (leaving > 1)
            for (size_t i = 0; i < views.size(); i += size_t(leaving), --kept)
                views[i]->Animation(2);
        if (optimize)
            pool.Optimize();
        for (auto _ : state) {
            eQuantImpl::current += 40;
            pool.Quant();
            benchmark::DoNotOptimize(xRender::xLight::visibles.data());
        }
        state.counters["per_light"] = benchmark::Counter(double(state.iterations()) * kept,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["listed"] = double(xRender::xLight::visibles.size());
        state.counters["blocks"] = double(pool.Blocks());
        state.counters["slots"] = double(pool.Count());
    }
    extenders.Delete();
    xScene::SetCurrent(nullptr, nullptr);
    eQuantImpl::current = savedClock;
    *xRender::cameraPerspective = savedCamera;
}

void BM_ActiveLightsQuant(benchmark::State& state) { ActiveLightsQuant(state, kLights, 0, false); }
BENCHMARK(BM_ActiveLightsQuant)->Unit(benchmark::kMicrosecond);

// 3,000 lights of which every other one left again, the pool as they left
// it (Arg 0) and compacted (Arg 1): the same lights a quant, in fewer
// blocks after the compaction, and no slower.
void BM_ActiveLightsQuantHoled(benchmark::State& state)
{
    ActiveLightsQuant(state, 3000, 2, state.range(0) != 0);
}
BENCHMARK(BM_ActiveLightsQuantHoled)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
