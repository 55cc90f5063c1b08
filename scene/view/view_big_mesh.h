#pragma once
// A big mesh: one large static surface (the ground of a map) kept in memory
// with 32-bit indices, its faces in material runs (sub-meshes) and indexed
// by an info grid of square cells over the XY plane: every face belongs to
// the cell that holds its centroid.
//
//     mesh.GrowVertexBuffer(4, false);  ... fill positions ...
//     mesh.AddSubMesh(run);
//     mesh.Create();                             // bound and grid
//     mesh.Dirty().verticesChanged = 1;          // after editing vertices
#include <cstdint>
#include <vector>

#include "base/point2.h"
#include "geometry/box.h"
#include "loombase/resource.h"
#include "scene/scene_api.h"

namespace xRender::xMaterial {
class eMaterial;
}

namespace xBigMesh {

// One cell of the grid: the box of its faces' vertices and their indices.
struct eInfoCell {
    xGeometry::eBox3 box{Vec3(1e38f, 1e38f, 1e38f), Vec3(-1e38f, -1e38f, -1e38f)};
    std::vector<int> faces;
};

// The spatial index of the faces.
struct SCENE_API eInfoGrid {
    // Face info: bits 0 to 14 the sub-mesh, bit 15 set for a deleted face.
    static constexpr uint16_t FI_DELETED = 0x8000;
    static constexpr uint16_t FI_SUBMESH = 0x7FFF;

    // A grid of the cell size of "r_bigMeshCellSize".
    eInfoGrid();

    int Width() const { return columnEnd - columnBegin; }
    int Height() const { return rowEnd - rowBegin; }
    // The cell of a column and row inside the rectangle.
    eInfoCell& Cell(int column, int row) { return cells[(row - rowBegin) * Width() + (column - columnBegin)]; }
    const eInfoCell& Cell(int column, int row) const
    {
        return cells[(row - rowBegin) * Width() + (column - columnBegin)];
    }
    // The column and row of a triangle's centroid; not checked against the
    // rectangle.
    ePoint2Generic<int> CellOf(const Vec3& a, const Vec3& b, const Vec3& c) const;
    // The cells of an XY box with one cell of margin, clamped to the grid:
    // first and last column and row, inclusive (empty when first > last).
    void Range(const xGeometry::eBoxGeneric<Vec2>& box, ePoint2Generic<int>& first, ePoint2Generic<int>& last) const;
    // Empties the grid and makes the cells that cover the box's XY extent;
    // a box that is a single point leaves no cell.
    void Build(const xGeometry::eBox3& box);
    // Appends face (the next face-info entry) of sub-mesh k to its cell.
    void Append(const Vec3& a, const Vec3& b, const Vec3& c, uint16_t subMesh);
    // Adds face f to its cell, when the cell is inside the rectangle.
    void Add(const Vec3& a, const Vec3& b, const Vec3& c, int face);
    // Marks face f deleted and takes it out of its cell.
    void Remove(const Vec3& a, const Vec3& b, const Vec3& c, int face);
    void Clear();

    int columnBegin = 0, rowBegin = 0, columnEnd = 0, rowEnd = 0;
    float cellSize;
    std::vector<eInfoCell> cells;
    std::vector<uint16_t> faceInfo;
    float lowestAltitude = 0, highestAltitude = 0;
};

class SCENE_API eBigMesh : public eResourceShared {
public:
    // A run of faces drawn with one material.
    struct eSubMesh {
        uint16_t format = 0;
        uint32_t firstFace = 0;
        uint32_t faceCount = 0;
        xRender::xMaterial::eMaterial* material = nullptr;

        bool Empty() const { return faceCount == 0; }
    };

    // What changed since the view last updated.
    struct eDirty {
        int32_t removedCount = 0;
        int32_t addedCount = 0;
        uint8_t verticesChanged = 0;
        uint8_t facesChanged = 1;
        std::vector<int> vertices;
    };

    // An empty mesh whose vertices are stride bytes each, the position (three
    // floats) first.
    explicit eBigMesh(int stride = 12);

    // Builds the bound and the grid from the vertices, indices, sub-meshes
    // and (for a loaded grid) face info; sets the faces-changed flag.
    void Create();
    // Recomputes the cell boxes and the altitude range over the XY box.
    void UpdateAltitudes(const xGeometry::eBoxGeneric<Vec2>& box);
    void UpdateAltitudes();
    // Appends a run; sets the vertices-changed flag; returns its index.
    int AddSubMesh(const eSubMesh& subMesh);
    // n more vertices (zero bytes) or indices (0).
    void GrowVertexBuffer(int n, bool);
    void GrowIndexBuffer(int n, bool);

    int VertexCount() const { return vertexCount_; }
    int Stride() const { return stride_; }
    int FaceCount() const { return static_cast<int>(indices_.size() / 3); }
    Vec3 Position(int vertex) const;
    // The bytes of a vertex (stride bytes, the position first).
    uint8_t* VertexData(int vertex) { return vertexData_.data() + static_cast<size_t>(vertex) * stride_; }
    void Position(int vertex, const Vec3& p);
    // Whether face f exists and names three existing vertices.
    bool FaceValid(int face) const;
    // The three positions of face f, which must be valid.
    void Triangle(int face, Vec3& a, Vec3& b, Vec3& c) const;

    const xGeometry::eBox3& Bound() const { return bound_; }
    std::vector<uint32_t>& Indices() { return indices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    std::vector<eSubMesh>& SubMeshes() { return subMeshes_; }
    eInfoGrid& Grid() { return grid_; }
    const eInfoGrid& Grid() const { return grid_; }
    eDirty& Dirty() { return dirty_; }

private:
    xGeometry::eBox3 bound_{Vec3(0, 0, 0), Vec3(0, 0, 0)};
    std::vector<eSubMesh> subMeshes_;
    std::vector<uint32_t> indices_;
    std::vector<uint8_t> vertexData_;
    int vertexCount_ = 0;
    int stride_;
    eInfoGrid grid_;
    eDirty dirty_;
};

}  // namespace xBigMesh
