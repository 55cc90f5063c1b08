// The decal mesh and the transit meshes: the quad of a decal that is not
// projected, the pieces of a static cast, and the draw of a dynamic one.
#include <cmath>
#include <cstring>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/mesh_slicer.h"
#include "render/mesh/mesh_vertices.h"
#include "render/sprite/sprite.h"
#include "scene/view/internal/view_decal_meshes.h"
#include "scene/bone/bone.h"
#include "scene/view/view_polygons.h"

namespace {

// Builds, draws and frees the geometry of a decal's cast. A decal mesh holds either the quad that
// CastSprite writes or the indices and records of a dynamic cast, which Draw plays back over the
// targets' vertex buffers. A transit mesh is what enters the group meshes: it shares that quad or
// holds the pieces that Build cuts from one target with a common slicer. Views in records and
// materials in transit meshes are held by reference, so the release calls must match the places
// that add one.
constexpr uint16_t kQuadIndices[6] = {0, 2, 1, 1, 2, 3};
// Edges from a corner closer to parallel than this see the triangle edge-on.
constexpr float kEdgeOn = 1e-5f;

Vec2 Flat(const Vec3& v) { return Vec2(v.x, v.y); }

Vec2 Direction(const Vec2& d)
{
    // The limit applies to the squared length, so a side shorter than about 0.003 units has no
    // usable direction and gets a fixed one instead of being normalised.
    if (d.Norm2() <= kEdgeOn)
        return Vec2::I;
    Vec2 unit = d;
    unit.Unify();
    return unit;
}

}  // namespace

namespace xView::xInternal {

uint32_t DecalFormat(const xRender::xMaterial::eMaterial* material)
{
    // Tangents are added only for a material that uses tangent space; a null material gets the
    // plain sprite format.
    return material && material->TangentSpace() ? xRender::xSprite::kVertexFormat | xRender::VF_TANGENT
                                                 : xRender::xSprite::kVertexFormat;
}

// All builds share this slicer, so each must leave it empty for the next.
SCENE_LOCAL xRender::xMesh::eSlicer& DecalSlicer()
{
    static xRender::xMesh::eSlicer slicer;
    return slicer;
}

}  // namespace xView::xInternal

eDecalView::eDecalMesh::eDecalMesh(bool isStatic, uint32_t format) : eMesh(isStatic, false) { Format(format); }

eDecalView::eDecalMesh::~eDecalMesh() { ReleaseRecords(); }

void eDecalView::eDecalMesh::ReleaseRecords()
{
    // Gives back the reference that CastDynamic took for the record.
    for (eRecord& record : records)
        ReleaseReference(record.view);
    records.clear();
}

void eDecalView::eDecalMesh::Draw(const xRender::ePrimitive& primitive)
{
    // One texture matrix holds for all records, while the world matrix, format and buffers change
    // with each target.
    xRender::xMaterial::eMaterial::SetupUVTransform(uvTransform);
    for (const eRecord& record : records) {
        xRender::xMaterial::eMaterial::SetupWorldTransform(record.world);
        uint32_t format = record.mesh->VertexFormat();
        // A submesh with info may have a vertex format other than its mesh's; the index is checked
        // first, and otherwise the mesh's format stays.
        if (const auto* poly = dynamic_cast<const xRender::xPolyMesh::ePolyMesh*>(record.mesh))
            if (record.subMesh < poly->SubMeshes().size() && poly->SubMeshes()[record.subMesh].info)
                format = poly->SubMeshes()[record.subMesh].Record().vertexFormat;
        xRender::dev->SetVertexFormat(format);
        xRender::dev->SetIndices(record.ownIndices ? record.mesh->IndexBuffer() : IndexBuffer(), primitive.baseVertex);
        xRender::dev->SetVertices(record.mesh->VertexBuffer(), static_cast<uint32_t>(record.mesh->VertexSize()));
        // Faces become indices here: a record starting at face 4 begins at index 12.
        xRender::dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, static_cast<uint32_t>(record.mesh->VertexCount()),
                                           record.firstFace * 3, record.faceCount);
    }
}

eTransitMesh::eTransitMesh() : ePolyMesh(true)
{
    SubMeshes().emplace_back();
    // Clear and Layout use the info without a check, so it must exist from the start.
    Sub().info = new xRender::xPolyMesh::eSMInfo;
}

