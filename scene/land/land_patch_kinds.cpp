// The two land patches: their notifications, keys, instances, reflection,
// the area they announce, and their mesh steps.
#include "scene/land/land_patch_kinds.h"

#include <cmath>

#include "geometry/dispatch.h"
#include "geometry/polygon2.h"
#include "geometry/safe_cast.h"
#include "geometry/sphere.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "rix/call.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_patch_mesh.h"
#include "scene/land/land_types.h"
#include "scene/scene/scene_state.h"
#include "scene/spatial/spatial_view_pyramid.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_poly.h"

namespace xScene::xLand {
namespace {

// Built on the first call, so the tag does not depend on the order in which static objects are set
// up.
const eTag& CutTag()
{
    static const eTag cut("cut");
    return cut;
}

// Null for a null entity and for one without zones; the static cast relies on the fast id
// belonging to eZones alone.
xEntity::eZones* ZonesOf(const xEntity::eEntity* entity)
{
    return entity ? static_cast<xEntity::eZones*>(entity->ExtenderFind(xEntity::eZones::FastId())) : nullptr;
}

const xEntity::eZone* CutArea(const xEntity::eEntity* entity)
{
    const xEntity::eZones* zones = ZonesOf(entity);
    return zones ? zones->GetArea(CutTag()) : nullptr;
}

// The flag keys: file key, bit.
struct eFlagKey {
    const char* key;
    uint8_t bit;
    // Chooses the flag byte, since the bits of the two overlap: MF_AlwaysMeshAlign and
    // PF_AlignEnabled are both 2, so without this "always_mesh_align" would switch on
    // alignenabled.
    bool mesh;
};
const eFlagKey kFlagKeys[] = {
    {"randomrotate", eExtenderPatch::PF_RandomRotate, false},
    {"alignenabled", eExtenderPatch::PF_AlignEnabled, false},
    {"alignstacked", eExtenderPatch::PF_AlignStacked, false},
    {"alignvolumes", eExtenderPatch::PF_AlignVolumes, false},
    {"nonormals", eExtenderPatch::PF_NoNormals, false},
    {"radiusbycutzone", eExtenderPatch::PF_RadiusByCutZone, false},
    {"always_mesh_align", eExtenderPatch::MF_AlwaysMeshAlign, true},
};
// The flags stored, in their order.
const eFlagKey kStoredKeys[] = {
    {"nonormals", eExtenderPatch::PF_NoNormals, false},
    {"randomrotate", eExtenderPatch::PF_RandomRotate, false},
    {"alignenabled", eExtenderPatch::PF_AlignEnabled, false},
    {"alignstacked", eExtenderPatch::PF_AlignStacked, false},
};

}  // namespace

void eExtenderPatch::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Spawn>()) {
        xEntity::eEntity* owner = Owner();
        // A loading scene skips the turn, so entities keep the placement they were loaded with.
        if (PatchFlag(PF_RandomRotate) && !state.Loading()) {
            // 24 random bits to an angle in (−π, π).
            const uint32_t r = xRnd::randomizer->Next();
            // For example, r = 12582912 gives (4194304 + 0.5) / 8388608, about 0.5, and so an
            // angle of about 1.57, a quarter turn.
            const float angle = (float(r) - 8388608.0f + 0.5f) * (1.0f / 8388608.0f) * 3.14159265f;
            Matrix34 placement = owner->MatrixWorld();
            placement.Rotation().RotateZ(angle);
            owner->SetPlacementMatrix(placement, nullptr);
        }
        // The base gets the spawn only after the turn, so it works with the final placement.
        xEntity::eLandExtender::OnNotify(notify);
        // The "cut" area goes on before Patch, because the cut kind's Patch switches it off again;
        // the other order would leave it on.
        if (xEntity::eZones* zones = ZonesOf(owner))
            zones->EnableAreas({CutTag()}, true);
        // While the land is edited the patches stand apart from it.
        if (!state.LandEditorEnable())
            Patch();
        return;
    }
    if (Notify<xEntity::NC_Placement>()) {
        const auto& placement = static_cast<xEntity::NC_Placement&>(notify);
        // Once Patch has run, a placement notice with exactly PC_ALL stops here and the base does
        // not handle it; other changes still go through.
        if (PatchFlag(PF_MeshPatched) && placement.changes == xEntity::PC_ALL)
            return;
        xEntity::eLandExtender::OnNotify(notify);
        return;
    }
    xEntity::eLandExtender::OnNotify(notify);
}

