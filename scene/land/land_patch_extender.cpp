// The land patch extender: its notifications, its way into and out of the
// land, and the linked groups.
#include "scene/land/land_patch_extender.h"

#include <cmath>
#include <vector>

#include "base/color.h"
#include "geometry/bounding_object.h"
#include "geometry/construct.h"
#include "render/draw/line.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_structure.h"
#include "scene/land/internal/land_patch_settings.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_patch_affected.h"
#include "scene/land/land_queries.h"
#include "scene/pp/pp_networks.h"
#include "scene/scene/scene_state.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_view_pyramid.h"

xSet::eSet<bool> xScene::xLand::xInternal::showAreaLand("v_areaLand", false);

namespace xEntity {
namespace {

// How much wider than the patch's area the path networks are told of.
constexpr float kPnetMargin = 3 * 0.5f;
constexpr float kBoundMargin = 0.05f;

xGeometry::eBox2 Around(const xGeometry::eObb2& area, float margin)
{
    xGeometry::eBox2 box;
    xGeometry::Construct(&box, area);
    box.min -= Vec2(margin, margin);
    box.max += Vec2(margin, margin);
    return box;
}

bool Moved(const Matrix34& a, const Matrix34& b)
{
    const Vec3* rowsA[4] = {&a.AxisX(), &a.AxisY(), &a.AxisZ(), &a.Position()};
    const Vec3* rowsB[4] = {&b.AxisX(), &b.AxisY(), &b.AxisZ(), &b.Position()};
    for (int i = 0; i < 4; ++i)
        if (std::fabs(rowsA[i]->x - rowsB[i]->x) > eLandExtender::kReapplyEpsilon ||
            std::fabs(rowsA[i]->y - rowsB[i]->y) > eLandExtender::kReapplyEpsilon ||
            std::fabs(rowsA[i]->z - rowsB[i]->z) > eLandExtender::kReapplyEpsilon)
            return true;
    return false;
}

eLandExtender* PatchOf(const eEntity* entity)
{
    return entity ? static_cast<eLandExtender*>(entity->ExtenderFind(eLandExtender::FastId())) : nullptr;
}

// The patch's area drawn on the ground.
void PaintArea(const xGeometry::eObb2& area)
{
    Vec2 corners[4];
    area.GetVertices(corners);
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
    for (int i = 0; i < 4; ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % 4];
        liner.Add(Vec3(a.x, a.y, xScene::LandAltitude(a)), Vec3(b.x, b.y, xScene::LandAltitude(b)), xColors::YELLOW);
    }
}

}  // namespace

eLandExtender::eLandExtender() : appliedPlacement_(Matrix34::ID) {}

eLandExtender::~eLandExtender() = default;

int eLandExtender::FastId()
{
    static const int id = NextFastId();
    return id;
}

string eLandExtender::MakeFullName(const char* sub)
{
    string name = BaseName();
    if (sub && *sub)
        name += string(".") + sub;
    return name;
}

const char* eLandExtender::FullName() const
{
    // The names of the registered kinds, kept for the life of the class.
    static const string height = MakeFullName("height");
    static const string cut = MakeFullName("cut");
    const string sub = Subname();
    if (sub == "height")
        return height.c_str();
    if (sub == "cut")
        return cut.c_str();
    return BaseName();
}

void eLandExtender::On(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    OnOn();
}

void eLandExtender::OnNotify(eNotify& notify)
{
    eEntity* owner = Owner();
    if (Notify<NC_SetupRaw>()) {
        owner->ExtenderCreate("zones");
    } else if (Notify<NC_GetSpawnPriority>()) {
        // Ahead of every other entity of the scene's first spawn pass.
        static_cast<NC_GetSpawnPriority&>(notify).Value(-65535);
    } else if (Notify<NC_Spawn>()) {
        if (on_)
            Insert();
    } else if (Notify<NC_Destroy>()) {
        // A scene that goes takes its land with it.
        if (!xScene::state.Unloading() && inTerritory_)
            Remove();
    } else if (Notify<NC_Paint>()) {
        if (xScene::xLand::xInternal::showAreaLand)
            PaintArea(BoundaryArea());
    } else if (Notify<NC_Placement>()) {
        OnPlacement();
    } else if (Notify<NC_Inactive>()) {
        if (on_) {
            if (owner->Inactive())
                Remove();
            else
                Insert();
        }
    } else if (Notify<NC_Rix>()) {
        // Registered so that the patch shows under its entity's reflection.
    }
}

