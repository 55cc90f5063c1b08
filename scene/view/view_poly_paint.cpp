// The poly view's paint: the level filter, the shadow roles, the render
// parameters and the skin matrices handed to the mesh.
#include <algorithm>

#include "base/color.h"
#include "render/draw/line.h"
#include "render/mesh/mesh_skin.h"
#include "render/context/paint_targets.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone.h"
#include "scene/view/internal/view_kinds.h"
#include "scene/view/view_lod.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_render_info.h"

// Binds a skinned mesh to a skeleton's bones by name and hands the mesh to the renderer with
// parameters worked out at each paint. Entry i of skinBones_ belongs to bone i of the mesh's skin;
// UpdateSkinBones fills the list, and InitSkinMatrices and Paint read it, so binding comes first.
// A null skeleton or a name not found leaves null entries, which both readers allow for. Paint
// filters by level before it does anything else.
void ePolyView::UpdateSkinBones(xBone::eBone* skeleton)
{
    const xRender::xPolyMesh::eSkinDefinition* skin = mesh_ ? mesh_->SkinDefinition() : nullptr;
    if (skin == nullptr || skin->bones.empty())
        return;
    skinBones_.assign(skin->bones.size(), nullptr);
    if (skeleton == nullptr)
        return;
    for (size_t i = skin->bones.size(); i-- > 0;)
        skinBones_[i] = skeleton->Find(skin->bones[i].name);
}

void ePolyView::InitSkinMatrices(xBone::eBone* skeleton)
{
    const xRender::xPolyMesh::eSkinDefinition* skin = mesh_ ? mesh_->SkinDefinition() : nullptr;
    if (skin == nullptr || skin->bones.empty() || Bone() == nullptr)
        return;
    UpdateSkinBones(skeleton);
    // The world matrices are read as they stand, so those of the bone and the skeleton must be up
    // to date before the call.
    const Matrix34& own = Bone()->MatrixWorld();
    for (size_t i = skinBones_.size(); i-- > 0;)
        if (skinBones_[i] != nullptr)
            mesh_->InitSkinBone(static_cast<int>(i), own, skinBones_[i]->MatrixWorld());
}

void ePolyView::Paint(const Matrix34& world)
{
    if (!DrawnAt(xView::currentLOD) || !mesh_)
        return;
    if (xView::xInternal::showBoxMesh && !Flag(F_DEAD)) {
        const xGeometry::eBox3& box = mesh_->Bound();
        Matrix34 placed = world;
        placed.Position() = world.Xform((box.min + box.max) / 2.0f);
        const xRender::xLine::eLiner liner(xRender::L_ENTITY, false);
        xRender::DrawBox((box.max - box.min) / 2.0f, placed, xColors::CYAN, liner);
    }
    // A view skipped by its level does not get here and catches up at its next drawn paint.
    // Storing the number first keeps further paints of the same frame from casting the decals
    // again.
    if (Bone() && Bone()->SyncFrame() != syncFrame_) {
        syncFrame_ = Bone()->SyncFrame();
        InvalidateDecals();
        mesh_->Invalidate();
    }

    const uint32_t level = xView::currentLOD ? xView::currentLOD->flags : 0;
    // Each role needs three things: its pass in paintTargets, the view's own flag and no veto from
    // the level.
    uint32_t roles = 0;
    if ((xRender::paintTargets & xRender::PT_SHADOW) && Flag(F_SHADOW_CASTER) &&
        (level & xView::xLod::LF_NOCASTSHADOW) == 0)
        roles |= xView::RI_CAST_SHADOWS;
    if ((xRender::paintTargets & xRender::PT_SCENE) && Flag(F_SHADOW_RECEIVER) &&
        (level & xView::xLod::LF_NOGETSHADOW) == 0)
        roles |= xView::RI_RECEIVE_SHADOWS;

    xRender::xPolyMesh::eRenderParameters parameters;
    parameters.layer = xView::ri_override.layer;
    parameters.color = xView::ri_override.color;
    parameters.flags = xView::ri_override.flags | roles;
    // The override's layer stands when RI_MESH_LAYER is set; otherwise a view with a layer of its
    // own uses that.
    if ((parameters.flags & xView::RI_MESH_LAYER) == 0 && Layer() != xRender::L_NONE)
        parameters.layer = Layer();
    if (parameters.color.a < 255)
        parameters.flags |= xView::RI_TRANSLUCENT;
    parameters.transform = &world;

    xRender::xMesh::eSkinMatrixArray* skin = nullptr;
    if (!skinBones_.empty()) {
        skin = new xRender::xMesh::eSkinMatrixArray;
        const size_t count = std::min(skinBones_.size(), size_t(xRender::xMesh::eSkinMatrixArray::kSize));
        // Matrix i must stay with bone i, so an unbound bone gets the identity instead of being
        // skipped. Bones past kSize are left out.
        for (size_t i = count; i-- > 0;)
            (*skin)[static_cast<int>(i)] = skinBones_[i] ? skinBones_[i]->MatrixWorld() : Matrix34::ID;
        parameters.skin = skin;
    }
    mesh_->Render(parameters);
    if (skin != nullptr)
        skin->Release();
}
