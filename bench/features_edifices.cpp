// The edifices' quant and the silhouette layer, each beside its floor.
// Edifices: 200 of five entities, each entity with two interior zones in
// which five of 50 user units are registered (all of them just outside the
// shapes, so that every test runs to its end), every edifice due each
// quant; the floor tests the same zones' shapes against the same units'
// positions. Silhouette: 1,000 primitives through "silhouette" (drawn flat
// and handed on white to "silhouette.render") on the recording device,
// beside the same primitives drawn twice in a plain 3-D layer. Counters:
// time per edifice or primitive of each, their ratio and the heap
// allocations per quant or frame (for the frames also those of each side).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "features/edifices.h"
#include "features/silhouette_layers.h"
#include "geometry/dispatch.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"
#include "render/mesh/mesh.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_players.h"
#include "scene/spatial/spatial_area.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kEdifices = 200;
constexpr int kParts = 5;
constexpr int kUnits = 50;
constexpr int kPerZone = 5;
constexpr int kPrimitives = 1000;
constexpr xEntity::ePlayerId kUser{1};

void StartOnce()
{
    static const bool started = (xTest::CreateStartModules(), true);
    (void)started;
}

class eEdificeWorld {
public:
    eEdificeWorld() : parts_(kEdifices * kParts), units_(kUnits), areas_(kUnits)
    {
        StartOnce();
        scene_.Create();
        scene_.GameMode(true);
        xScene::ePlayers::Get()->User(kUser);
        for (int u = 0; u < kUnits; ++u) {
            xEntity::eEntity& unit = units_[size_t(u)];
            unit.Player(kUser);
            unit.Flag(xEntity::xFlags::auto_operatable, true);
            unit.UpdateOperatable();
            Matrix34 place = Matrix34::ID;
            place.Position() = Vec3(5.5f + 0.01f * float(u), 0, 0);  // just outside every shape
            unit.ConstrainMode(xEntity::eEntity::eCM_None);
            unit.SetPlacementMatrix(place, nullptr);
            areas_[size_t(u)].Owner(&unit);
        }
        edifices_ = xHelper::eEdifices::Get();
        int next = 0;
        for (int e = 0; e < kEdifices; ++e) {
            auto* edifice = static_cast<xHelper::eEdifice*>(edifices_->Item_New("e" + std::to_string(e)));
            edifices_->Items().push_back(edifice);
            for (int p = 0; p < kParts; ++p) {
                xEntity::eEntity& part = parts_[size_t(e * kParts + p)];
                auto* zones = static_cast<xEntity::eZones*>(part.ExtenderCreate("zones"));
                static const char kZones[] =
                    "{area \"interior_a\" {circle2 {radius 5}}} {area \"interior_b\" {circle2 {radius 5}}}";
                xIo::eBufferStream in(kZones, sizeof(kZones) - 1);
                xIo::xSdl::eReader reader(&in);
                for (auto it = reader.begin(); it != reader.end(); ++it)
                    zones->LoadLocal(it);
                for (xEntity::eZone* zone : *zones) {
                    zone->area.Flags(zone->area.Flags() | xSpatial::eArea::AF_Contacts);
                    if (zone == &zones->BoundaryZone())
                        continue;
                    for (int k = 0; k < kPerZone; ++k)
                        zone->area.ReportCollision({0, 0, &zone->area, &areas_[size_t(next++ % kUnits)]});
                    floorZones_.push_back(zone);
                }
                edifice->AddItem(&part);
            }
        }
    }
    ~eEdificeWorld()
    {
        edifices_->Clear();
        scene_.Destroy();
    }
    // Every edifice due.
    void Prepare() { eQuantImpl::current += 500; }
    void Quant() { edifices_->Quant(); }
    bool AllClosed() const
    {
        for (int i = 0; i < edifices_->Size(); ++i)
            if (edifices_->Edifice(i)->Open())
                return false;
        return true;
    }
    const std::vector<xEntity::eZone*>& Zones() const { return floorZones_; }

private:
    xScene::eScene scene_;
    std::vector<xEntity::eEntity> parts_;
    std::vector<xEntity::eEntity> units_;
    std::vector<xSpatial::eArea> areas_;
    xHelper::eEdifices* edifices_ = nullptr;
    std::vector<xEntity::eZone*> floorZones_;
};

// The same zones' shapes against the positions of the units registered in them.
class eEdificeFloor {
public:
    explicit eEdificeFloor(const std::vector<xEntity::eZone*>& zones) : zones_(zones) {}
    void Quant()
    {
        int inside = 0;
        for (const xEntity::eZone* zone : zones_)
            for (const xSpatial::eCollisionPoint& contact : zone->area.Contacts()) {
                const Vec3& p = contact.other->Owner()->Position();
                inside += xGeometry::Intersecting(*zone->Placed(), Vec2(p.x, p.y));
            }
        benchmark::DoNotOptimize(inside);
    }

private:
    const std::vector<xEntity::eZone*>& zones_;
};

