// The poly view.
#include "scene/view/view_poly.h"

#include <memory>

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "base/debug.h"
#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/mesh_container.h"
#include "render/mesh/poly_mesh.h"
#include "rix/serve_copy.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animator.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_deferred_updates.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/spatial/spatial_view_pyramid.h"
#include "scene/view/internal/view_box.h"
#include "scene/view/view_polygons.h"
#include "scene/view/view_lod.h"

namespace {

// Ties one mesh to a bone and keeps its reference, skin binding, level of detail and decals in
// step as either changes. The view owns one reference on mesh_, which Mesh takes over from its
// caller and the destructor releases; loading and instancing both go through Mesh.
// InvalidateDecals reads the current mesh and bone, so it is called before the mesh is let go.
// Forgetting syncFrame_ makes the next paint on a bone treat the mesh as changed.
constexpr xDebug::eWhere kInvalidMesh{"view_poly", 96};

// A mesh out of the group meshes, with its parameters at their defaults.
void Ungroup(xRender::xPolyMesh::ePolyMesh* mesh, int mode)
{
    if (mesh != nullptr && mesh->GroupMesh())
        xRender::GroupMeshUpdate(mesh, mode, xRender::xGroupMesh::eParameters());
}

}  // namespace

ePolyView::ePolyView()
{
    Flag(F_ACTIVE, true);
    Flag(F_SHADOW_CASTER, true);
    Flag(F_SHADOW_RECEIVER, true);
    ExternalParam(EP_SHADOW_RECEIVER, true);
    ExternalParam(EP_SHADOW_CASTER, true);
}

ePolyView::ePolyView(const ePolyView& other) : eView(other) { *this = other; }

ePolyView& ePolyView::operator=(const ePolyView& other)
{
    if (this == &other)
        return *this;
    eView::operator=(other);
    // Each view releases one reference in its destructor, so the copy must hold one of its own.
    if (other.mesh_ != nullptr)
        other.mesh_->AddReference();
    ReleaseReference(mesh_);
    mesh_ = other.mesh_;
    skinBones_ = other.skinBones_;
    syncFrame_ = other.syncFrame_;
    lastMeshAnimator_ = other.lastMeshAnimator_;
    lod_ = other.lod_;
    last_ = other.last_;
    return *this;
}

ePolyView::~ePolyView()
{
    InvalidateDecals();
    Ungroup(mesh_, xRender::GMU_REMOVE);
    ReleaseReference(mesh_);
}

void ePolyView::OnDestroy()
{
    InvalidateDecals();
    eView::OnDestroy();
}

void ePolyView::Mesh(xRender::xPolyMesh::ePolyMesh* mesh)
{
    if (mesh_ != nullptr) {
        // Runs while mesh_ is still the old mesh, whose bound tells which area to refresh.
        InvalidateDecals();
        xBone::UpdateGroupMesh(Bone(), xRender::GMU_REMOVE);
        // Setting the same mesh again keeps the reference already held, since the mesh is used
        // further down.
        if (mesh_ != mesh)
            ReleaseReference(mesh_);
    }
    // The entries go by the old mesh's bone numbers and mean nothing for a new one. Until they are
    // bound again, Paint hands over no skin.
    skinBones_.clear();
    mesh_ = mesh;
    if (mesh_ != nullptr) {
        if (Bone() == nullptr)
            mesh_->Invalidate();
        else if (xBone::GroupMeshAllowed(Bone()))
            xBone::UpdateGroupMesh(Bone(), xRender::GMU_HIDE);
    }
    lastMeshAnimator_ = eTag();
}

uint32_t ePolyView::RIX_Handle()
{
    const uint32_t changes = eView::RIX_Handle();
    if (!ExternalParam(EP_STATE) || Bone() == nullptr || !Bone()->Param("commonmesh"))
        return changes;
    string name = lastMeshAnimator_.c_str();
    // An unchanged name ends here, so the animation is not run again at each call.
    if (!xRix::ServeCopy("last_mesh_animator", name))
        return changes;
    lastMeshAnimator_ = eTag(name);
    xEntity::eEntity* owner = xBone::Owner(Bone());
    xBone::eBone* root = Bone()->Root();
    // The root must be a skeleton for the cast below. The new name is kept even when no owner,
    // skeleton or animation is found for it.
    if (owner == nullptr || !root->IsSkeleton())
        return changes;
    if (const xBone::eAnimation* animation = xEntity::Animations(owner).Animation(lastMeshAnimator_)) {
        const std::unique_ptr<xBone::eAnimator> animator(animation->CreateAnimator(static_cast<eSkeleton*>(root)));
        if (animator)
            animator->OnBoneViews(Bone());
    }
    return changes;
}

void ePolyView::InvalidateDecals()
{
    if (!(Flag(F_DECAL_TARGET) || Flag(F_DECAL_TARGET_DYNAMIC)) || Bone() == nullptr || mesh_ == nullptr)
        return;
    Bone()->UpdateMatrixWorld();
    xSpatial::xView::RefreshViewsInArea(xView::xInternal::Placed(mesh_->Bound(), Bone()->MatrixWorld()));
}

