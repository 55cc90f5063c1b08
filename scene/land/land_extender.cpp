// The land: its life, its creation from the start-up settings, its
// boundary, the camera's height range and the scene's events.
#include "scene/land/land_extender.h"

#include <algorithm>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "loombase/quant_counter.h"
#include "render/context/camera.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_flags.h"
#include "scene/land/internal/land_big_poly.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_queries.h"
#include "scene/scene/internal/scene_path_guard.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view_big_poly.h"

namespace xScene::xLand {
namespace {

constexpr xDebug::eWhere kNoBigPolyView{"land", 83};
const char* const kStartup = "/set/landscape/startup/land.set";
// Below the lowest land the camera may still go this far.
constexpr float kCameraBelowLand = 0.25f;

// The lands made in the process, counted on the quant clock.
eQuantCounter instances(0);

xBigMesh::eBigPolyView* FindInBone(xBone::eBone* bone)
{
    if (!bone)
        return nullptr;
    for (eView* view : bone->Views())
        if (view && view->Type() == xBigMesh::eBigPolyView::static_type)
            return static_cast<xBigMesh::eBigPolyView*>(view);
    for (xBone::eBone* child : bone->Childs())
        if (xBigMesh::eBigPolyView* found = FindInBone(child))
            return found;
    return nullptr;
}

}  // namespace

xBigMesh::eBigPolyView* xInternal::FindBigPolyView(const xEntity::eEntity* entity)
{
    return entity ? FindInBone(entity->Skeleton()) : nullptr;
}

const char* const eLand::file_name = ".heightmap";

eLand::eLand()
{
    serial_ = int32_t(instances.current++);
    state.hasLand = true;
    SetHandler(EVENT_GAME_MODE);
    SetHandler(EVENT_INIT_BEGIN);
}

eLand::~eLand()
{
    state.hasLand = false;
    GroundChanged();
    ReleaseReference(heightmap_);
    ReleaseReference(originalHeightmap_);
    patches_.clear();
    // A land entity that no scene took over goes with the land.
    if (entity_ && ownsEntity_)
        entity_->Destroy();
    RemoveHandlers();
}

eExtenderStorePlace eLand::StorePlace() const
{
    return static_cast<eExtenderStorePlace>(ESP_Map | ESP_BeforeEntities);
}

void eLand::Create(bool keepPath)
{
    // The heightmap's name, and the names the settings give (the ground's
    // mesh), resolve in the scene's folder; the path pushed for that is
    // popped again at the end, whatever happens.
    std::unique_ptr<xScene::xInternal::ePathGuard> path;
    if (!keepPath && eScene::the)
        path = std::make_unique<xScene::xInternal::ePathGuard>(eScene::the->Location().Path());
    const xIo::eResourceName heightmapName = xIo::xRepository::Name(xIo::eResourceName(file_name));

    ReleaseReference(heightmap_);
    heightmap_ = new eHeightmap;

    // A land made again has one entity: the old one goes, out of the
    // scene's list when the scene kept it.
    if (entity_ && ownsEntity_) {
        entity_->Destroy();
    } else if (entity_ && eScene::the) {
        // The scene destroys the entities it keeps, at the end of the quant.
        xEntity::Delete(entity_, xEntity::DM_QUIET);
    }
    entity_ = nullptr;
    view_ = nullptr;
    mesh_ = nullptr;
    {
        xIo::xSdl::eReader reader(xIo::eResourceName(kStartup), 0);
        std::unique_ptr<xEntity::eEntity, void (*)(xEntity::eEntity*)> prototype(
            new xEntity::eEntity, [](xEntity::eEntity* e) { e->Destroy(); });
        {
            // The reader put its own folder in force; the scene's goes over
            // it while the settings are read, so that one description serves
            // every map.
            std::unique_ptr<xScene::xInternal::ePathGuard> inner;
            if (path)
                inner = std::make_unique<xScene::xInternal::ePathGuard>(eScene::the->Location().Path());
            prototype->Load(reader);
        }
        prototype->OnSetup();
        entity_ = static_cast<xEntity::eEntity*>(prototype->GetInstance_(1));
        ownsEntity_ = true;
    }
    entity_->Flag(xEntity::xFlags::storeable, false);
    entity_->ValidatePlacement();
    if (eSkeleton* skeleton = entity_->Skeleton())
        skeleton->ViewVolumeNoUpdate(true);

    view_ = xInternal::FindBigPolyView(entity_);
    if (!view_)
        xDebug::Error(kNoBigPolyView, format("%1%: Big poly view not found") % xEntity::Dump(entity_));
    mesh_ = view_->Mesh();

    ReleaseReference(originalHeightmap_);
    originalHeightmap_ = new eHeightmap;
    originalHeightmap_->Load(heightmapName);
    ApplyOriginalHeightmap(nullptr);
    UpdateBoundary();

    if (state.Ready()) {
        // Spawned at once, in the scene's list so that the scene keeps it.
        if (eScene::the) {
            eScene::the->RegisterEntity(entity_, true);
            ownsEntity_ = false;
        }
        entity_->Spawn();
    }
}

void eLand::ApplyOriginalHeightmap(const eBox2* box)
{
    if (!heightmap_ || !originalHeightmap_ || originalHeightmap_->Empty() || !entity_)
        return;
    heightmap_->Include(originalHeightmap_, entity_->Position(), entity_->Orientation(), box);
}

void eLand::UpdateBoundary()
{
    if (!heightmap_ || heightmap_->Empty()) {
        boundary_ = eBox2{Vec2(0, 0), Vec2(0, 0)};
        return;
    }
    const eHeightmapLOD& level = heightmap_->LOD(0);
    const ePoint2Generic<int> size = heightmap_->Size();
    boundary_.min = Vec2(-heightmap_->OffsetX(), -heightmap_->OffsetY());
    boundary_.max = Vec2(float(size.x) * level.cellSize - heightmap_->OffsetX(),
                         float(size.y) * level.cellSize - heightmap_->OffsetY());
}

void eLand::UpdateCameraByHeightmap()
{
    xRender::eCamera* camera = xRender::cameraPerspective;
    if (!camera || !heightmap_)
        return;
    // Both from the camera's values before either update: the range only
    // ever widens.
    const float low = std::min(camera->MinHeight(), heightmap_->MinHeight() - kCameraBelowLand);
    const float high = std::max(camera->MaxHeight(), heightmap_->MaxHeight());
    camera->MinHeight(low);
    camera->Update(nullptr);
    camera->MaxHeight(high);
    camera->Update(nullptr);
}

void eLand::HandleEvent(eEvent& event)
{
    if (event == EVENT_INIT_BEGIN)
        UpdateCameraByHeightmap();
    else if (event == EVENT_GAME_MODE && heightmap_ && !heightmap_->Empty())
        heightmap_->BuildLODData(ePoint2Generic<int>{0, 0}, ePoint2Generic<int>{0, 0});
}

namespace {

float (*precised)(const Vec2&) = &LandAltitude;

}  // namespace

ePrecisedAltitude PrecisedAltitude() { return precised; }

void PrecisedAltitude(ePrecisedAltitude altitude) { precised = altitude ? altitude : &LandAltitude; }

}  // namespace xScene::xLand
