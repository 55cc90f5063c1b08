#pragma once
// A big mesh: one large static surface (the ground of a map), a mesh kind
// ("BM01") that keeps its vertices and 32-bit indices in its own memory,
// its faces in material runs (sub-meshes) and indexed by an info grid of
// square cells over the XY plane: every face belongs to the cell that holds
// its centroid.
//
//     xBigMesh::eBigMesh mesh(20, format);
//     mesh.GrowVertexBuffer(4, false);  ... fill positions ...
//     mesh.AddSubMesh(run);
//     mesh.Create();                             // bound and grid
//     mesh.Dirty().verticesChanged = 1;          // after editing vertices
//     mesh.Pack();                               // deleted faces and unused vertices gone
#include <cstdint>
#include <memory>
#include <vector>

#include "base/point2.h"
#include "geometry/box.h"
#include "render/mesh/mesh.h"
#include "scene/scene_api.h"
#include "scene/view/view_big_face.h"

namespace xRender::xMaterial {
class eMaterial;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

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
    // The most cells a grid is made of; a larger rectangle is refused with
    // a warning and the grid stays as it was.
    static constexpr int64_t MOST_CELLS = int64_t(1) << 20;

    // A grid of the cell size of "r_bigMeshCellSize".
    eInfoGrid();

    int Width() const { return columnEnd - columnBegin; }
    int Height() const { return rowEnd - rowBegin; }
    bool Inside(int column, int row) const
    {
        return column >= columnBegin && column < columnEnd && row >= rowBegin && row < rowEnd;
    }
    // The place in cells of a column and row inside the rectangle.
    size_t Index(int column, int row) const
    {
        return static_cast<size_t>((row - rowBegin) * Width() + (column - columnBegin));
    }
    // The cell of a column and row inside the rectangle.
    eInfoCell& Cell(int column, int row) { return cells[Index(column, row)]; }
    const eInfoCell& Cell(int column, int row) const { return cells[Index(column, row)]; }
    // The column and row of a triangle's centroid; not checked against the
    // rectangle.
    ePoint2Generic<int> CellOf(const Vec3& a, const Vec3& b, const Vec3& c) const;
    // The cells of an XY box with one cell of margin, clamped to the grid:
    // first and last column and row, inclusive (empty when first > last).
    void Range(const xGeometry::eBoxGeneric<Vec2>& box, ePoint2Generic<int>& first, ePoint2Generic<int>& last) const;
    // Empties the grid and makes the cells that cover the box's XY extent;
    // a box that is a single point leaves no cell.
    void Build(const xGeometry::eBox3& box);
    // Widens the rectangle to cover the XY box, keeping every cell's box
    // and faces at its column and row; the face info stays.
    void Grow(const xGeometry::eBoxGeneric<Vec2>& box);
    // Appends face (the next face-info entry) of sub-mesh k to its cell.
    void Append(const Vec3& a, const Vec3& b, const Vec3& c, uint16_t subMesh);
    // Adds face f to its cell; a centroid outside the rectangle goes to the
    // nearest border cell, and a grid without cells takes nothing.
    void Add(const Vec3& a, const Vec3& b, const Vec3& c, int face);
    // Marks face f deleted and takes it out of its cell.
    void Remove(const Vec3& a, const Vec3& b, const Vec3& c, int face);
    void Clear();

    int columnBegin = 0, rowBegin = 0, columnEnd = 0, rowEnd = 0;
    float cellSize;
    std::vector<eInfoCell> cells;
    std::vector<uint16_t> faceInfo;
    float lowestAltitude = 0, highestAltitude = 0;

private:
    // The cell of the triangle, clamped into the rectangle; false without cells.
    bool Home(const Vec3& a, const Vec3& b, const Vec3& c, ePoint2Generic<int>& cell) const;
};

class SCENE_API eBigMesh : public xRender::xMesh::eMesh {
public:
    // A run of faces drawn with one material; it holds one reference on it.
    struct SCENE_API eSubMesh {
        uint16_t format = 0;
        uint32_t firstFace = 0;
        uint32_t faceCount = 0;
        xRender::xMaterial::eMaterial* material = nullptr;

        bool Empty() const { return faceCount == 0; }
        // Releases its material and takes a new reference on the other's.
        void CopyFrom(const eSubMesh& other);
        // Releases the material.
        void Free();
        // The "BSUB" chunk of a non-empty run, named "mtl_%03d" of *index.
        void Store(xIo::eStream& stream, const int* index) const;
        // The chunk's body; the material from the library by its name.
        void Load(xIo::eStream& stream);
    };

    // Texture-mapping frames: frame 0 (floats 0 to 5) and frame 1 (6 to
    // 11), each an origin, axis A and axis B.
    struct SCENE_API eBasis {
        float v[12] = {};

        Vec2 Origin(int frame) const { return Vec2(v[frame * 6], v[frame * 6 + 1]); }
        Vec2 A(int frame) const { return Vec2(v[frame * 6 + 2], v[frame * 6 + 3]); }
        Vec2 B(int frame) const { return Vec2(v[frame * 6 + 4], v[frame * 6 + 5]); }
        // Both axes of frame 0 have a component above 0.00001.
        bool Valid() const;
        // Per frame: origin y += A.y, B = (0, -A.y), A.y = 0.
        void Adjust();
        // Both axes of both frames times f.
        void Scale(float f);
    };

    // What changed since the view last updated.
    struct eDirty {
        int32_t removedCount = 0;
        int32_t addedCount = 0;
        uint8_t verticesChanged = 0;
        uint8_t facesChanged = 1;
        std::vector<int> vertices;
    };

