// The polygon cut of a big mesh: its faces to the slicer and the slicer's
// pieces back into the mesh.
#include "scene/view/view_big_cut.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "geometry/polygon2.h"
#include "geometry/polygon_distance.h"
#include "render/mesh/mesh_slicer.h"
#include "render/mesh/mesh_vertices.h"
#include "render/material/render_flags.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_selection.h"

namespace xBigMesh {
namespace {

// A small outline still reaches this far: when its farthest vertex lies 30 from vertex 0 the reach
// is 200, and when it lies 350 away the reach is 350.
constexpr float kMinReach = 200;
// Allowed per axis between a slicer point and a face corner. From 128 up, neighbouring floats lie
// farther apart than this, so there the two coordinates have to be equal.
constexpr float kSamePoint = 0.00001f;
// A face whose plane is this close to vertical has no height over a point.
constexpr float kVerticalFace = 0.001f;

using xRender::xMesh::eVertexInfo;

// Twice the signed area of the ground projection: positive counter-clockwise.
float Winding(const Vec2& a, const Vec2& b, const Vec2& c)
{
    // (0,0), (1,0), (0,1) gives 1; with the last two swapped it gives -1. A triangle that is flat
    // on the ground gives 0, which the callers' "> 0" puts with the clockwise ones.
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Barycentric weights of p over the triangle's ground projection; false
// for a face standing on edge.
bool Weights(const Vec3 (&t)[3], const Vec2& p, float (&w)[3])
{
    Vec3 n;
    n.SetCross(t[1] - t[0], t[2] - t[0]);
    const float length = n.Norm();
    // This is also the z of the cross product, so det and n.z shrink together as the face nears
    // vertical.
    const float det = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
    // Dividing n.z by the length gives the cosine of the normal's tilt from z; below 0.001 the
    // plane is within about 0.06 degrees of vertical. On false the weights are left unset.
    if (length <= 0 || std::fabs(n.z) < kVerticalFace * length || det == 0)
        return false;
    // Cramer's rule on the ground: for (0,0), (4,0), (0,4) and p = (1,2), det is 16 and the
    // weights are w1 = 4/16, w2 = 8/16, w0 = 0.25. A point outside the triangle gets a negative
    // weight.
    w[1] = ((p.x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (p.y - t[0].y)) / det;
    w[2] = ((t[1].x - t[0].x) * (p.y - t[0].y) - (p.x - t[0].x) * (t[1].y - t[0].y)) / det;
    w[0] = 1 - w[1] - w[2];
    return true;
}

// Whether the element lies inside a vertex of the mesh's stride.
bool Has(const eVertexInfo& info, int element, int bytes, int stride)
{
    // An element that ran past the stride would be written into the next vertex: 8 bytes at offset
    // 16 fit a stride of 24 but not one of 20.
    return info.offsets[element] != eVertexInfo::kAbsent && info.offsets[element] + bytes <= stride;
}

// The new vertex at p over the source face's three vertices.
void Interpolate(eBigMesh& mesh, int target, const int (&source)[3], const Vec2& p, uint32_t format)
{
    // The target must already be in the vertex buffer, since raw pointers into it are taken below
    // and growing it would leave them dangling.
    const int stride = mesh.Stride();
    const eVertexInfo info(stride, format);
    Vec3 t[3];
    for (int k = 0; k < 3; ++k)
        t[k] = mesh.Position(source[k]);
    float w[3];
    if (!Weights(t, p, w)) {
        // On edge: the piece takes its first corner's attributes.
        std::memcpy(mesh.VertexData(target), mesh.VertexData(source[0]), static_cast<size_t>(stride));
        // Has to follow the copy, which also brought the first corner's position along.
        mesh.Position(target, Vec3(p.x, p.y, t[0].z));
        return;
    }
    uint8_t* out = mesh.VertexData(target);
    const uint8_t* in[3] = {mesh.VertexData(source[0]), mesh.VertexData(source[1]), mesh.VertexData(source[2])};
    // Blends a single float; it goes through memcpy because the vertex is plain bytes with no
    // promise of float alignment.
    auto blend = [&](int offset) {
        float v[3];
        for (int k = 0; k < 3; ++k)
            std::memcpy(&v[k], in[k] + offset, sizeof(float));
        const float r = w[0] * v[0] + w[1] * v[1] + w[2] * v[2];
        std::memcpy(out + offset, &r, sizeof r);
    };
    // x and y are the slicer's own, unblended, so vertices made for one point in different
    // sub-meshes meet exactly on the ground.
    mesh.Position(target, Vec3(p.x, p.y, w[0] * t[0].z + w[1] * t[1].z + w[2] * t[2].z));
    if ((format & xRender::VF_NORMAL) && Has(info, eVertexInfo::NORMAL, 12, stride)) {
        // The normal is the face's flat one, not a blend of the corners' normals. Its length
        // cannot be zero here, because Weights has turned such faces away.
        Vec3 n;
        n.SetCross(t[1] - t[0], t[2] - t[0]);
        n *= 1.0f / n.Norm();
        std::memcpy(out + info.offsets[eVertexInfo::NORMAL], &n, 12);
    }
    if ((format & xRender::VF_COLOR1) && Has(info, eVertexInfo::COLOR1, 4, stride))
        for (int channel = 0; channel < 4; ++channel) {
            // Each byte is blended by itself and the fraction cut off: halfway between 0 and 255
            // gives 127.
            const int at = info.offsets[eVertexInfo::COLOR1] + channel;
            const float c = w[0] * in[0][at] + w[1] * in[1][at] + w[2] * in[2][at];
            // Pieces lie on their face, but rounding may reach just past it.
            out[at] = static_cast<uint8_t>(std::clamp(c, 0.0f, 255.0f));
        }
    // Elements of the vertex not handled here keep the zeros that GrowVertexBuffer filled in.
    const int sets = std::min<int>(xRender::VF_TEXCOORDS.Get(format), 3);
    for (int set = 0; set < sets; ++set)
        if (Has(info, eVertexInfo::TEX1 + set, 8, stride)) {
            blend(info.offsets[eVertexInfo::TEX1 + set]);
            blend(info.offsets[eVertexInfo::TEX1 + set] + 4);
        }
}

}  // namespace

void PrepareCut(eBigMesh& mesh, xRender::xMesh::eSlicer& slicer, std::vector<int>& inside,
                 const xGeometry::ePolygon2& polygon)
{
    // Without a vertex there is no centre to measure from; the slicer and the list stay as they
    // were. Neither is cleared here, so the caller passes them in empty.
    if (polygon.count <= 0 || polygon.edges.empty())
        return;
    // The box spans the mesh's full height because the cut is decided on the ground projection
    // alone.
    const Vec2 c = polygon.Vertex(0);
    xGeometry::eBox3 box{Vec3(c.x, c.y, mesh.Bound().min.z), Vec3(c.x, c.y, mesh.Bound().max.z)};
    float reach = 0;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2& v = polygon.Vertex(i);
        box.min.x = std::min(box.min.x, v.x), box.min.y = std::min(box.min.y, v.y);
        box.max.x = std::max(box.max.x, v.x), box.max.y = std::max(box.max.y, v.y);
        // Measured from vertex 0, not from the middle: a square of side 300 has a reach of about
        // 424, its diagonal.
        reach = std::max(reach, (v - c).Norm());
    }
    reach = std::max(reach, kMinReach);
    const eCellSelection cells(&mesh, box, Matrix34::ID);
    const eFaceSelection faces(cells);
    Vec3 t[3];
    for (auto f = faces.begin(); f != faces.end(); ++f) {
        const int face = static_cast<int>(*f);
        if (!mesh.FaceValid(face))
            continue;
        mesh.Triangle(face, t[0], t[1], t[2]);
        bool near = false;
        for (const Vec3& p : t)
            near = near || (Vec2(p.x, p.y) - c).Norm() < reach;
        if (!near)
            continue;
        const Vec2 a(t[0].x, t[0].y), b(t[1].x, t[1].y), d(t[2].x, t[2].y);
        // The slicer finds a segment's end inside a triangle only when the
        // triangle's interior lies to the right of its edges; ApplyCut
        // gives the pieces their face's winding back.
        if (Winding(a, b, d) > 0)
            slicer.AddTriangle(a, d, b, face);
        else
            slicer.AddTriangle(a, b, d, face);
        // The centroid alone decides: a face partly under the outline may be listed here and cut
        // by the slicer as well. ApplyCut gathers removals in sets, so it is still removed once.
        const Vec2 centre((t[0].x + t[1].x + t[2].x) * 0.33333334f, (t[0].y + t[1].y + t[2].y) * 0.33333334f);
        Vec2 onPolygon, onPoint;
        if (xGeometry::Distance(polygon, centre, onPolygon, onPoint) < 0)
            inside.push_back(face);
    }
}

// Works in a fixed order: the pieces are read while the mesh is unchanged, then vertices are
// added, then faces, and removal comes last. Faces are only appended or marked, so the face
// numbers held by the slicer and the inside list stay good throughout.
void ApplyCut(eBigMesh& mesh, const xRender::xMesh::eSlicer& slicer, const std::vector<int>& inside)
{
    eInfoGrid& grid = mesh.Grid();
    // The mask strips the other bits of the face info, such as the deleted mark. A number outside
    // the grid counts as sub-mesh 0.
    auto subMeshOf = [&](int face) -> int {
        return face >= 0 && face < static_cast<int>(grid.faceInfo.size())
                   ? grid.faceInfo[static_cast<size_t>(face)] & eInfoGrid::FI_SUBMESH
                   : 0;
    };
    // A set, because a face cut into several pieces comes up once for each piece but must be
    // removed and counted once.
    std::map<int, std::set<int>> removed;          // by sub-mesh
    std::map<int, std::vector<uint32_t>> added;    // by sub-mesh, three per face
    // Pieces of one sub-mesh share the vertex at a slicer point; another sub-mesh gets its own
    // there, as its vertex format may differ.
    std::map<std::pair<int, int>, int> newVertex;  // (sub-mesh, slicer point) -> vertex
    struct eNew {
        int source;
        Vec2 point;
    };
    std::vector<eNew> made;
    const std::vector<Vec2>& points = slicer.Vertices();
    // Entry n of the made list becomes vertex firstNew + n: with 100 vertices now, the third is
    // 102. No other vertex may be added before the buffer grows below.
    const int firstNew = mesh.VertexCount();

    for (const xRender::xMesh::eSlicer::eFace& piece : slicer.Faces()) {
        const int s = piece.id;
        if (!mesh.FaceValid(s))
            continue;
        const int k = subMeshOf(s);
        const int corners[3] = {int(mesh.Indices()[3 * size_t(s)]), int(mesh.Indices()[3 * size_t(s) + 1]),
                                int(mesh.Indices()[3 * size_t(s) + 2])};
        int vertex[3];
        bool allOld = true;
        for (int j = 0; j < 3; ++j) {
            const Vec2& p = points[piece.index[j]];
            vertex[j] = -1;
            for (const int corner : corners) {
                const Vec3 q = mesh.Position(corner);
                if (std::fabs(q.x - p.x) <= kSamePoint && std::fabs(q.y - p.y) <= kSamePoint) {
                    vertex[j] = corner;
                    break;
                }
            }
            allOld = allOld && vertex[j] >= 0;
        }
        // Each point matched a corner of the source face, so there is nothing to replace and the
        // face stays, unless the inside list names it.
        if (allOld)
            continue;
        // Each piece turns the way its face turns.
        const Vec3 s0 = mesh.Position(corners[0]), s1 = mesh.Position(corners[1]), s2 = mesh.Position(corners[2]);
        const bool faceTurnsLeft = Winding(Vec2(s0.x, s0.y), Vec2(s1.x, s1.y), Vec2(s2.x, s2.y)) > 0;
        const bool pieceTurnsLeft = Winding(points[piece.index[0]], points[piece.index[1]], points[piece.index[2]]) > 0;
        // When the turns differ the second and third corners trade places, so vertices 7, 8, 9 go
        // in as 7, 9, 8.
        const int order[3] = {0, faceTurnsLeft == pieceTurnsLeft ? 1 : 2, faceTurnsLeft == pieceTurnsLeft ? 2 : 1};
        removed[k].insert(s);
        for (int j = 0; j < 3; ++j) {
            if (vertex[j] >= 0)
                continue;
            const auto key = std::make_pair(k, int(piece.index[j]));
            auto found = newVertex.find(key);
            if (found == newVertex.end()) {
                found = newVertex.emplace(key, firstNew + static_cast<int>(made.size())).first;
                // The first piece to reach the point decides which face the vertex is interpolated
                // over; later pieces of the sub-mesh reuse the result.
                made.push_back({s, points[piece.index[j]]});
            }
            vertex[j] = found->second;
        }
        for (const int j : order)
            added[k].push_back(static_cast<uint32_t>(vertex[j]));
    }

    // One growth for the whole list, before any Interpolate, so that its pointers stay good.
    mesh.GrowVertexBuffer(static_cast<int>(made.size()), false);
    for (size_t n = 0; n < made.size(); ++n) {
        const int s = made[n].source;
        const int k = subMeshOf(s);
        const uint32_t format =
            k < static_cast<int>(mesh.SubMeshes().size()) ? mesh.SubMeshes()[static_cast<size_t>(k)].format : 1;
        const int corners[3] = {int(mesh.Indices()[3 * size_t(s)]), int(mesh.Indices()[3 * size_t(s) + 1]),
                                int(mesh.Indices()[3 * size_t(s) + 2])};
        Interpolate(mesh, firstNew + static_cast<int>(n), corners, made[n].point, format);
    }

    int addedFaces = 0;
    Vec3 a, b, c;
    for (const auto& [k, list] : added) {
        const int first = mesh.FaceCount();
        // The indices go in after the new vertices have their positions: Triangle reads through
        // both to find each face's cell.
        mesh.Indices().insert(mesh.Indices().end(), list.begin(), list.end());
        for (size_t f = 0; f < list.size() / 3; ++f) {
            mesh.Triangle(first + static_cast<int>(f), a, b, c);
            // Append numbers a face by the length of the face info, so the index list and the face
            // info must be equally long for both to mean the same face.
            grid.Append(a, b, c, static_cast<uint16_t>(k));
        }
        addedFaces += static_cast<int>(list.size() / 3);
    }
    for (const int face : inside)
        if (mesh.FaceValid(face))
            removed[subMeshOf(face)].insert(face);
    int removedFaces = 0;
    for (const auto& [k, faces] : removed)
        for (const int face : faces) {
            mesh.Triangle(face, a, b, c);
            // The corners are needed to find the cell again. The face's indices stay in the list,
            // only marked deleted in the face info, until Pack drops them.
            grid.Remove(a, b, c, face);
            ++removedFaces;
        }
    mesh.Dirty().addedCount += addedFaces;
    mesh.Dirty().removedCount += removedFaces;
    mesh.Dirty().facesChanged = 1;
}

}  // namespace xBigMesh