void BM_Edifices_Quant(benchmark::State& state)
{
    eQuantImpl::current = 10000;
    eEdificeWorld world;
    eEdificeFloor floor(world.Zones());
    world.Quant();
    if (!world.AllClosed()) {
        state.SkipWithError("a unit outside every shape opened an edifice");
        return;
    }
    xBench::QuantBesideFloor(state, world, floor, kEdifices, "edifice");
}
BENCHMARK(BM_Edifices_Quant)->Unit(benchmark::kMicrosecond);

// A quad mesh, the shaders mounted and started, the recording device.
class eFrames {
public:
    eFrames()
    {
        StartOnce();
        xRender::dev->Init();
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xRender::xShader::Init();
        mesh_ = new xRender::xMesh::eMesh(false, false);
        mesh_->Create(xRender::VF_POSITION | xRender::VF_COLOR1, 4, 6);
        material_ = xRender::xMaterial::Create("simple");
    }
    ~eFrames()
    {
        ReleaseReference(material_);
        ReleaseReference(mesh_);
        xRender::xShader::Release();
        xRender::xMaterial::eStaticInfo::ReleaseShaders(true);
        xIo::xRepository::Unmount("/shader/");
    }
    eFrames(const eFrames&) = delete;
    eFrames& operator=(const eFrames&) = delete;

    void Queue(xRender::eLayerId layer, int count) const
    {
        for (int i = 0; i < count; ++i) {
            auto* p = new xRender::ePrimitive;
            p->layer = layer;
            p->Mesh(mesh_);
            p->Material(material_, false);
            p->vertexFormat = mesh_->VertexFormat();
            p->params = xRender::P_VCOLOR;
            p->faceCount = 2;
            p->colorFactor = eRGBAColor(200, 40, 40, 255);
            p->transform.Position() = Vec3(float(i % 40), float(i / 40), 0);
            p->Insert();
        }
    }
    static xRender::eLayerId Layer(const char* name)
    {
        return xRender::eLayerId(
            static_cast<xRender::eLayerDescription*>(xRender::eOperationDescription::Find(name)));
    }

private:
    xRender::eHeadlessDevice headless_;
    xRender::xMesh::eMesh* mesh_ = nullptr;
    xRender::xMaterial::eMaterial* material_ = nullptr;
};

// One frame of the silhouette: its primitives queued, drawn, cleared.
class eSilhouetteFrame {
public:
    explicit eSilhouetteFrame(const eFrames& frames) : frames_(frames)
    {
        context_.Add(xRender::eOperationId("silhouette"), xRender::OP_NONE);
        context_.Add(xRender::eOperationId("silhouette.render"), xRender::OP_NONE);
    }
    void Quant()
    {
        const uint64_t before = xBench::Allocations();
        xRender::eContext::Push(&context_);
        frames_.Queue(eFrames::Layer("silhouette"), kPrimitives);
        context_.Render();
        context_.Clear();
        xRender::eContext::Pop();
        allocations += xBench::Allocations() - before;
    }

    uint64_t allocations = 0;

private:
    const eFrames& frames_;
    xRender::eContext context_;
};

// The same primitives twice in a plain 3-D layer.
class eTwiceFrame {
public:
    explicit eTwiceFrame(const eFrames& frames) : frames_(frames)
    {
        context_.Add(xRender::eOperationId("silhouette.render"), xRender::OP_NONE);
    }
    void Quant()
    {
        const uint64_t before = xBench::Allocations();
        xRender::eContext::Push(&context_);
        frames_.Queue(eFrames::Layer("silhouette.render"), kPrimitives);
        frames_.Queue(eFrames::Layer("silhouette.render"), kPrimitives);
        context_.Render();
        context_.Clear();
        xRender::eContext::Pop();
        allocations += xBench::Allocations() - before;
    }

    uint64_t allocations = 0;

private:
    const eFrames& frames_;
    xRender::eContext context_;
};

void BM_Silhouette_Frame(benchmark::State& state)
{
    eFrames frames;
    eSilhouetteFrame world(frames);
    eTwiceFrame floor(frames);
    world.Quant();
    floor.Quant();
    if (!xRender::xMaterial::eSilhouette::PixelShader(0)) {
        state.SkipWithError("the silhouette's shader did not build");
        return;
    }
    world.allocations = floor.allocations = 0;
    xBench::QuantBesideFloor(state, world, floor, kPrimitives, "primitive");
    // The recording device keeps a record of every call, which allocates as
    // it grows: the same on both sides, one block a draw.
    state.counters["allocs_ours"] = double(world.allocations) / double(state.iterations());
    state.counters["allocs_floor"] = double(floor.allocations) / double(state.iterations());
}
BENCHMARK(BM_Silhouette_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