void ePolyView::PolygonsInRange(const xGeometry::eBoundingObject* bound, xView::ePolygonsInRange& ranges,
                                const Matrix34& world)
{
    const bool target = Flag(F_DECAL_TARGET) || (ranges.dynamicCast && Flag(F_DECAL_TARGET_DYNAMIC));
    xGeometry::eBox3 box;
    // GetBoundingBox answers BT_NONE when there is no mesh, which is what lets mesh_ be used
    // unchecked below.
    if (!target || bound == nullptr || GetBoundingBox(box, world) == BT_NONE)
        return;
    if (!xGeometry::Intersecting(*bound, xView::xInternal::Placed(box, world)))
        return;
    ranges.push_back({mesh_, this, static_cast<uint32_t>(mesh_->IndexCount()), nullptr, 0, world});
}

void ePolyView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    LoadLocal(item);
    eView::LoadLocal(item);
}

void ePolyView::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    // The block's own value names the mesh, and the view as the base reads
    // it; subclasses that reuse this reader load no mesh from it.
    if ((item.Flags() & xIo::xSdl::eReaderIterator::opening) && Type() == static_type &&
        item.Reader().Test(xIo::xSdl::lexString)) {
        const string text = item.Reader().GetString();
        Name(eTag(text));
        // The old mesh goes before the new one is loaded, so a failed load leaves the view named
        // but without a mesh.
        Mesh(nullptr);
        xRender::xMesh::eMesh* loaded = xRender::xMesh::Load(xIo::eResourceName(text));
        auto* poly = dynamic_cast<xRender::xPolyMesh::ePolyMesh*>(loaded);
        if (!poly) {
            ReleaseReference(loaded);
            xDebug::Error(kInvalidMesh, "Invalid mesh for PolyView");
            return;
        }
        poly->Name(text);  // for the mesh's own warnings
        Mesh(poly);
        return;
    }
    if (!item.IsKey("lod"))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    lod_ = static_cast<uint8_t>(reader.GetInt());
    // By default lod_ is 0 and last_ is true, so a view with no lod item is drawn at every level.
    // An item clears last_ unless the word follows: {lod 1} is drawn at level 1 alone.
    last_ = false;
    while (reader.Test(xIo::xSdl::lexIdent))
        if (reader.GetIdent(true) == "last")
            last_ = true;
}

void ePolyView::MakeInstance(const eResource* source, unsigned long key)
{
    eView::MakeInstanceLocal(static_cast<const eView*>(source), key);
    MakeInstanceLocal(static_cast<const ePolyView*>(source), key);
}

// GetCopyFlags reads this view's own F_ANIMATED_MESH, not the source's, so that flag has to be
// right before the call. The instance's reference passes to Mesh; a source without a mesh leaves
// this view's as it is.
void ePolyView::MakeInstanceLocal(const ePolyView* source, unsigned long)
{
    // The view's copy flags: an animated mesh gets its own vertices.
    if (source->mesh_ != nullptr)
        Mesh(static_cast<xRender::xPolyMesh::ePolyMesh*>(source->mesh_->GetInstance(GetCopyFlags())));
    lod_ = source->lod_;
    last_ = source->last_;
}

eResource* ePolyView::NewObject(unsigned long) const { return new ePolyView; }

void ePolyView::OnBone()
{
    eView::OnBone();
    // Patches queued for the old place are not written.
    xBone::eDeferredUpdates::CancelQueued(this);
    // Name() is known to be empty by the last test, which therefore asks whether the bone has a
    // name to give.
    if (Bone() && Name().empty() && Bone()->Name() != Name())
        Name(Bone()->Name());
}

void ePolyView::OnBoneParametersChanged()
{
    const xBone::eBone* bone = Bone();
    Flag(F_ANIMATED_MESH, bone && (bone->Param("commonmesh") || bone->Param("align")));
}

// With the bone's number taken over, the next Paint finds no change and leaves the decals and the
// mesh alone.
void ePolyView::ValidateSyncFrame()
{
    if (Bone())
        syncFrame_ = Bone()->SyncFrame();
}

bool ePolyView::DrawnAt(const xView::xLod::eInfo* level) const
{
    const uint32_t current = level ? (level->flags & xView::xLod::LF_LEVEL) : 0;
    // With lod_ 1 and last_ set, levels 1 and 3 draw and level 0 does not; without last_, only
    // level 1 draws.
    return lod_ == current || (last_ && current > lod_);
}

void ePolyView::Preload()
{
    if (mesh_ != nullptr)
        mesh_->Preload();
}

void ePolyView::DeviceResetBefore()
{
    if (mesh_ != nullptr)
        mesh_->DeviceResetBefore();
}

void ePolyView::DeviceResetAfter()
{
    if (mesh_ != nullptr)
        mesh_->DeviceResetAfter();
}

int ePolyView::GetBoundingBox(xGeometry::eBox3& box, const Matrix34&) const
{
    if (mesh_ == nullptr)
        return BT_NONE;
    box = mesh_->Bound();
    return BT_LOCAL;
}

int ePolyView::MaterialCount() const { return mesh_ ? static_cast<int>(mesh_->SubMeshes().size()) : 0; }

xRender::xMaterial::eMaterial* ePolyView::Material(int index) const
{
    // MaterialCount is 0 without a mesh, so this test also guards mesh_. The pointer returned is
    // lent: no reference is added for the caller.
    if (index < 0 || index >= MaterialCount())
        return nullptr;
    return mesh_->SubMeshes()[static_cast<size_t>(index)].material;
}

void ePolyView::MaterialChanged()
{
    if (mesh_ != nullptr)
        mesh_->Invalidate();
    // The next Paint on a bone then sees a different sync frame and has the decals cast again over
    // the new material.
    InvalidateSyncFrame();
}