void eExtenderPatch::OnOn()
{
    xEntity::eLandExtender::OnOn();
    // The base has already taken the patch in or out by now. Switching off also drops the record
    // that the align views were draped.
    if (!On())
        MeshFlag(MF_Aligned, false);
}

void eExtenderPatch::Remove()
{
    xEntity::eLandExtender::Remove();
    if (PatchFlag(PF_AreaAnnounced)) {
        // The bit is cleared before the event goes out, so a further Remove, even one made by a
        // listener, does not announce the area again.
        PatchFlag(PF_AreaAnnounced, false);
        const eLandChanged data(Owner(), &announcedArea_);
        eEvent(EVENT_LAND_CHANGED, &data).Send();
    }
}

void eExtenderPatch::Announce()
{
    // The event data points at announcedArea_ and holds no copy, so listeners read the member
    // itself.
    const eLandChanged data(Owner(), &announcedArea_);
    eEvent(EVENT_LAND_CHANGED, &data).Send();
}

void eExtenderPatch::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // A flag key ends the search with a return; a key that matches neither a flag nor the terrain
    // type falls through to LoadLocal for "on" and "updateentities".
    for (const eFlagKey& flag : kFlagKeys)
        if (item.IsKey(flag.key)) {
            bool on = false;
            item >> on;
            if (flag.mesh)
                MeshFlag(flag.bit, on);
            else
                PatchFlag(flag.bit, on);
            return;
        }
    if (item.IsKey("terraintype")) {
        // The value is two strings, as in {terraintype "ground" "ground"}: the first goes through
        // EnumPP, the second through EnumII.
        string pp, ii;
        item >> pp >> ii;
        terrainType_ = eType(EnumPP(eTag(pp)), EnumII(eTag(ii)));
        return;
    }
    LoadLocal(item);
}

// Writes only what differs from the prototype. With prototype flags 2 and own flags 3, only
// "randomrotate" is written, since bit 2 is equal in both. A prototype that is not an
// eExtenderPatch counts as none.
void eExtenderPatch::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    const auto* other = dynamic_cast<const eExtenderPatch*>(prototype);
    StoreLocal(writer, other);
    for (const eFlagKey& flag : kStoredKeys)
        if (!other || other->PatchFlag(flag.bit) != PatchFlag(flag.bit))
            writer[flag.key] << PatchFlag(flag.bit);
}

void eExtenderPatch::MakeInstance(const eResource* prototype, unsigned long flags)
{
    xEntity::eLandExtender::MakeInstance(prototype, flags);
    // A prototype that is only a plain eLandExtender still hands over the base's fields; the flags
    // and terrain type then keep their values.
    if (const auto* other = dynamic_cast<const eExtenderPatch*>(prototype)) {
        patchFlags_ = other->patchFlags_;
        meshFlags_ = other->meshFlags_;
        terrainType_ = other->terrainType_;
    }
}

void eExtenderPatch::RIX_Handle()
{
    xEntity::eLandExtender::RIX_Handle();
    const struct {
        const char* name;
        uint8_t bit;
    } params[] = {{"random_rotate", PF_RandomRotate},
                  {"align_enabled", PF_AlignEnabled},
                  {"align_stacked", PF_AlignStacked},
                  {"no_normals", PF_NoNormals}};
    for (const auto& param : params) {
        // A single bit cannot be bound to the parameter, so a bool copy is edited and written back
        // only on a change.
        bool on = PatchFlag(param.bit);
        if (xRix::Param(param.name, on) & xRix::eServeChanged)
            PatchFlag(param.bit, on);
    }
    xRix::eContext call(nullptr, true);
    const xRix::eFunctionAction action = xRix::FunctionEx("Patch", &typeid(void), call);
    // Only the argument and call actions go on; Patch itself runs when PopForCall reports a call.
    if (action != xRix::eFunctionArgs && action != xRix::eFunctionCall)
        return;
    if (call.PopForCall())
        Patch();
}

