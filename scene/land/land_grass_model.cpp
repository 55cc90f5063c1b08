// A grass model: the skeleton of its prototype, flattened once into one
// vertex and index list in the skeleton's frame.
#include <cstring>
#include <stdexcept>

#include "render/material/material.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_vertices.h"
#include "render/material/render_flags.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/land/internal/land_grass_flatten.h"
#include "scene/land/internal/land_grass_mesh_of.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/view/view.h"
#include "scene/view/view_bone_bounds.h"
#include "scene/view/view_poly.h"

namespace xScene::xLand::xGrass {

namespace {

// Turns a prototype's skeleton into plain vertex and index lists that can be copied and placed
// without it. Flatten() gets the instance from Skeleton(), takes its bounding box and lets
// FlattenBone walk the bone tree, which hands the poly meshes to AppendMesh to be added at the end
// of the model's lists. The flattened flag makes later calls return at once, so the skeleton can
// be released afterwards without losing the lists. A skeleton instance belongs to one model alone
// and is not passed on by copying.
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Every poly view of the tree, with its bone's placement relative to the
// root, bone first, then its children.
void FlattenBone(ePattern::eModel& model, xBone::eBone& bone, const Matrix34& rootInverse, float top)
{
    // The bone's world placement with the root's cancelled out, so where the instance stands does
    // not get into the vertices; for the root itself this comes to the identity.
    Matrix34 place;
    place.SetMultiply(bone.MatrixWorld(), rootInverse);
    for (eView* view : bone.Views()) {
        if (view->Type() != ePolyView::static_type)
            continue;
        ePolyView* poly = ePolyView::Cast(view);
        xRender::xMesh::eMesh* mesh = xInternal::MeshOf(*poly);
        if (!mesh)
            continue;
        // Material 0 stands for the whole mesh; with none, AppendMesh takes the texture
        // coordinates as they are.
        xRender::xMaterial::eMaterial* material = poly->MaterialCount() > 0 ? poly->Material(0) : nullptr;
        if (material)
            material->LoadTextures();
        xInternal::AppendMesh(model, *mesh, place, material, top);
    }
    for (xBone::eBone* child : bone.Childs())
        FlattenBone(model, *child, rootInverse, top);
}

}  // namespace

// skeleton_ is left out and stays null, as both objects would otherwise delete the same instance.
// The copy makes its own when Skeleton() is called.
ePattern::eModel::eModel(const eModel& other)
    : name(other.name), tag(other.tag), triangles(other.triangles), vertices(other.vertices),
      indices(other.indices), box(other.box), flattened(other.flattened)
{
}

ePattern::eModel& ePattern::eModel::operator=(const eModel& other)
{
    if (this != &other) {
        // The instance held was made for the old name, so it goes before the name changes.
        ReleaseSkeleton();
        name = other.name;
        tag = other.tag;
        triangles = other.triangles;
        vertices = other.vertices;
        indices = other.indices;
        box = other.box;
        flattened = other.flattened;
    }
    return *this;
}

ePattern::eModel::~eModel() { ReleaseSkeleton(); }

void ePattern::eModel::ReleaseSkeleton()
{
    delete skeleton_;
    skeleton_ = nullptr;
}

eSkeleton* ePattern::eModel::Skeleton()
{
    if (skeleton_)
        return skeleton_;
    // A failure leaves skeleton_ null, so the next call looks the prototype up again.
    const xEntity::eEntity* prototype = xEntity::xRaw::eId(name).Entity();
    if (!prototype || !prototype->Skeleton())
        throw std::runtime_error("ePattern::eModel::Skeleton(): cannot spawn entity '" + name + "'!");
    skeleton_ = static_cast<eSkeleton*>(prototype->Skeleton()->GetInstance(0));
    return skeleton_;
}

void ePattern::eModel::Flatten()
{
    if (!flattened)
        Flatten(*Skeleton());
}

void ePattern::eModel::Flatten(eSkeleton& skeleton)
{
    xGeometry::eBox3 bounds{Vec3(ZERO_VALUE), Vec3(ZERO_VALUE)};
    xBone::GetBoundingBox(&skeleton, bounds, false);
    box = bounds;
    // AppendMesh only adds, so without this reset a second flattening would double the lists.
    triangles = 0;
    vertices.clear();
    indices.clear();
    Matrix34 rootInverse = Matrix34::ID;
    rootInverse.SetInverse(skeleton.MatrixWorld());
    FlattenBone(*this, skeleton, rootInverse, box.max.z);
    flattened = true;
}

void xInternal::AppendMesh(ePattern::eModel& model, xRender::xMesh::eMesh& mesh, const Matrix34& place,
                           const xRender::xMaterial::eMaterial* material, float top)
{
    // The number of vertices already there, added to this mesh's indices: with 120 of them, index
    // 5 is stored as 125.
    const size_t base = model.vertices.size();
    const bool transform = material && material->NeedUVTM();
    const Matrix44& uv = transform ? material->UVTM() : Matrix44::ID;
    {
        const xRender::xMesh::eVertices source = mesh.Vertices(0);
        const bool colored = (source.VertexFormat() & xRender::VF_COLOR1) != 0;
        const bool textured = xRender::VF_TEXCOORDS.Get(source.VertexFormat()) > 0;
        for (int i = 0; i < source.size(); ++i) {
            const xRender::xMesh::eVertexAccessor v = source[i];
            eGrassVertex out{};
            const Vec3 local = v.Position();
            out.position = place.Xform(local);
            out.normal = Vec3(0, 0, 1);
            if (colored)
                std::memcpy(&out.color, &v.Color(), 4);
            else
                out.color = kWhite;
            if (textured) {
                const Vec2 t = v.UV();
                // Just the scale and offset elements of the matrix are applied: 0.5 with scale 2
                // and offset 0.25 gives 1.25.
                out.u = transform ? t.x * uv.e[0] + uv.e[12] : t.x;
                out.v = transform ? t.y * uv.e[5] + uv.e[13] : t.y;
            }
            // Taken from the mesh's own z, before place is applied: 0.5 under a top of 2 gives
            // 0.25. A top of 0 gives 0 instead of a division by zero.
            out.height = top != 0 ? local.z / top : 0;
            out.phase = 0;
            model.vertices.push_back(out);
        }
    }
    const int count = mesh.IndexCount();
    model.triangles += count / 3;
    if (count == 0)
        return;
    const uint16_t* indices = mesh.LockIndices(xRender::LOCK_READONLY, 0, 0);
    if (!indices)
        return;
    for (int i = 0; i < count; ++i)
        model.indices.push_back(uint16_t(indices[i] + base));
    mesh.UnlockIndices();
}

}  // namespace xScene::xLand::xGrass
