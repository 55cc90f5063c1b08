// Building a decal on meshes: the sprite projected through its placement
// onto each poly mesh of the bone, the covered faces found by a flood from
// the face under the centre, cut to the sprite's outline, given texture
// coordinates and a fade, and stored in the bone's space.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/polygon2.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh_slicer.h"
#include "render/mesh/mesh_vertices.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone.h"
#include "scene/view/internal/view_decal_meshes.h"
#include "scene/view/internal/view_mesh_decal_gather.h"
#include "scene/view/view_mesh_decal.h"

namespace xView::xMeshDecal {

namespace {

using xRender::xMesh::eVertexInfo;
using xRender::xMesh::eVertices;
using xRender::xSprite::eVertex;

// Turns a sprite and a placement matrix into decal triangles lying on the meshes of a bone. Build
// forms the matrix from the bone's space to the decal's frame and its inverse, then runs CastOnto
// for each mesh that qualifies. CastOnto works on a copy of the vertices moved into the decal's
// frame, where projecting is just dropping z, and appends its pieces to the shared gathering.
// Append reads that gathering afterwards, so it must not be cleared or refilled in between.
constexpr xDebug::eWhere kInvalidMatrix{"view_mesh_decal", 153};
constexpr float kTiny = 1e-10f;
constexpr uint16_t kNone = xRender::xPolyMesh::eAdjacency::NONE;

Vec3 UnitOr(const Vec3& v, const Vec3& fallback)
{
    if (v.Norm2() <= kTiny)
        return fallback;
    Vec3 u = v;
    u.Scale(1 / u.Norm());
    return u;
}

Vec3 Turned(const Matrix34& m, const Vec3& v) { return m.Xform(v) - m.Position(); }

// The z of a face's normal in the decal's frame; 1 for a face of no area.
float NormalZ(const Vec3& a, const Vec3& b, const Vec3& c)
{
    // With unit edges the length of the cross product is the sine of the angle between them, so
    // the area test below judges the face's shape and not its size.
    const Vec3 e1 = UnitOr(b - a, Vec3::K), e2 = UnitOr(c - a, Vec3::K);
    Vec3 n;
    n.SetCross(e1, e2);
    if (n.Norm2() <= kTiny)
        return 1;
    return n.z / n.Norm();
}

// The point lies on the inner side of all three edges, edges included,
// whichever way the triangle winds.
bool Covers(const Vec2& p, const Vec3& a, const Vec3& b, const Vec3& c)
{
    // For a = (0,0), b = (4,0), c = (0,4), the point (1,1) gives 4, 8 and 4, one sign throughout,
    // so it is covered; (5,1) gives 4, -8 and 20 and is not.
    auto side = [&](const Vec3& s, const Vec3& e) { return (e.x - s.x) * (p.y - s.y) - (e.y - s.y) * (p.x - s.x); };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// The pieces of one mesh under the sprite, appended to the gathering.
void CastOnto(const xRender::xPolyMesh::ePolyMesh& mesh, xRender::xSprite::eSprite& sprite, const Matrix34& toDecal,
              const Matrix34& toBone, xInternal::eGathering& gathered)
{
    const uint32_t format = mesh.VertexFormat();
    // The pieces take the mesh's normals and first texture set.
    if (!(format & xRender::VF_NORMAL) || xRender::VF_TEXCOORDS.Get(format) < 1 || mesh.VertexCount() == 0)
        return;
    const xRender::xPolyMesh::eAdjacency& adjacency = mesh.Adjacency();
    eVertex quad[4];
    sprite.UpdateVertices(quad, nullptr);
    const Vec2 q0(quad[0].position.x, quad[0].position.y), q1(quad[1].position.x, quad[1].position.y);
    const Vec2 q2(quad[2].position.x, quad[2].position.y), q3(quad[3].position.x, quad[3].position.y);
    const xGeometry::ePolygon2 outline(q0, q2, q3, q1);
    const Vec2 centre = (q0 + q3) / 2.0f;
    const float w = q3.x - q0.x, h = q3.y - q0.y;
    const float du = quad[3].s - quad[0].s, dv = quad[3].t - quad[0].t, tu = quad[0].s, tv = quad[0].t;

    const int count = mesh.VertexCount(), size = mesh.VertexSize();
    gathered.copy.resize(size_t(count) * size_t(size));
    if (const void* from = mesh.LockVertices(xRender::LOCK_READONLY, 0, 0)) {
        std::memcpy(gathered.copy.data(), from, gathered.copy.size());
        mesh.UnlockVertices();
    } else {
        return;
    }
    const eVertexInfo info(size, format);
    const eVertices source(gathered.copy.data(), count, info);
    // Only positions move into the decal's frame; the normals in the copy stay in the bone's space
    // and are turned later, for the fade.
    for (int i = 0; i < count; ++i)
        source[i].Position() = toDecal.Xform(source[i].Position());

    const uint16_t* indices = mesh.LockIndices(xRender::LOCK_READONLY, 0, 0);
    if (!indices)
        return;
    int faces = 0;
    for (const xRender::xPolyMesh::eSubMesh& sub : mesh.SubMeshes())
        if (sub.info)
            faces = std::max(faces, sub.Record().firstFace + sub.Record().faceCount);
    // Sub-meshes ending at faces 10 and 16 over a buffer of 45 indices give min(16, 15) = 15, so
    // no face reads past the buffer.
    faces = std::min(faces, mesh.IndexCount() / 3);
    const auto corner = [&](int f, int k) -> const Vec3& { return source[indices[3 * f + k]].Position(); };
    const auto valid = [&](int f) {
        return indices[3 * f] < count && indices[3 * f + 1] < count && indices[3 * f + 2] < count;
    };
    const float threshold = xView::xInternal::meshDecalNormalThreshold.Value();
    const auto facing = [&](int f) { return valid(f) && NormalZ(corner(f, 0), corner(f, 1), corner(f, 2)) > threshold; };

    int seed = -1;
    float highest = -1e38f;
    for (int f = 0; f < faces; ++f) {
        if (!facing(f) || !Covers(centre, corner(f, 0), corner(f, 1), corner(f, 2)))
            continue;
        // Where several faces lie under the centre, as with a roof above a floor, the one with the
        // greatest mean z in the decal's frame becomes the seed.
        const float z = (corner(f, 0).z + corner(f, 1).z + corner(f, 2).z) / 3;
        if (z > highest) {
            highest = z;
            seed = f;
        }
    }
    xRender::xMesh::eSlicer& slicer = xView::xInternal::DecalSlicer();
    if (seed >= 0) {
        const auto give = [&](int f) {
            const Vec3 &a = corner(f, 0), &b = corner(f, 1), &c = corner(f, 2);
            // b and c change places, which reverses the winding; the indices are swapped back once
            // the pieces are made.
            slicer.AddTriangle(Vec2(a.x, a.y), Vec2(c.x, c.y), Vec2(b.x, b.y), f);
        };
        std::vector<bool> visited(size_t(faces), false);
        std::vector<int> pending{seed};
        visited[size_t(seed)] = true;
        give(seed);
        // The flood runs over the whole connected surface that faces the decal, not just the part
        // under the sprite; the outline is applied afterwards by the slicer.
        while (!pending.empty()) {
            const int f = pending.back();
            pending.pop_back();
            for (int k = 0; k < 3 && f < adjacency.faceCount; ++k) {
                const uint16_t next = adjacency.Neighbour(f, k);
                if (next == kNone || next >= faces || visited[next])
                    continue;
                // A face is marked before it is tested, so each is judged once. One turned away is
                // neither given nor pushed, so parts joined to the seed only through it are not
                // reached.
                visited[next] = true;
                if (facing(next)) {
                    give(next);
                    pending.push_back(next);
                }
            }
        }
        slicer.Process(outline, xRender::xMesh::eSlicer::INSIDE);
    }
    if (seed >= 0 && slicer.Valid()) {
        const size_t firstVertex = gathered.vertices.size(), firstIndex = gathered.indices.size();
        gathered.vertices.resize(firstVertex + size_t(slicer.VertexCount()));
        gathered.indices.resize(firstIndex + size_t(slicer.IndexCount()));
        const eVertexInfo pieces(sizeof(eVertex), xRender::xSprite::kVertexFormat);
        const eVertices out(gathered.vertices.data() + firstVertex, slicer.VertexCount(), pieces);
        slicer.GetMesh({out, gathered.indices.data() + firstIndex, xRender::xSprite::kVertexFormat}, source, indices);
        const float fade = xView::xInternal::meshDecalFadeThreshold.Value();
        for (size_t i = firstVertex; i < gathered.vertices.size(); ++i) {
            eVertex& v = gathered.vertices[i];
            // These need the position still in the decal's frame, so they come before toBone is
            // applied. With w = 64, tu = 0.25 and du = 0.5, x = 16 gives 0.25 + 0.25 * 0.5 =
            // 0.375.
            v.s = tu + v.position.x / w * du;
            v.t = tv + v.position.y / h * dv;
            v.color = xColors::WHITE;
            if (fade > 0) {
                const Vec3 n = UnitOr(Turned(toDecal, v.normal), Vec3::K);
                // With fade = 0.5, a normal of z 0.75 gives (0.25 / 0.5) squared = 0.25 and alpha
                // 63; one of z 0.5 or less gives 0.
                const float strength = n.z > fade ? std::min(1.0f, ((n.z - fade) / (1 - fade)) * ((n.z - fade) / (1 - fade))) : 0;
                v.color.a = static_cast<uint8_t>(255 * strength);
            }
            v.position = toBone.Xform(v.position);
        }
        // The new indices count from this mesh's first piece vertex; after 12 vertices from
        // earlier meshes, index 3 becomes 15.
        for (size_t i = firstIndex; i < gathered.indices.size(); ++i)
            gathered.indices[i] = static_cast<uint16_t>(gathered.indices[i] + firstVertex);
        for (size_t i = firstIndex; i + 2 < gathered.indices.size(); i += 3)
            std::swap(gathered.indices[i + 1], gathered.indices[i + 2]);
    }
    // Reached with or without a seed, so the slicer carries nothing into the next mesh and the
    // index lock is given back.
    slicer.Clear();
    mesh.UnlockIndices();
}

}  // namespace

namespace xInternal {

eGathering& Gathering()
{
    static eGathering gathering;
    return gathering;
}

}  // namespace xInternal

// Returns the id, or 0 when nothing was added. The id passed in must not be 0, which marks a
// removed entry.
uint32_t eMeshDecalView::Build(uint32_t id, xRender::xSprite::eSprite* sprite, const Matrix34& m)
{
    xBone::eBone* bone = Bone();
    if (!bone || !sprite || !DecalMesh())
        return 0;
    Matrix34 fromWorld;
    if (!fromWorld.SetInverse(m)) {
        xDebug::Warning(0, kInvalidMatrix, format("Invalid mesh decal matrix, casting on bone '%1%'") % bone->Name().c_str());
        return 0;
    }
    bone->UpdateMatrixWorld();
    Matrix34 toDecal;
    toDecal.SetMultiply(bone->MatrixWorld(), fromWorld);
    // The translation is applied last, so this shift is along the decal's own axes: for a 64 by 32
    // sprite the placement's origin lands at (32, 16). toBone must be inverted after it, or the
    // pieces would come back half a sprite out of place.
    toDecal.Position().x += float(sprite->Width()) / 2;
    toDecal.Position().y += float(sprite->Height()) / 2;
    Matrix34 toBone;
    if (!toBone.SetInverse(toDecal))
        return 0;
    xInternal::eGathering& gathered = xInternal::Gathering();
    gathered.vertices.clear();
    gathered.indices.clear();
    for (eView* view : bone->Views()) {
        if (view->Type() != ePolyView::static_type)
            continue;
        const auto* poly = static_cast<const ePolyView*>(view);
        if (poly->Lod() == 0 && !poly->Flag(F_ANIMATED_MESH) && poly->Mesh())
            CastOnto(*poly->Mesh(), *sprite, toDecal, toBone, gathered);
    }
    // A cast that hits nothing ends before Append, so it cannot push older decals out.
    if (gathered.indices.empty())
        return 0;
    Append(id);
    return id;
}

}  // namespace xView::xMeshDecal