    // An empty mesh whose vertices are stride bytes each in the format, the
    // position (three floats) first.
    explicit eBigMesh(int stride = 12, uint32_t format = 0);
    // Copies every field; each run takes its own reference on its material.
    eBigMesh(const eBigMesh& other);
    eBigMesh& operator=(const eBigMesh& other);
    ~eBigMesh() override;

    // Builds the bound and the grid from the vertices, indices, sub-meshes
    // and (for a loaded grid) face info; sets the faces-changed flag.
    void Create();
    // Drops deleted faces, empty runs and runs drawn with the bitmaps of an
    // earlier one, compacts the vertices and rebuilds indices and grid.
    void Pack();
    // Drops every vertex's second texture-coordinate set.
    void ConvertToOneTexCoord();
    // Recomputes the cell boxes and the altitude range over the XY box.
    void UpdateAltitudes(const xGeometry::eBoxGeneric<Vec2>& box);
    void UpdateAltitudes();
    // Appends a copy (its own reference); sets the vertices-changed flag;
    // returns its index.
    int AddSubMesh(const eSubMesh& subMesh);
    // No vertices, faces or grid; sets the faces-changed flag.
    void Clear();
    // n more vertices (zero bytes) or indices (0).
    void GrowVertexBuffer(int n, bool);
    void GrowIndexBuffer(int n, bool);
    // A new mesh with this one's runs, indices, vertices and grid (not the
    // bound, basis or dirty record); FromSnapshot takes them back.
    eBigMesh* MakeSnapshot() const;
    void FromSnapshot(const eBigMesh* snapshot);
    // White outlines of grid cells, which must lie inside the grid.
    void DrawInfoGridCells(const std::vector<ePoint2Generic<int>>& cells, const Matrix34& world) const;

    int Stride() const { return VertexSize(); }
    int FaceCount() const { return static_cast<int>(indices_.size() / 3); }
    // Face f, which must exist (below FaceCount and in the face info).
    eFaceAccessor Face(int face) { return eFaceAccessor(*this, face); }
    eFaceConstAccessor Face(int face) const { return eFaceConstAccessor(*this, face); }
    Vec3 Position(int vertex) const;
    // The bytes of a vertex (stride bytes, the position first).
    uint8_t* VertexData(int vertex) { return vertexData_.data() + static_cast<size_t>(vertex) * Stride(); }
    const uint8_t* VertexData(int vertex) const
    {
        return vertexData_.data() + static_cast<size_t>(vertex) * Stride();
    }
    void Position(int vertex, const Vec3& p);
    // Whether face f exists and names three existing vertices.
    bool FaceValid(int face) const;
    // The three positions of face f, which must be valid.
    void Triangle(int face, Vec3& a, Vec3& b, Vec3& c) const;

    const xGeometry::eBox3& Bound() const { return bound_; }
    xGeometry::eBox3& Bound() { return bound_; }
    std::vector<uint32_t>& Indices() { return indices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    std::vector<eSubMesh>& SubMeshes() { return subMeshes_; }
    const std::vector<eSubMesh>& SubMeshes() const { return subMeshes_; }
    eInfoGrid& Grid() { return grid_; }
    const eInfoGrid& Grid() const { return grid_; }
    const eBasis& Basis() const { return basis_; }
    void Basis(const eBasis& basis) { basis_ = basis; }
    eDirty& Dirty() { return dirty_; }

    // Storage: Save writes a packed copy and its materials to ".material";
    // FastSave writes the mesh as it is, with its grid and materials.
    void Save(xIo::eStream& stream) const override;
    virtual void FastSave(xIo::eStream& stream) const;
    void SaveMesh(xIo::eStream& stream) const;
    void SaveMaterials(xIo::xSdl::eWriter& writer) const;
    void LoadMaterials(xIo::xSdl::eReader& reader);

    // The mesh's own vertex memory at vertex first; no 16-bit indices.
    void* LockVertices(xRender::eLockType type, int first, int count) const override;
    void UnlockVertices() const override {}
    uint16_t* LockIndices(xRender::eLockType, int, int) const override { return nullptr; }
    void UnlockIndices() const override {}
    // Drawn only through its view's pool items.
    void Draw(const xRender::ePrimitive&) override {}
    // Instances share the mesh.
    eResource* GetInstance_(unsigned long key) const override;
    eResource* NewObject(unsigned long key) const override;
    // The base's layout, then copies of the source's runs.
    void MakeInstance(const eResource* source, unsigned long key) override;
    const xRender::xMesh::eMeshKind* IR_Info() const override;

protected:
    bool LoadChunk(xIo::eStream& stream, uint32_t id) override;

private:
    void ReleaseSubMeshes();
    void CopyRuns(const eBigMesh& from);
    void SyncCounts();
    // Refuses a damaged body: warns, leaves the mesh empty and skips the
    // rest of the stream; true, the chunk taken.
    bool Refuse(xIo::eStream& stream, const char* what);
    // The checks of a loaded body: indices and runs against what exists.
    void CheckLoaded();

    xGeometry::eBox3 bound_{Vec3(0, 0, 0), Vec3(0, 0, 0)};
    std::vector<eSubMesh> subMeshes_;
    std::vector<uint32_t> indices_;
    std::vector<uint8_t> vertexData_;
    eInfoGrid grid_;
    eBasis basis_;
    eDirty dirty_;
};

// The record of the kind, registered in the scene library's order.
SCENE_API extern const xRender::xMesh::eMeshKind bigMeshKind;

}  // namespace xBigMesh
