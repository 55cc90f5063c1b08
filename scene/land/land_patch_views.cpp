// The meshes of the patch views: the triangles a land view writes into the
// ground, and the draping of an align view's mesh over it.
#include <algorithm>

#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/land/land_queries.h"
#include "scene/view/view_poly.h"

namespace xScene::xLand {
namespace {

// An align view lies this far above the ground it follows.
constexpr float kDrapeLift = 0.025f;

// The first poly view of the bone, or null.
const ePolyView* FirstPolyView(const xBone::eBone* bone)
{
    if (!bone)
        return nullptr;
    for (const eView* view : bone->Views())
        if (view && view->Type() == ePolyView::static_type)
            return static_cast<const ePolyView*>(view);
    return nullptr;
}

}  // namespace

void eExtenderPatch::ViewTriangles(const ePolyView& view, std::vector<eTriangle>& out) const
{
    xRender::xPolyMesh::ePolyMesh* mesh = view.Mesh();
    if (!mesh || mesh->VertexCount() == 0 || mesh->IndexCount() == 0)
        return;
    const xRender::xMesh::eVertices vertices = mesh->Vertices(0);
    const uint16_t* indices = mesh->LockIndices(xRender::LOCK_READONLY, 0, 0);
    if (!indices)
        return;
    const int faceLimit = mesh->IndexCount() / 3;
    for (const xRender::xPolyMesh::eSubMesh& sub : mesh->SubMeshes()) {
        if (sub.Empty())
            continue;
        const int end = std::min(int(sub.Record().firstFace) + sub.Record().faceCount, faceLimit);
        for (int f = sub.Record().firstFace; f < end; ++f) {
            const uint16_t* i = indices + f * 3;
            if (i[0] >= vertices.size() || i[1] >= vertices.size() || i[2] >= vertices.size())
                continue;
            out.push_back({vertices[i[0]].Position(), vertices[i[1]].Position(), vertices[i[2]].Position()});
        }
    }
    mesh->UnlockIndices();
}

void eExtenderPatch::Drape(const ePatchView& patch) const
{
    const xEntity::eEntity* owner = Owner();
    const xBone::eBone* bone = patch.view->Bone();
    xRender::xPolyMesh::ePolyMesh* mesh = patch.view->Mesh();
    const eHeightmap* ground = xScene::xLand::Heightmap();
    const xEntity::eEntity* prototype = owner ? owner->RawId().Entity() : nullptr;
    if (!bone || !mesh || !ground || ground->Empty() || !prototype || !prototype->Skeleton())
        return;
    // The prototype's mesh keeps the undraped vertices.
    const ePolyView* model = FirstPolyView(prototype->Skeleton()->Find(bone->Name()));
    xRender::xPolyMesh::ePolyMesh* source = model ? model->Mesh() : nullptr;
    // A mesh that shares its vertices with the prototype's would drape the
    // prototype too: only a view with its own vertices follows the ground.
    if (!source || source == mesh || source->VertexBuffer() == mesh->VertexBuffer() ||
        source->VertexSize() != mesh->VertexSize())
        return;
    const xEntity::eEntity* landEntity = xScene::xLand::Entity();
    Matrix34 frame = Matrix34::ID;
    if (!PatchFlag(PF_AlignStacked) && landEntity)
        frame = landEntity->MatrixWorld();
    Matrix34 frameBack, boneBack;
    if (!frameBack.SetInverse(frame) || !boneBack.SetInverse(bone->MatrixWorld()))
        return;
    const Matrix34& world = bone->MatrixWorld();
    // The world's vertical in the bone's axes.
    const Vec3 up(boneBack.e[6], boneBack.e[7], boneBack.e[8]);

    xRender::xMesh::eVertices to = mesh->Vertices(0);
    const xRender::xMesh::eVertices from = source->Vertices(0);
    const int count = std::min(to.size(), from.size());
    xGeometry::eBox3 bound = mesh->Bound();
    for (int i = 0; i < count; ++i) {
        const Vec3 p = from[i].Position();
        const Vec3 inFrame = frameBack.Xform(world.Xform(p));
        const float a = ground->Altitude(Vec2(inFrame.x, inFrame.y), 0);
        const float lift = a + frame.Position().z - world.Position().z + kDrapeLift;
        Vec3 q = up;
        q *= lift;
        q += p;
        to[i].Position() = q;
        if (i == 0)
            bound = {q, q};
        else
            bound.IncludeXY(q);
    }
    mesh->Bound(bound);
    mesh->Invalidate();
}

}  // namespace xScene::xLand
