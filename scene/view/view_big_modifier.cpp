// The big mesh's modifier: the working area, the faces it removes and the
// triangles it inserts.
#include "scene/view/view_big_modifier.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/primitives.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh_vertices.h"
#include "scene/view/internal/view_box.h"
#include "scene/view/internal/view_kinds.h"

namespace xBigMesh {
namespace {

using xRender::xMesh::eVertexInfo;
using xView::xInternal::Include;

// The same tolerance decides when points coincide, how perimeters are rounded and when the mesh
// check reports a face, so changing it shifts all three together.
constexpr float E = eModifier::EPSILON;
// The working area's growth on every side before it is applied.
constexpr float kAreaMargin = 0.05f;
// Heights taken from a face stay inside this.
constexpr float kMostHeight = 1000;
// The colour of a new vertex without a face below it: opaque grey.
constexpr uint32_t kGrey = 0xFF7F7F7F;
// 1/255 in single precision.
constexpr float kByteScale = 0.0039215689f;
constexpr xDebug::eWhere kDuplicate{"view_polybig_mesh_modifier", 574};
constexpr xDebug::eWhere kUnadjusted{"view_polybig_mesh_modifier", 584};

// Compares each axis on its own and ignores z, so two points one above the other count as the same
// point. That lets a flat working triangle meet a mesh vertex at any height.
bool Match(const Vec3& a, const Vec3& b) { return std::fabs(a.x - b.x) <= E && std::fabs(a.y - b.y) <= E; }

// The result's z is 0, since centroids are compared and tested in the plane only.
Vec3 CentroidXY(const eModifier::eTriangle& t)
{
    return Vec3((t.vertex[0].x + t.vertex[1].x + t.vertex[2].x) / 3, (t.vertex[0].y + t.vertex[1].y + t.vertex[2].y) / 3,
                0);
}

float LengthXY(const Vec3& a, const Vec3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

float PerimeterXY(const Vec3& a, const Vec3& b, const Vec3& c) { return LengthXY(a, b) + LengthXY(b, c) + LengthXY(c, a); }

// A length rounded to whole tolerances, halves away from zero.
float Rounded(float length) { return std::round(length / E) * E; }

// In XY, whatever the triangle's winding.
bool InsideXY(const eModifier::eTriangle& t, const Vec3& p)
{
    // The same triangle with its last two corners swapped, which reverses the winding.
    const eModifier::eTriangle back{{t.vertex[0], t.vertex[2], t.vertex[1]}};
    return xGeometry::IsInsideTriangleXY(t, p) || xGeometry::IsInsideTriangleXY(back, p);
}

// The height of the info face at the point: on its plane inside it
// (clamped), else the mean of its corners.
float HeightOn(const eModifier::eInfoFace& face, const Vec3& p)
{
    const Vec3* v = face.triangle.vertex;
    if (InsideXY(face.triangle, p)) {
        Vec3 n;
        n.SetCross(v[1] - v[0], v[2] - v[0]);
        // A vertical face has n.z of 0 and no single height at a point; it falls through to the
        // mean of the corners.
        if (n.z != 0) {
            // Solves n · (p - v[0]) = 0 for z. With corners (0,0,0), (2,0,2) and (0,2,0) the
            // normal is (-4,0,4), and at x = 1, y = 0.5 the height is 0 - (-4 · 1) / 4 = 1.
            const float z = v[0].z - (n.x * (p.x - v[0].x) + n.y * (p.y - v[0].y)) / n.z;
            return std::clamp(z, -kMostHeight, kMostHeight);
        }
    }
    return (v[0].z + v[1].z + v[2].z) / 3;
}

// The corners' colours weighted by nearness: each weight (1 - d / D) / 2.
uint32_t ColorOn(const eModifier::eInfoFace& face, const Vec3& p)
{
    float d[3], sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += d[i] = LengthXY(face.triangle.vertex[i], p);
    // The three weights add up to (3 - 1) / 2 = 1. Distances 0, 3 and 3 give 0.5, 0.25 and 0.25,
    // so even a point on a corner takes only half of that corner's colour. When all distances are
    // 0 the division is avoided and the corners count equally.
    float w[3];
    for (int i = 0; i < 3; ++i)
        w[i] = sum > 0 ? (1 - d[i] / sum) / 2 : 1.0f / 3;
    uint32_t color = 0;
    // Blends the four bytes separately, which works whatever channel order the format has. The
    // clamp comes before the cast because a rounding excess over 255 would spill into the next
    // byte; the cast drops the fraction.
    for (int k = 0; k < 4; ++k) {
        float c = 0;
        for (int i = 0; i < 3; ++i)
            c += w[i] * (float((face.colors[i] >> (8 * k)) & 0xFF) * kByteScale);
        color |= uint32_t(std::clamp(255 * c, 0.0f, 255.0f)) << (8 * k);
    }
    return color;
}

}  // namespace

void eModifier::BigMesh(eBigMesh* mesh)
{
    mesh_ = mesh;
    if (mesh_ && xInternal::debugMesh.Value())
        _CheckMesh();
}

// Grows the working area by the corners. The first point ever seen becomes the whole box, since
// area_ holds nothing meaningful while hasArea_ is false.
void eModifier::Expand(const eTriangle& triangle)
{
    for (const Vec3& p : triangle.vertex) {
        if (!hasArea_) {
            area_ = {p, p};
            hasArea_ = true;
        } else {
            Include(area_, p);
        }
    }
}

// Only queues the triangle; the mesh stays untouched until Apply.
void eModifier::AddTri(const eTriangle& triangle)
{
    Expand(triangle);
    adds_.push_back(triangle);
}

// Queues a triangle to be cut out of the mesh. With fromAdds, pending additions with the same
// centroid are withdrawn as well, so that Apply, which inserts after cutting, does not put them
// back.
void eModifier::DelTri(const eTriangle& triangle, bool fromAdds)
{
    Expand(triangle);
    if (fromAdds) {
        const Vec3 c = CentroidXY(triangle);
        std::erase_if(adds_, [&](const eTriangle& t) { return Match(CentroidXY(t), c); });
    }
    cuts_.push_back(triangle);
}

// Adds the box to the area gathered so far, so that the queued triangles remain covered by it.
void eModifier::Apply(const xGeometry::eBox3& box)
{
    if (!hasArea_) {
        area_ = box;
        hasArea_ = true;
    } else {
        Include(area_, box.min);
        Include(area_, box.max);
    }
    Apply();
}

void eModifier::Apply()
{
    // Leaves without Reset, so queued work is still there for a later call.
    if (!hasArea_ || !mesh_)
        return;
    const Vec3 margin(kAreaMargin, kAreaMargin, kAreaMargin);
    // Widening by the margin brings in faces that merely touch the area, and keeps vertices on its
    // border inside the test InsertFaces makes. A side at x = 10 moves to 10.05.
    area_ = {area_.min - margin, area_.max + margin};
    removed_ = added_ = 0;
    const xGeometry::eBoxGeneric<Vec2> flat{Vec2(area_.min.x, area_.min.y), Vec2(area_.max.x, area_.max.y)};
    faces_.Gather(eCellSelection(mesh_, flat));
    // Must come before any deletion: heights, colours and sub-meshes of the new faces are read
    // from the faces that are about to go.
    PickInfo();
    // Deletion precedes insertion. A deleted face also leaves faces_, so a triangle both cut and
    // added is not recognized as present and is created anew.
    if (!deletes_.empty())
        DeleteFaces(deletes_);
    if (!cuts_.empty())
        DeleteFaces(cuts_);
    if (!adds_.empty())
        InsertFaces(adds_);
    if (removed_ != 0 || added_ != 0) {
        mesh_->UpdateAltitudes(flat);
        // Added to the running counts, since several calls may pass before the view takes up the
        // changes.
        mesh_->Dirty().removedCount += removed_;
        mesh_->Dirty().addedCount += added_;
        mesh_->Dirty().facesChanged = 1;
    }
    Reset();
}

// Copies positions, colours and sub-mesh by value, so the record stays usable after the face is
// deleted or the vertex memory grows. The mask strips the deleted bit from the sub-mesh index.
eModifier::eInfoFace eModifier::MakeInfoFace(int face) const
{
    eInfoFace info;
    info.subMesh = static_cast<uint16_t>(mesh_->Grid().faceInfo[static_cast<size_t>(face)] & eInfoGrid::FI_SUBMESH);
    const eVertexInfo layout(mesh_->Stride(), mesh_->VertexFormat());
    const uint8_t at = layout.offsets[eVertexInfo::COLOR1];
    for (int k = 0; k < 3; ++k) {
        const int v = static_cast<int>(mesh_->Indices()[static_cast<size_t>(face) * 3 + k]);
        info.triangle.vertex[k] = mesh_->Position(v);
        if (at != eVertexInfo::kAbsent && at + 4 <= mesh_->Stride())
            std::memcpy(&info.colors[k], mesh_->VertexData(v) + at, 4);
    }
    return info;
}

// With wholeMesh, takes the info faces from the entire mesh once and holds them through later
// calls of Apply, so repeated edits keep sampling the surface as it was at this moment. With
// false, drops them and returns to picking per Apply.
void eModifier::PickInfo(bool wholeMesh)
{
    infos_.clear();
    keepInfo_ = wholeMesh;
    if (!wholeMesh || !mesh_)
        return;
    const eFaceSelection all(mesh_);
    for (auto f = all.begin(); f != all.end(); ++f)
        if (mesh_->FaceValid(*f))
            infos_.push_back(MakeInfoFace(*f));
}

// The pick made by each Apply, from the gathered faces; it does nothing while a whole-mesh pick is
// being held.
void eModifier::PickInfo()
{
    if (keepInfo_)
        return;
    infos_.clear();
    for (auto f = faces_.begin(); f != faces_.end(); ++f)
        if (mesh_->FaceValid(*f))
            infos_.push_back(MakeInfoFace(*f));
}

// Ends a batch: the area and the queues go, while a whole-mesh pick survives.
void eModifier::Reset()
{
    hasArea_ = false;
    adds_.clear();
    cuts_.clear();
    deletes_.clear();
    if (!keepInfo_)
        infos_.clear();
}

void eModifier::ClearMesh()
{
    if (mesh_)
        mesh_->Clear();
    Reset();
}

// Returns the first info face that contains the point in XY, else the one with the nearest
// centroid, and null only when none were picked. The pointer leads into infos_ and is good until
// the next pick or clearing.
const eModifier::eInfoFace* eModifier::InfoFace(const Vec3& point) const
{
    if (infos_.empty())
        return nullptr;
    for (const eInfoFace& face : infos_)
        if (InsideXY(face.triangle, point))
            return &face;
    const eInfoFace* nearest = nullptr;
    float best = 0;
    for (const eInfoFace& face : infos_) {
        const float d = LengthXY(CentroidXY(face.triangle), point);
        if (!nearest || d < best)
            nearest = &face, best = d;
    }
    return nearest;
}

// Sorts the triangles by what the gathered faces already hold. An entry of faceIds becomes the
// index of the matching face, -2 for a triangle covered by smaller faces, or stays -1 for one that
// is not there. Needs a mesh, and faces_ gathered for the area.
eModifier::eRMSresult eModifier::RecognizeMeshFaces(const std::vector<eTriangle>& triangles,
                                                    std::vector<int>& faceIds) const
{
    eRMSresult result;
    const eBigMesh::eBasis& basis = mesh_->Basis();
    const Vec3 a(basis.A(0).x, basis.A(0).y, 0), b(basis.B(0).x, basis.B(0).y, 0);
    // The perimeter of the triangle spanned by both axes of frame 0. Axes (1,0) and (0,1) give
    // about 3.41; a face at or above this is full size and cannot count as a piece of a triangle.
    const float limit = Rounded(PerimeterXY(Vec3(0, 0, 0), a, b));
    faceIds.assign(triangles.size(), -1);
    std::vector<Vec3> centres;
    for (const eTriangle& t : triangles)
        centres.push_back(CentroidXY(t));
    for (auto it = faces_.begin(); it != faces_.end(); ++it) {
        const int f = *it;
        if (!mesh_->FaceValid(f))
            continue;
        eTriangle face;
        mesh_->Triangle(f, face.vertex[0], face.vertex[1], face.vertex[2]);
        const Vec3 c = CentroidXY(face);
        bool found = false;
        for (size_t t = 0; t < triangles.size() && !found; ++t) {
            if (faceIds[t] != -1 || !Match(centres[t], c))
                continue;
            // Equal centroids alone do not prove equal triangles, so the corners are compared too,
            // in any order, which makes the winding irrelevant.
            bool all = true;
            for (const Vec3& p : triangles[t].vertex)
                all = all && (Match(p, face.vertex[0]) || Match(p, face.vertex[1]) || Match(p, face.vertex[2]));
            if (all) {
                faceIds[t] = f;
                ++result.recognized;
                found = true;
            }
        }
        // Both perimeters are rounded so that float noise does not make a full-size face look
        // smaller than the limit.
        if (found || Rounded(PerimeterXY(face.vertex[0], face.vertex[1], face.vertex[2])) >= limit)
            continue;
        // A small face whose centroid lies in an unmatched triangle marks that triangle as
        // covered. The mark also keeps later faces from matching it.
        for (size_t t = 0; t < triangles.size(); ++t)
            if (faceIds[t] == -1 && InsideXY(triangles[t], c)) {
                faceIds[t] = -2;
                ++result.covered;
            }
    }
    // Each triangle is counted once: of 5, with 2 recognized and 1 covered, 2 are left to create.
    result.created = static_cast<int>(triangles.size()) - result.recognized - result.covered;
    return result;
}

void eModifier::DeleteFaces(const std::vector<int>& faces)
{
    Vec3 a, b, c;
    for (const int f : faces) {
        // Negative entries are the -1 and -2 that RecognizeMeshFaces leaves for triangles without
        // a matching face.
        if (f < 0 || !mesh_->FaceValid(f))
            continue;
        mesh_->Triangle(f, a, b, c);
        // The face keeps its place in the index list, so other face numbers stay valid; Pack is
        // what drops it.
        mesh_->Grid().Remove(a, b, c, f);
        faces_.Clear(f);
        ++removed_;
    }
}

// Deletes only faces that match a triangle corner for corner; smaller faces covering a triangle
// stay.
void eModifier::DeleteFaces(const std::vector<eTriangle>& triangles)
{
    std::vector<int> ids;
    if (RecognizeMeshFaces(triangles, ids).recognized != 0)
        DeleteFaces(ids);
}

// Creates the triangles the mesh lacks, in stages: merge their corners into points, tie points to
// existing vertices, make vertices for the rest, then add the faces. Recognized and covered
// triangles are skipped.
void eModifier::InsertFaces(const std::vector<eTriangle>& triangles)
{
    std::vector<int> ids;
    if (RecognizeMeshFaces(triangles, ids).created == 0)
        return;

    // The new triangles over a list of their points.
    std::vector<Vec3> points;
    // Three entries per new triangle, each an index into points. Two triangles sharing an edge
    // give 6 corners over 4 points.
    std::vector<int> corners;
    std::vector<const eTriangle*> made;
    for (size_t t = 0; t < triangles.size(); ++t) {
        if (ids[t] != -1)
            continue;
        made.push_back(&triangles[t]);
        for (const Vec3& p : triangles[t].vertex) {
            int found = -1;
            for (int k = static_cast<int>(points.size()) - 1; k >= 0 && found < 0; --k)
                if (Match(points[static_cast<size_t>(k)], p))
                    found = k;
            if (found < 0) {
                found = static_cast<int>(points.size());
                points.push_back(p);
            }
            corners.push_back(found);
        }
    }

    // Points on vertices of the faces around them take those vertices.
    std::vector<int> vertexOf(points.size(), -1);
    // Reusing vertices of neighbouring faces joins the new faces to the surface and avoids
    // duplicates at the seam.
    const eVertexSelection around(faces_);
    for (auto it = around.begin(); it != around.end(); ++it) {
        const Vec3 q = mesh_->Position(*it);
        if (q.x < area_.min.x || q.x > area_.max.x || q.y < area_.min.y || q.y > area_.max.y)
            continue;
        for (size_t k = 0; k < points.size(); ++k)
            if (Match(points[k], q)) {
                vertexOf[k] = *it;
                break;
            }
    }

    // The others become new vertices.
    const int first = mesh_->VertexCount();
    // Counted before the loop fills vertexOf, so the new vertices run exactly from first to first
    // + fresh - 1.
    const int fresh = static_cast<int>(std::count(vertexOf.begin(), vertexOf.end(), -1));
    mesh_->GrowVertexBuffer(fresh, false);
    const eVertexInfo layout(mesh_->Stride(), mesh_->VertexFormat());
    // An element is written only if the format has it and it ends within the stride; otherwise the
    // write would run into the next vertex.
    const auto has = [&](int element, int bytes) {
        return layout.offsets[element] != eVertexInfo::kAbsent && layout.offsets[element] + bytes <= mesh_->Stride();
    };
    const eBigMesh::eBasis& basis = mesh_->Basis();
    const Vec2 o0 = basis.Origin(0), a0 = basis.A(0), b0 = basis.B(0);
    const Vec2 o1 = basis.Origin(1), a1 = basis.A(1), b1 = basis.B(1);
    xGeometry::eBoxGeneric<Vec2> rect{};
    int next = first;
    for (size_t k = 0; k < points.size(); ++k) {
        if (vertexOf[k] >= 0)
            continue;
        const Vec3& p = points[k];
        const int v = vertexOf[k] = next++;
        const float dx = p.x - o0.x, dy = p.y - o0.y;
        // Solves p - o0 = bu · a0 + bv · b0 for the point's coordinates in frame 0. With o0 =
        // (0,0), a0 = (2,0), b0 = (0,-2) and p = (3,1), bv = -1 / 2 = -0.5 and bu = 3 / 2 = 1.5.
        // Frame 1 then turns the pair into texture coordinates.
        float bv = (dx * a0.y / a0.x - dy) / (b0.x * a0.y / a0.x - b0.y);
        float bu = (dx - bv * b0.x) / a0.x;
        // An axis without extent divides by zero; the vertex then gets the origin of frame 1
        // instead of a non-finite coordinate.
        if (!std::isfinite(bu) || !std::isfinite(bv))
            bu = bv = 0;
        const eInfoFace* info = InfoFace(p);
        // The height comes from the picked surface, so the triangle's own z counts only when there
        // are no info faces.
        mesh_->Position(v, info ? Vec3(p.x, p.y, HeightOn(*info, p)) : p);
        uint8_t* data = mesh_->VertexData(v);
        if ((mesh_->VertexFormat() & xRender::VF_NORMAL) && has(eVertexInfo::NORMAL, 12)) {
            const float up[3] = {0, 0, 1};
            std::memcpy(data + layout.offsets[eVertexInfo::NORMAL], up, sizeof up);
        }
        if ((mesh_->VertexFormat() & xRender::VF_COLOR1) && has(eVertexInfo::COLOR1, 4)) {
            const uint32_t color = info ? ColorOn(*info, p) : kGrey;
            std::memcpy(data + layout.offsets[eVertexInfo::COLOR1], &color, 4);
        }
        if (xRender::VF_TEXCOORDS.Get(mesh_->VertexFormat()) >= 1 && has(eVertexInfo::TEX1, 8)) {
            const float uv[2] = {o1.x + bu * a1.x + bv * b1.x, o1.y + bu * a1.y + bv * b1.y};
            std::memcpy(data + layout.offsets[eVertexInfo::TEX1], uv, sizeof uv);
        }
        Include(mesh_->Bound(), p);
        // The first new vertex seeds the rectangle; starting from the zero box would stretch the
        // grid to the world origin.
        if (next == first + 1)
            rect = {Vec2(p.x, p.y), Vec2(p.x, p.y)};
        rect.min.x = std::min(rect.min.x, p.x), rect.min.y = std::min(rect.min.y, p.y);
        rect.max.x = std::max(rect.max.x, p.x), rect.max.y = std::max(rect.max.y, p.y);
    }
    // Must precede Append, which would otherwise put a face beyond the old rectangle into a border
    // cell rather than its own.
    if (fresh > 0)
        mesh_->Grid().Grow(rect);

    // The faces, each in the sub-mesh of the face it lies on.
    const int firstFace = mesh_->FaceCount();
    mesh_->GrowIndexBuffer(static_cast<int>(made.size()) * 3, false);
    std::vector<uint32_t>& indices = mesh_->Indices();
    for (size_t t = 0; t < made.size(); ++t) {
        const int face = firstFace + static_cast<int>(t);
        // Goes from corner to point to vertex: corner 2 of triangle 1 reads corners[5], whose
        // point names the vertex.
        for (size_t k = 0; k < 3; ++k)
            indices[static_cast<size_t>(face) * 3 + k] = static_cast<uint32_t>(vertexOf[static_cast<size_t>(corners[t * 3 + k])]);
        Vec3 a, b, c;
        mesh_->Triangle(face, a, b, c);
        const eInfoFace* info = InfoFace(CentroidXY(*made[t]));
        // Append takes the next face-info entry as the face's number, so the faces must be
        // appended in index order for both lists to agree. Without an info face the first sub-mesh
        // is used.
        mesh_->Grid().Append(a, b, c, info ? info->subMesh : 0);
        ++added_;
        if (xInternal::debugMesh.Value())
            _CheckFace(a);
    }
    if (xInternal::debugMesh.Value())
        _CheckMesh();
}

// Reports through the debug output and changes nothing; the result is true whatever it finds.
bool eModifier::_CheckMesh() const
{
    if (!mesh_)
        return true;
    int unadjusted = 0;
    std::vector<int> seen;
    std::vector<int> seenFace;
    // Marks vertices already examined, so one shared by several faces is not reported as a
    // duplicate of itself.
    std::vector<char> met(static_cast<size_t>(mesh_->VertexCount()), 0);
    const std::vector<uint16_t>& info = mesh_->Grid().faceInfo;
    for (int f = 0; f < mesh_->FaceCount() && f < static_cast<int>(info.size()); ++f) {
        if ((info[static_cast<size_t>(f)] & eInfoGrid::FI_DELETED) || !mesh_->FaceValid(f))
            continue;
        Vec3 t[3];
        mesh_->Triangle(f, t[0], t[1], t[2]);
        // An adjusted face has its longest side between corners 0 and 2. The order (0,0), (1,0),
        // (1,1) passes with sides 1 and 1 against 1.41; starting at (1,0) instead puts the 1.41
        // side between corners 1 and 2, and the face is counted.
        const float span = LengthXY(t[0], t[2]);
        if (LengthXY(t[0], t[1]) >= span + E || LengthXY(t[1], t[2]) >= span + E)
            ++unadjusted;
        for (int k = 0; k < 3; ++k) {
            const int v = static_cast<int>(mesh_->Indices()[static_cast<size_t>(f) * 3 + k]);
            if (met[static_cast<size_t>(v)])
                continue;
            met[static_cast<size_t>(v)] = 1;
            // Compares with every vertex met before, so the cost grows with the square of the
            // vertex count.
            for (size_t e = 0; e < seen.size(); ++e)
                if (Match(mesh_->Position(seen[e]), t[k]))
                    xDebug::Error(kDuplicate, format("Duplicate vertex(%1%, %2%, %3%) [%4%]->[%5%] F(%6%)->F(%7%)") %
                                                  t[k].x % t[k].y % t[k].z % seen[e] % v % seenFace[e] % f);
            seen.push_back(v);
            seenFace.push_back(f);
        }
    }
    if (unadjusted != 0)
        xDebug::Warning(0, kUnadjusted, format("%1% unadjusted faces") % unadjusted);
    return true;
}

}  // namespace xBigMesh
