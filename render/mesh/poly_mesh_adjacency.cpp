// The poly mesh's edge adjacency: for each face and edge, the face on the
// other side whose edge runs the opposite way between the same positions.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"

namespace xRender::xPolyMesh {

namespace {

constexpr float kTolerance = 1e-5f;

bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance; }
bool Same(const Vec3& a, const Vec3& b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

// By x, then y, then z; coordinates within the tolerance count as equal.
bool Less(const Vec3& a, const Vec3& b)
{
    if (!Near(a.x, b.x))
        return a.x < b.x;
    if (!Near(a.y, b.y))
        return a.y < b.y;
    return !Near(a.z, b.z) && a.z < b.z;
}

using eEdge = std::pair<Vec3, Vec3>;

struct eEdgeLess {
    bool operator()(const eEdge& a, const eEdge& b) const
    {
        if (Less(a.first, b.first))
            return true;
        if (Less(b.first, a.first))
            return false;
        return Less(a.second, b.second);
    }
};

// The first two faces met on each edge, keyed greater end first.
using eEdgeMap = std::map<eEdge, std::vector<int>, eEdgeLess>;

eEdge Key(const Vec3& p, const Vec3& q) { return Less(p, q) ? eEdge(q, p) : eEdge(p, q); }

}  // namespace

const eAdjacency& ePolyMesh::Adjacency() const
{
    if (adjacency_ != nullptr)
        return *adjacency_;
    auto* self = const_cast<ePolyMesh*>(this);
    // The sub-meshes cover the index buffer in order from face 0.
    int total = 0;
    for (const eSubMesh& sub : subMeshes_)
        if (sub.info != nullptr)
            total += sub.Record().faceCount;
    total = std::min({total, IndexCount() / 3, int(eAdjacency::NONE)});
    adjacency_ = new eAdjacency(total);
    if (total == 0)
        return *adjacency_;

    const xMesh::eVertices vertices = self->Vertices(0);
    const uint16_t* indices = LockIndices(LOCK_READONLY, 0, 0);
    // A mesh made without positions has edges between no places.
    const bool placed = vertices.Info().offsets[xMesh::eVertexInfo::POSITION] != xMesh::eVertexInfo::kAbsent;
    if (indices == nullptr || vertices.empty() || !placed) {
        if (indices != nullptr)
            UnlockIndices();
        return *adjacency_;
    }
    // Faces past the run (sub-meshes that leave gaps) have no entries.
    const int faceLimit = total;
    auto corner = [&](int face, int k) -> Vec3 {
        const int index = indices[face * 3 + k];
        return index < vertices.size() ? vertices[index].Position() : Vec3(0, 0, 0);
    };

    eEdgeMap edges;
    for (const eSubMesh& sub : subMeshes_) {
        if (sub.info == nullptr)
            continue;
        for (int k = 0; k < sub.Record().faceCount; ++k) {
            const int face = sub.Record().firstFace + k;
            if (face >= faceLimit)
                break;
            for (int e = 0; e < 3; ++e) {
                std::vector<int>& faces = edges[Key(corner(face, e), corner(face, (e + 1) % 3))];
                if (faces.size() < 2)
                    faces.push_back(face);
            }
        }
    }

    for (int f = 0; f < total; ++f)
        for (int k = 0; k < 3; ++k) {
            const Vec3 p = corner(f, k);
            const Vec3 q = corner(f, (k + 1) % 3);
            const eEdge key = Key(p, q);
            std::vector<int> met;
            for (const eEdge& look : {key, eEdge(key.second, key.first)})
                if (auto found = edges.find(look); found != edges.end())
                    met.insert(met.end(), found->second.begin(), found->second.end());
            if (met.size() >= 3)
                continue;
            for (auto g = met.rbegin(); g != met.rend(); ++g) {
                if (*g == f)
                    continue;
                bool opposite = false;
                for (int e = 0; e < 3 && !opposite; ++e)
                    opposite = Same(corner(*g, e), q) && Same(corner(*g, (e + 1) % 3), p);
                if (opposite) {
                    adjacency_->neighbours[static_cast<size_t>(f) * 3 + k] = static_cast<uint16_t>(*g);
                    break;
                }
            }
        }
    UnlockIndices();
    return *adjacency_;
}

}  // namespace xRender::xPolyMesh
