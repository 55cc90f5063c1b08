#pragma once
// Cuts triangles, given in a horizontal projection, by a 2D polygon and
// keeps the pieces inside it, outside it or both. Decals cut the ground
// under their footprint with it; the land cuts holes for patches.
//
//     xRender::xMesh::eSlicer slicer;
//     slicer.AddTriangle(a, b, c, faceIndex);   // for each source face
//     slicer.Process(footprint, xRender::xMesh::eSlicer::INSIDE);
//     if (slicer.Valid())                       // sized by VertexCount and IndexCount
//         slicer.GetMesh({out, outIndices, format}, sourceVertices, sourceIndices);
#include <cstdint>
#include <vector>

#include "geometry/polygon2.h"
#include "geometry/vec2.h"
#include "render/mesh/mesh_vertices.h"
#include "render/render_api.h"

namespace xRender::xMesh {

// Where GetMesh writes: the vertices (as many as the slicer's
// VertexCount), the indices (IndexCount) and the format to fill.
struct eMeshData {
    eVertices vertices;
    uint16_t* indices;
    uint32_t format;
};

class RENDER_API eSlicer {
public:
    // The pieces kept: inside the polygon or outside it (the boundary
    // belongs to both); any other value keeps all of them.
    enum eOperation : int { INSIDE = 0, OUTSIDE = 1 };

    // A working triangle; the id is its source face, -1 once it was split.
    struct eTriangle {
        Vec2 a, b, c;
        int32_t id;
    };
    // A result triangle over the result vertices.
    struct eFace {
        uint16_t index[3];
        int32_t id;
    };

    void AddTriangle(const Vec2& a, const Vec2& b, const Vec2& c, int32_t id) { AddTriangle(a, b, c, id, triangles_); }
    // Cuts the triangles along every edge of the polygon, then collects the
    // pieces the operation keeps, merging corners within 1e-5 and dropping
    // pieces whose corners merge.
    void Process(const xGeometry::ePolygon2& polygon, int operation);
    void Clear();

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    int FaceCount() const { return static_cast<int>(faces_.size()); }
    int IndexCount() const { return 3 * FaceCount(); }
    // At least one face, and no more vertices and faces than 16-bit indices
    // reach.
    bool Valid() const;
    const std::vector<Vec2>& Vertices() const { return vertices_; }
    const std::vector<eFace>& Faces() const { return faces_; }
    // Writes the result's indices and vertices. Each face's vertices take
    // their position, normal, colour and texture sets from its source face
    // (the face of its id in the source indices, three indices a face) by
    // interpolation over the face seen from above; a vertical source face
    // gives its first corner's. The source has at least the texture sets
    // of the format.
    void GetMesh(const eMeshData& data, const eVertices& source, const uint16_t* indices) const;

protected:
    static void AddTriangle(const Vec2& a, const Vec2& b, const Vec2& c, int32_t id, std::vector<eTriangle>& to)
    {
        to.push_back({a, b, c, id});
    }
    void Slice(const xGeometry::ePolygon2& polygon);
    void Slice(const Vec2& start, const Vec2& end);
    // Appends the pieces of the triangle cut by the line of the segment;
    // false when the segment misses it.
    bool SplitTriangle(const Vec2& p, const Vec2& q, const Vec2& direction, float length, const eTriangle& triangle,
                       std::vector<eTriangle>& out) const;

private:
    std::vector<eTriangle> triangles_;
    std::vector<Vec2> vertices_;
    std::vector<eFace> faces_;
};

}  // namespace xRender::xMesh
