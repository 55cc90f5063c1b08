#pragma once
// Selections of a big mesh, narrowed through its grid: cells in a box (with
// one cell of margin), the faces of those cells, the vertices of those faces.
// They are conservative: callers that need exact containment test the
// selected faces themselves.
//
//     xBigMesh::eCellSelection cells(mesh, area);       // area: an XY box
//     xBigMesh::eFaceSelection faces(cells);
//     xBigMesh::eVertexSelection vertices(faces);
//     for (int v : vertices) ...
#include <vector>

#include "base/point2.h"
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "loombase/index_array.h"
#include "scene/scene_api.h"

namespace xBigMesh {

class eBigMesh;

class SCENE_API eCellSelection {
public:
    // The cells of the XY box, rows outside and columns inside.
    eCellSelection(eBigMesh* mesh, const xGeometry::eBoxGeneric<Vec2>& box);
    // The cells under a world box, the mesh placed by its world matrix.
    eCellSelection(eBigMesh* mesh, const xGeometry::eBox3& box, const Matrix34& world);
    // The cells with faces that the perspective camera sees, the shadow
    // map covers (while shadows are on) or else the reflection camera sees
    // (reflection type 2), in storage order.
    eCellSelection(eBigMesh* mesh, const Matrix34& world);
    eCellSelection() = default;

    // The frustum selection above in place of this one, its storage kept.
    void SelectSeen(eBigMesh* mesh, const Matrix34& world);

    eBigMesh* Mesh() const { return mesh_; }
    const std::vector<ePoint2Generic<int>>& Cells() const { return cells_; }

private:
    void Add(const xGeometry::eBoxGeneric<Vec2>& box);

    std::vector<ePoint2Generic<int>> cells_;
    eBigMesh* mesh_ = nullptr;
};

class SCENE_API eFaceSelection {
public:
    // Empty, of no mesh.
    eFaceSelection() = default;
    // Every face that is not deleted.
    explicit eFaceSelection(eBigMesh* mesh);
    // The faces of the cell selections of the same arguments.
    eFaceSelection(eBigMesh* mesh, const xGeometry::eBoxGeneric<Vec2>& box) { Gather(eCellSelection(mesh, box)); }
    eFaceSelection(eBigMesh* mesh, const Matrix34& world) { Gather(eCellSelection(mesh, world)); }
    eFaceSelection(eBigMesh* mesh, const xGeometry::eBox3& box, const Matrix34& world)
    {
        Gather(eCellSelection(mesh, box, world));
    }
    // The faces of the cells.
    explicit eFaceSelection(const eCellSelection& cells) { Gather(cells); }

    // Takes the cells' mesh and selects exactly the faces its cells list.
    void Gather(const eCellSelection& cells);
    // Deselects a face.
    void Clear(int face) { bits_.Set(face, false); }

    eBigMesh* Mesh() const { return mesh_; }
    const eIndexArray& Bits() const { return bits_; }
    bool Selected(int face) const { return bits_.Get(face); }
    eIndexArray::const_iterator begin(int first = 0) const { return bits_.begin(first); }
    eIndexArray::const_iterator end() const { return bits_.end(); }

private:
    eIndexArray bits_;
    eBigMesh* mesh_ = nullptr;
};

class SCENE_API eVertexSelection {
public:
    // The three vertices of every selected face.
    explicit eVertexSelection(const eFaceSelection& faces);

    eBigMesh* Mesh() const { return mesh_; }
    bool Selected(int vertex) const { return bits_.Get(vertex); }
    eIndexArray::const_iterator begin(int first = 0) const { return bits_.begin(first); }
    eIndexArray::const_iterator end() const { return bits_.end(); }

private:
    eIndexArray bits_;
    eBigMesh* mesh_;
};

}  // namespace xBigMesh