void eTransitMesh::Clear()
{
    xRender::xPolyMesh::eSubMesh& sub = Sub();
    // Lets go of the material the mesh was given, so that a rebuilt mesh does not keep the old one
    // alive.
    ReleaseReference(sub.material);
    sub.info->Clear();
    sub.groupEntry = nullptr;
    sub.slot = -1;
    Counts(0, 0);
}

void eTransitMesh::Layout(uint32_t format, int vertices, int faces)
{
    VertexLayout(format, xRender::VertexSizeByFormat(format));
    // The record stores these values in 16 bits, so the counts must not exceed 65,535.
    Sub().info->record.vertexFormat = static_cast<uint16_t>(format);
    Sub().info->record.faceCount = static_cast<uint16_t>(faces);
    Sub().info->record.vertexCount = static_cast<uint16_t>(vertices);
}

void eTransitMesh::ShareQuad(const eDecalView::eDecalMesh& quad)
{
    MakeInstanceLocal(quad, 0);
    Layout(quad.VertexFormat(), 4, 2);
}

bool eTransitMesh::Build(const xView::ePolygonPatch& patch, const xRender::xSprite::eVertex* quad,
                         const Matrix34& placement, const xRender::xMaterial::eMaterial* material)
{
    Clear();
    // The pieces stay in the target's own space, and its world matrix travels with the mesh.
    matrix = patch.world;
    // The pieces take the target's normals and first texture set.
    const uint32_t targetFormat = patch.mesh->VertexFormat();
    if (!(targetFormat & xRender::VF_NORMAL) || xRender::VF_TEXCOORDS.Get(targetFormat) < 1)
        return false;
    Matrix34 back;
    // A world matrix that cannot be inverted, such as one with a zero scale, offers no way back
    // into the target's space.
    if (!back.SetInverse(patch.world))
        return false;
    Matrix34 toTarget;
    // Takes the decal's plane to the world and from there into the target's space, where the
    // cutting is done.
    toTarget.SetMultiply(placement, back);

    const uint16_t* indices = patch.indices;
    if (!indices)
        indices = patch.mesh->LockIndices(xRender::LOCK_READONLY, 0, 0);
    // The last early return: from here on the code must reach the unlock at the end.
    if (!indices)
        return false;
    bool built = false;
    {
        const xRender::xMesh::eVertices source = patch.mesh->Vertices(0);
        Vec2 q[4];
        for (int i = 0; i < 4; ++i)
            q[i] = Flat(toTarget.Xform(quad[i].position));
        // Around the quad, counter-clockwise whatever way the placement
        // turns it: the slicer keeps what lies left of each edge.
        const xGeometry::ePolygon2 outline(q[0], q[1], q[3], q[2]);

        xRender::xMesh::eSlicer& slicer = xView::xInternal::DecalSlicer();
        const int count = source.size();
        // Incomplete triangles at the end are left out: with 7 indices the loop takes 0 to 2 and 3
        // to 5.
        for (uint32_t i = 0; i + 2 < patch.indexCount; i += 3) {
            const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
            if (ia >= count || ib >= count || ic >= count)
                continue;
            const Vec2 a = Flat(source[ia].Position()), b = Flat(source[ib].Position()), c = Flat(source[ic].Position());
            const Vec2 d1 = Direction(c - a), d2 = Direction(b - a);
            // Parallel sides mean the triangle has no area seen from above, as on an upright wall.
            // Corners at (0, 0), (2, 0) and (1, 0) give two directions (1, 0), a product of 1, and
            // are skipped.
            if (std::fabs(std::fabs(d1.x * d2.x + d1.y * d2.y) - 1) <= kEdgeOn)
                continue;
            slicer.AddTriangle(a, b, c, static_cast<int32_t>(i / 3));
        }
        slicer.Process(outline, xRender::xMesh::eSlicer::INSIDE);
        if (slicer.Valid()) {
            const uint32_t format = xView::xInternal::DecalFormat(material);
            Layout(format, slicer.VertexCount(), slicer.FaceCount());
            Counts(0, 0);
            GrowVertexBuffer(slicer.VertexCount(), true);
            GrowIndexBuffer(slicer.IndexCount(), true);
            xRender::xMesh::eVertices out = Vertices(0);
            uint16_t* into = LockIndices(xRender::LOCK_WRITE, 0, 0);
            if (into) {
                slicer.GetMesh({out, into, format}, source, indices);
                UnlockIndices();
                built = true;
            }
            if (built && (format & xRender::VF_TANGENT)) {
                // Xform moves a point, so subtracting the position leaves a pure direction: with a
                // position of (5, 0, 0) and no turn, (1, 0, 0) becomes (6, 0, 0) and then (1, 0,
                // 0) again.
                const Vec3 t = back.Xform(placement.AxisX()) - back.Position();
                for (int v = 0; v < out.size(); ++v)
                    out[v].Tangent() = Vec4(t.x, t.y, 0, -1);
            }
        }
        // Done whether or not pieces came out, or these triangles would turn up in the next build.
        slicer.Clear();
    }
    if (!patch.indices)
        patch.mesh->UnlockIndices();
    return built;
}

