#pragma once
// A pool item of a big poly view: a poly mesh holding a copy of up to 52000
// consecutive faces of a big mesh with 16-bit indices and its own vertex
// buffer. Every frame it rebuilds its index buffer from the faces of the
// visible cells only, ordered by sub-mesh and, within one, by groups of
// cells lit by the same most effective lights.
//
//     xBigMesh::ePoolItem* item = new xBigMesh::ePoolItem(mesh, 0);
//     item->Rebuild(mesh->FaceCount());
//     item->FrameUpdate(visibleCells, world);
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
    // This frame's faces: those of the visible cells within its range.
    void FrameUpdate(const eCellSelection& cells, const Matrix34& world);
    void Render(const xRender::xPolyMesh::eRenderParameters& parameters) override;

    int Index() const { return index_; }
    int FirstIndex() const { return firstIndex_; }
    // The item's vertex number of every index position of its range.
    const std::vector<uint16_t>& IndexMap() const { return indexMap_; }
    // The faces drawn this frame.
    int FacesThisFrame() const;

private:
    struct eLightGroup {
        int column = 0, row = 0;
        xRender::xLight::eEffectives* lights = nullptr;
        uint32_t crc = 0;
        bool beyondBorder = false;
    };

    void ReplaceSubMeshes();

    int index_;
    std::vector<std::vector<std::pair<int, int>>> faceLists_;
    std::vector<std::vector<std::pair<int, int>>> runs_;
    std::vector<eLightGroup> groups_;
    eBigMesh* mesh_;
    std::vector<uint16_t> indexMap_;
    int firstIndex_ = -1;
};

}  // namespace xBigMesh
