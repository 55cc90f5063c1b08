// Entering the poly meshes of a bone tree into the group meshes.
#include "render/mesh/group_mesh.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_walk.h"
#include "scene/view/view_poly.h"

namespace xBone {
namespace {

// Walks a bone tree and hands each groupable poly mesh to the group meshes with one mode. Grouped
// turns away other view types, the water layer and views with F_NO_GROUP_MESH, and a view without
// a mesh is skipped. Only GMU_ADD fills the parameters, after the mesh and its sync frame are
// validated; other modes send them as constructed.
uint32_t Argb(const eRGBAColor& c)
{
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

// Water is drawn by its own pass, never grouped.
bool Grouped(const eView* view)
{
    return view->Type() == ePolyView::static_type && !(view->Layer() == xRender::L_WATER) &&
           !view->Flag(ePolyView::F_NO_GROUP_MESH);
}

}  // namespace

void UpdateGroupMesh(eBone* bone, int mode)
{
    if (!bone)
        return;
    // The mode is set on the skeleton at the root even when bone is a mere branch, while the walk
    // below starts at bone itself.
    eBone* root = bone->Root();
    if (root->IsSkeleton())
        static_cast<eSkeleton*>(root)->GroupMeshMode(mode);
    xBone::WalkDepthFirst(bone, [mode](eBone* owner) {
        for (eView* view : owner->Views()) {
            if (!Grouped(view))
                continue;
            ePolyView* poly = ePolyView::Cast(view);
            xRender::xPolyMesh::ePolyMesh* mesh = poly->Mesh();
            if (!mesh)
                continue;
            xRender::xGroupMesh::eParameters parameters;
            if (mode == xRender::GMU_ADD) {
                mesh->Validate();
                poly->ValidateSyncFrame();
                parameters.transform = owner->MatrixWorld();
                parameters.operation = view->Layer();
                parameters.color = Argb(owner->Color());
            } else if (mode == xRender::GMU_HIDE) {
                mesh->Invalidate();
            }
            xRender::GroupMeshUpdate(mesh, mode, parameters);
        }
    });
}

}  // namespace xBone