void eDecalView::FreeTransitMeshes()
{
    for (eTransitMesh*& mesh : transit_) {
        // The group mesh must drop its entry while the transit mesh still exists, so removal
        // precedes release.
        xRender::GroupMeshUpdate(mesh, xRender::GMU_REMOVE, xRender::xGroupMesh::eParameters());
        ReleaseReference(mesh);
    }
    transit_.clear();
}

void eDecalView::CastSprite(const xRender::xSprite::eVertex* quad, const Matrix34& placement)
{
    decalMesh_->ReleaseRecords();
    decalMesh_->Resize(4, 6);
    const uint32_t format = decalMesh_->VertexFormat();
    const bool tangent = (format & xRender::VF_TANGENT) != 0;
    if (auto* bytes = static_cast<uint8_t*>(decalMesh_->LockVertices(xRender::LOCK_WRITE, 0, 0))) {
        for (int i = 0; i < 4; ++i) {
            std::memcpy(bytes, &quad[i], sizeof quad[i]);
            bytes += sizeof quad[i];
            // With VF_TANGENT four floats follow each vertex, and the pointer must step over them
            // to match the format's vertex size.
            if (tangent) {
                const float t[4] = {1, 0, 0, 1};
                std::memcpy(bytes, t, sizeof t);
                bytes += sizeof t;
            }
        }
        decalMesh_->UnlockVertices();
    }
    if (uint16_t* indices = decalMesh_->LockIndices(xRender::LOCK_WRITE, 0, 0)) {
        // The two triangles 0-2-1 and 1-2-3 share the diagonal between corners 1 and 2.
        std::memcpy(indices, kQuadIndices, sizeof kQuadIndices);
        decalMesh_->UnlockIndices();
    }
    FreeTransitMeshes();
    auto* mesh = new eTransitMesh;
    mesh->ShareQuad(*decalMesh_);
    xRender::xMaterial::eMaterial* material = Sprite()->Material();
    if (material) {
        // This reference belongs to the transit mesh, whose Clear releases it.
        material->AddReference();
        mesh->Sub().material = material;
        material->GeometryType(xRender::GT_SIMPLE);
        material->LoadTextures();
        material->Id(material->Id() & ~xRender::P_UV_FROM_POSITION);
    }
    transit_.push_back(mesh);

    using eParameters = xRender::xGroupMesh::eParameters;
    eParameters parameters;
    parameters.transform = placement;
    parameters.layer = primitive_->layer;
    // Opaque mid-grey holds only without a bone; a bone's colour replaces it below.
    parameters.color = 0xFF808080u;
    parameters.flags = bias_ | eParameters::WHILE_RUNNING;
    if (Bone()) {
        parameters.flags |= eParameters::MODULATE_COLOR;
        const eRGBAColor c = Bone()->Color();
        parameters.color = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
    if (visibilitySeen_ < 255) {
        parameters.flags |= eParameters::MODULATE_ALPHA;
        // The visibility replaces the alpha byte and is not multiplied with the bone's alpha:
        // 0xFF336699 at visibility 128 becomes 0x80336699.
        parameters.color = (parameters.color & 0x00FFFFFFu) | uint32_t(visibilitySeen_) << 24;
    }
    xRender::GroupMeshUpdate(mesh, xRender::GMU_ADD, parameters);
}
