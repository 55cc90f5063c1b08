// The big mesh: vertices, faces, runs and the building of its grid.
#include "scene/view/view_big_mesh.h"

#include <algorithm>
#include <cstring>

#include "scene/view/internal/view_box.h"

namespace xBigMesh {
using xView::xInternal::Include;

eBigMesh::eBigMesh(int stride) : stride_(stride) {}

Vec3 eBigMesh::Position(int vertex) const
{
    float p[3];
    std::memcpy(p, vertexData_.data() + static_cast<size_t>(vertex) * stride_, sizeof p);
    return Vec3(p[0], p[1], p[2]);
}

void eBigMesh::Position(int vertex, const Vec3& p)
{
    const float v[3] = {p.x, p.y, p.z};
    std::memcpy(vertexData_.data() + static_cast<size_t>(vertex) * stride_, v, sizeof v);
}

bool eBigMesh::FaceValid(int face) const
{
    const size_t i = static_cast<size_t>(face) * 3;
    if (face < 0 || i + 2 >= indices_.size())
        return false;
    for (size_t k = i; k < i + 3; ++k)
        if (indices_[k] >= static_cast<uint32_t>(vertexCount_))
            return false;
    return true;
}

void eBigMesh::Triangle(int face, Vec3& a, Vec3& b, Vec3& c) const
{
    const size_t i = static_cast<size_t>(face) * 3;
    a = Position(static_cast<int>(indices_[i]));
    b = Position(static_cast<int>(indices_[i + 1]));
    c = Position(static_cast<int>(indices_[i + 2]));
}

void eBigMesh::Create()
{
    bound_ = {Vec3(0, 0, 0), Vec3(0, 0, 0)};
    for (int v = 0; v < vertexCount_; ++v) {
        const Vec3 p = Position(v);
        if (v == 0)
            bound_ = {p, p};
        else
            Include(bound_, p);
    }
    Vec3 a, b, c;
    if (!grid_.faceInfo.empty()) {
        // A loaded grid: its rectangle and face info came from storage.
        for (int f = 0; f < static_cast<int>(grid_.faceInfo.size()) && f < FaceCount(); ++f) {
            if ((grid_.faceInfo[f] & eInfoGrid::FI_DELETED) || !FaceValid(f))
                continue;
            Triangle(f, a, b, c);
            grid_.Add(a, b, c, f);
        }
    } else {
        grid_.Build(bound_);
        for (size_t k = 0; k < subMeshes_.size(); ++k) {
            const eSubMesh& run = subMeshes_[k];
            for (uint32_t f = run.firstFace; f < run.firstFace + run.faceCount && f < uint32_t(FaceCount()); ++f) {
                // A face that names no vertex still takes its place in the
                // face info, marked deleted, so that face numbers hold.
                if (!FaceValid(static_cast<int>(f))) {
                    grid_.faceInfo.push_back(static_cast<uint16_t>(k | eInfoGrid::FI_DELETED));
                    continue;
                }
                Triangle(static_cast<int>(f), a, b, c);
                grid_.Append(a, b, c, static_cast<uint16_t>(k));
            }
        }
    }
    UpdateAltitudes();
    dirty_.facesChanged = 1;
}

void eBigMesh::UpdateAltitudes() { UpdateAltitudes({bound_.min, bound_.max}); }

void eBigMesh::UpdateAltitudes(const xGeometry::eBoxGeneric<Vec2>& box)
{
    grid_.lowestAltitude = 1e38f;
    grid_.highestAltitude = -1e38f;
    ePoint2Generic<int> first, last;
    grid_.Range(box, first, last);
    Vec3 a, b, c;
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) {
            eInfoCell& cell = grid_.Cell(column, row);
            if (cell.faces.empty()) {
                cell.box = {Vec3(0, 0, 0), Vec3(0, 0, 0)};
                continue;
            }
            Triangle(cell.faces.front(), a, b, c);
            cell.box = {a, a};
            for (int face : cell.faces) {
                Triangle(face, a, b, c);
                Include(cell.box, a);
                Include(cell.box, b);
                Include(cell.box, c);
            }
            grid_.highestAltitude = std::max(grid_.highestAltitude, cell.box.max.z);
            grid_.lowestAltitude = std::min(grid_.lowestAltitude, cell.box.min.z);
        }
}

int eBigMesh::AddSubMesh(const eSubMesh& subMesh)
{
    subMeshes_.push_back(subMesh);
    dirty_.verticesChanged = 1;
    return static_cast<int>(subMeshes_.size()) - 1;
}

void eBigMesh::GrowVertexBuffer(int n, bool)
{
    vertexCount_ += n;
    vertexData_.resize(static_cast<size_t>(vertexCount_) * stride_, 0);
}

void eBigMesh::GrowIndexBuffer(int n, bool) { indices_.resize(indices_.size() + static_cast<size_t>(n), 0); }

}  // namespace xBigMesh