void eLandExtender::OnPlacement()
{
    eEntity* owner = Owner();
    if (moving_by_editor || reapplying_ || !on_ || !owner->Spawned())
        return;
    if (!Moved(owner->MatrixWorld(), appliedPlacement_))
        return;
    // The patch's own re-inclusion places its entity again: that notice
    // must not apply it a second time.
    reapplying_ = true;
    try {
        Remove();
        Insert();
    } catch (...) {
        reapplying_ = false;
        throw;
    }
    reapplying_ = false;
}

void eLandExtender::Insert()
{
    eEntity* owner = Owner();
    if (!owner || owner->Inactive() || !owner->IsPlacementValid())
        return;
    xScene::xLand::eLand* land = xScene::xLand::eLand::Get();
    if (!land)
        return;
    eAffectedEntities affected;
    const Matrix34 saved = appliedPlacement_;
    appliedPlacement_ = owner->MatrixWorld();
    AffectedEntities(&affected);
    appliedPlacement_ = saved;
    land->Include(this);
    UpdatePnet();
    inTerritory_ = true;
    AffectedApply(affected);
    if (const eSkeleton* skeleton = owner->Skeleton(); skeleton && skeleton->PolyExtractionTarget())
        xSpatial::xView::RefreshViewsInArea(skeleton->ShadowCastingVolume());
}

void eLandExtender::Remove()
{
    if (!inTerritory_)
        return;
    xScene::xLand::eLand* land = xScene::xLand::eLand::Get();
    eAffectedEntities affected;
    AffectedEntities(&affected);
    if (land)
        land->Exclude(this);
    UpdatePnet();
    inTerritory_ = false;
    AffectedApply(affected);
    affected.Update();
}

void eLandExtender::OnOn()
{
    if (on_)
        Insert();
    else
        Remove();
}

xGeometry::eObb2 eLandExtender::BoundaryArea() const
{
    return xGeometry::eObb2{Vec2(0, 0), Vec2(1, 0), Vec2(0, 0)};
}

eLandExtender::eBox2 eLandExtender::Bound() const { return Around(BoundaryArea(), kBoundMargin); }

bool eLandExtender::Apply(const eBox2*) { return false; }

void eLandExtender::UpdatePnet() const
{
    if (xScene::state.Loading())
        return;
    xPather::xNetwork::OnLandscapeChanged(Around(BoundaryArea(), kPnetMargin));
}

void eLandExtender::AffectedEntities(eAffectedEntities* list) const
{
    // Collected whenever there is ground to stand on: the entities on the
    // changed patch are to be placed on the new ground.
    const xScene::xLand::eHeightmap* ground = xScene::xLand::Heightmap();
    if (!list || !updateEntities_ || xScene::state.Loading() || !ground || ground->Empty())
        return;
    // A structure piece's patch leaves its structure where it is: the root
    // carries the piece, not the other way round.
    const eStructureBone* piece = GetStructureBone(Owner());
    const eEntity* structure = piece ? piece->Root() : nullptr;
    const xGeometry::eBoundingTemplate<xGeometry::eObb2> area(BoundaryArea());
    for (eEntity* entity : xSpatial::IntersectMain(&area, 1, nullptr))
        if (entity != structure)
            list->Add(entity);
}

void eLandExtender::AffectedApply(eAffectedEntities& list) const
{
    if (xScene::state.currentManager == xScene::MT_MAP)
        return;
    for (eEntity* entity : list.Entities())
        Falldown(entity);
    list.ClearEntities();
}

namespace {

void ProcessLandPatch(eEntity* entity, eProsessLandType kind)
{
    eLandExtender* patch = PatchOf(entity);
    if (!patch || !patch->On())
        return;
    if (kind == PLT_Remove && patch->InTerritory())
        patch->Remove();
    else if (kind == PLT_Insert && !patch->InTerritory())
        patch->Insert();
}

}  // namespace

void ProcessLandPatches(eEntity* entity, eProsessLandType kind)
{
    if (!entity)
        return;
    // The entities below first, each after its own downlinks, without
    // recursion: a chain of links may be as long as the scene has entities.
    // Each list is copied when its entity is reached: taking a patch out may
    // place the children again.
    struct eVisit {
        eEntity* entity;
        std::vector<eEntity*> below;
        size_t next;
    };
    std::vector<eVisit> open;
    open.push_back({entity, Linker(entity)->Downlinks(), 0});
    while (!open.empty()) {
        eVisit& at = open.back();
        if (at.next < at.below.size()) {
            eEntity* child = at.below[at.next++];
            if (child)
                open.push_back({child, Linker(child)->Downlinks(), 0});
            continue;
        }
        eEntity* done = at.entity;
        open.pop_back();
        ProcessLandPatch(done, kind);
    }
}

}  // namespace xEntity