void eExtenderPatchHeight::Patch()
{
    // Set before the checks below, so the bit means that Patch was called, even when there was no
    // land or skeleton to work with. AppliedPath and the placement filter in OnNotify read it that
    // way.
    PatchFlag(PF_MeshPatched, true);
    xEntity::eEntity* owner = Owner();
    eLand* land = eLand::SE_Find();
    eHeightmap* ground = land ? land->WorkingHeightmap() : nullptr;
    xBigMesh::eBigMesh* mesh = land ? land->Mesh() : nullptr;
    eSkeleton* skeleton = owner->Skeleton();
    if (!ground || ground->Empty() || !mesh || !land->View() || !land->View()->Bone() || !skeleton)
        return;
    const Matrix34 landWorld = land->View()->Bone()->MatrixWorld();
    // The volume is brought up to date first, since its x and y extents decide which land vertices
    // are moved.
    skeleton->ViewVolumeUpdate(true);
    const xGeometry::eBox3& volume = skeleton->ViewVolume();
    // Only x and y come from the entity; the wide z range lets the land under it be selected even
    // when it lies above or below the entity's own volume.
    const xGeometry::eBox3 box{Vec3(volume.min.x, volume.min.y, -200), Vec3(volume.max.x, volume.max.y, 200)};
    FitBigMesh(*mesh, landWorld, *ground, box);
    xSpatial::xView::RefreshViewsInArea(box);
}

void eExtenderPatchCut::OnNotify(xEntity::eNotify& notify)
{
    xEntity::eEntity* owner = Owner();
    if (Notify<xEntity::NC_GetRadius>()) {
        const xEntity::eZone* cut = CutArea(owner);
        if (PatchFlag(PF_RadiusByCutZone) && cut && cut->Source()) {
            xGeometry::eBox3 box;
            xGeometry::Construct(&box, *cut->Source());
            // Flattening leaves only the ground extent: a cut box 6 by 8 has a diagonal of 10 and
            // a radius of 5, so 4.5 is handed to the notice, however tall the box is.
            box.min.z = box.max.z = 0;
            // The sphere around the flattened box.
            const float radius = (box.max - box.min).Norm() * 0.5f;
            static_cast<xEntity::NC_GetRadius&>(notify).Value(radius * 0.9f);
        }
        eExtenderPatch::OnNotify(notify);
        return;
    }
    // The boundary is rebuilt before the parent handles the spawn, because that handler may turn
    // the entity and run Patch.
    if (Notify<xEntity::NC_Spawn>()) {
        const xEntity::eZone* cut = CutArea(owner);
        if (PatchFlag(PF_RadiusByCutZone) && cut && cut->Source()) {
            xGeometry::eBox3 box;
            xGeometry::Construct(&box, *cut->Source());
            const float r = xEntity::Radius(owner);
            // The outline's own height is replaced by the entity's radius up and down: with a
            // radius of 5 the box reaches from -5 to 5.
            box.min.z = -r;
            box.max.z = r;
            // ZonesOf cannot be null here, as the cut area was found through it.
            ZonesOf(owner)->RebuildBoundaryFromShellhole(box);
        }
        eExtenderPatch::OnNotify(notify);
        return;
    }
    eExtenderPatch::OnNotify(notify);
}

bool eExtenderPatchCut::CanLower() const { return CutArea(Owner()) != nullptr; }

void eExtenderPatchCut::Patch()
{
    xEntity::eEntity* owner = Owner();
    // Cutting takes faces out of the mesh, so it runs once. Without a cut area the bit stays
    // clear, and a later call can still do the work.
    if (PatchFlag(PF_MeshPatched) || !CutArea(owner))
        return;
    PatchFlag(PF_MeshPatched, true);
    // The faces inside the outline are cut away from the land's mesh.
    const xEntity::eZone* cut = CutArea(owner);
    const xGeometry::eBoundingObject* shape = cut->Placed() ? cut->Placed() : cut->Source();
    // A shape that is not a polygon gives null, and the land's mesh is then left uncut.
    const auto* outline = xGeometry::SafeCast<xGeometry::ePolygon2>(shape);
    eLand* land = eLand::SE_Find();
    xBigMesh::eBigMesh* mesh = land ? land->Mesh() : nullptr;
    if (outline && mesh && land->View() && land->View()->Bone())
        CutBigMesh(*mesh, land->View()->Bone()->MatrixWorld(), static_cast<const xGeometry::ePolygon2&>(*outline));
    ZonesOf(owner)->EnableAreas({CutTag()}, false);
    if (const eSkeleton* skeleton = owner->Skeleton())
        xSpatial::xView::RefreshViewsInArea(skeleton->ShadowCastingVolume());
}

bool AppliedPath(const xEntity::eEntity* entity)
{
    if (!entity)
        return false;
    // Both kinds share the one fast id, so this finds either; the cast turns a missing or plain
    // patch into null, which gives false.
    const auto* patch = dynamic_cast<const eExtenderPatch*>(entity->ExtenderFind(xEntity::eLandExtender::FastId()));
    return patch && patch->PatchFlag(eExtenderPatch::PF_MeshPatched);
}

}  // namespace xScene::xLand
