#pragma once
// A pool item of a big poly view: a poly mesh holding a copy of up to 52000
// consecutive faces of a big mesh with 16-bit indices and its own vertex
// buffer. Every frame it rebuilds its index buffer from the faces of the
// visible cells only, ordered by sub-mesh and, within one, by groups of
// cells lit by the same most effective lights.
//
//     xBigMesh::ePoolItem* item = new xBigMesh::ePoolItem(mesh, 0);
//     item->Rebuild(mesh->FaceCount());
//     item->FrameUpdate(groups, steps);     // the walk steps of its cells
//     item->Render(parameters);
#include <cstdint>
#include <utility>
#include <vector>

#include "loombase/index_array.h"
#include "render/mesh/poly_mesh.h"
#include "scene/scene_api.h"

namespace xRender::xLight {
class eEffectives;
}

namespace xBigMesh {

class eBigMesh;
class eCellSelection;
struct eInfoGrid;

// The frame's groups of visible cells by their most effective lights: one
// per visible cell, walked in the order of their lights' checksums, each
// numbered by the first group of its run of equal lights. Every pool item
// of a view draws with the same groups.
class SCENE_API eLightGroups {
public:
    struct eGroup {
        int column = 0, row = 0;
        xRender::xLight::eEffectives* lights = nullptr;  // owned
        uint32_t crc = 0;
        bool beyondBorder = false;
    };

    eLightGroups() = default;
    eLightGroups(const eLightGroups&) = delete;
    eLightGroups& operator=(const eLightGroups&) = delete;
    ~eLightGroups();

    // The groups of the cells, their boxes placed by world.
    void Update(const eCellSelection& cells, const eInfoGrid& grid, const Matrix34& world);

    // The groups in use, in the cells' order (the vector never shrinks).
    int Count() const { return count_; }
    const eGroup& Group(int i) const { return groups_[static_cast<size_t>(i)]; }
    // The walk: the group at step n and its number.
    int At(int n) const { return order_[static_cast<size_t>(n)]; }
    int Number(int n) const { return numbers_[static_cast<size_t>(n)]; }

private:
    std::vector<eGroup> groups_;
    std::vector<int> order_;
    std::vector<int> numbers_;
    int count_ = 0;
};

class SCENE_API ePoolItem : public xRender::xPolyMesh::ePolyMesh {
public:
    // The most faces an item holds.
    static constexpr int MOST_FACES = 52000;

    // An item of the mesh (one reference) at its place in the pool.
    ePoolItem(eBigMesh* mesh, int index);
    ~ePoolItem() override;

    // The index positions of item k for the split: [from, to).
    static void Range(int k, int split, int indexCount, int& from, int& to);

    // Copies the vertices its faces use.
    void Rebuild(int split);
    // Copies the changed vertices it uses again.
    void UpdateVertices(const eIndexArray& changed);
    // This frame's faces: those within its range of the cells of the
    // groups' walk steps (increasing), which list at least every cell with
    // a face of the item.
    void FrameUpdate(const eLightGroups& groups, const std::vector<int>& steps);
    // Each sub-mesh with faces this frame on the ground layer, a draw per
    // run of cells lit alike, also cast into the shadow map and mirrored
    // into the water reflection; without multiple lights on the ground the
    // plain poly mesh's draw; in wireframe only its faces' edges.
    void Render(const xRender::xPolyMesh::eRenderParameters& parameters) override;

    int Index() const { return index_; }
    int FirstIndex() const { return firstIndex_; }
    // The item's vertex number of every index position of its range.
    const std::vector<uint16_t>& IndexMap() const { return indexMap_; }
    // The faces drawn this frame.
    int FacesThisFrame() const { return facesThisFrame_; }

private:
    void ReplaceSubMeshes();
    void RenderRuns(const xRender::xPolyMesh::eRenderParameters& parameters) const;
    void RenderWireframe(const Matrix34& world) const;

    int index_;
    int facesThisFrame_ = 0;
    // Per sub-mesh, its runs of faces of one light group this frame (group
    // number, face count).
    std::vector<std::vector<std::pair<int, int>>> runs_;
    eBigMesh* mesh_;
    // Per grid cell, the item indices of its faces in the item's range and
    // their vertex range, while they all belong to one sub-mesh (or that it
    // has none there); gathered on the cell's first frame in sight and kept
    // until the next rebuild.
    struct eSpan {
        enum : uint8_t { UNKNOWN, NONE, KNOWN, MIXED };
        std::vector<uint16_t> indices;
        uint16_t low = 0xFFFF, high = 0, subMesh = 0;
        uint8_t state = UNKNOWN;
    };

    // A stretch of this frame's indices, of sub-mesh k, held by the span
    // or the index map until the buffer is written.
    struct ePiece {
        const uint16_t* from;
        uint32_t count;
        uint16_t subMesh;
    };

    void AddPiece(uint16_t k, const uint16_t* from, size_t count);
    void AddRun(uint16_t k, int group, int faces);
    // The frame's faces of sub-mesh k from its cell's list, for the
    // wireframe.
    void AddFaces(uint16_t k, std::vector<int>::const_iterator from, std::vector<int>::const_iterator to);
    void Gather(eSpan& span, const std::vector<int>& faces, int firstFace, int endFace) const;
    std::vector<uint16_t> indexMap_;
    std::vector<eSpan> spans_;
    std::vector<ePiece> pieces_;
    // Per sub-mesh: this frame's index count, then its place in the buffer.
    std::vector<uint32_t> counts_;
    std::vector<uint16_t> low_, high_;
    int firstIndex_ = -1;
    // The groups of the last frame update, the view's.
    const eLightGroups* groups_ = nullptr;
    // Per sub-mesh, the faces drawn this frame; kept only for the wireframe.
    std::vector<std::vector<int>> faces_;
};

}  // namespace xBigMesh
