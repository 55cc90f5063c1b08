#pragma once
// The big poly view: the view of a big mesh (the ground of a map). The
// land finds it among its entity's views by its type id and takes its mesh.
//
//     if (view->Type() == xBigMesh::eBigPolyView::static_type)
//         xBigMesh::eBigMesh* ground = static_cast<xBigMesh::eBigPolyView*>(view)->Mesh();
#include <cstdint>

#include <memory>
#include <utility>
#include <vector>

#include "base/string.h"
#include "geometry/box.h"
#include "scene/view/view.h"
#include "scene/view/view_big_selection.h"

namespace xBigMesh {

class eBigMesh;
class eLightGroups;
class ePoolItem;

class SCENE_API eBigPolyView : public eView {
public:
    static const int static_type;

    // Sets "decal_target", "active", "shadow_caster" and "shadow_receiver"
    // and shows both shadow switches to reflection.
    eBigPolyView();
    // A copy takes its own reference on the mesh.
    eBigPolyView(const eBigPolyView& other);
    eBigPolyView& operator=(const eBigPolyView& other);
    ~eBigPolyView() override;

    // The base's copy; the instance shares the template's mesh, whose
    // faces-changed flag it sets.
    void MakeInstance(const eResource* source, unsigned long key) override;
    // The base's keys; once the block is read, the view's value names the
    // big mesh, which is loaded and made usable. Without a big mesh of
    // that name the view stays inactive and without mesh, with the warning
    // "Invalid mesh for BigPolyView".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // A new view with this view's name.
    eResource* NewObject(unsigned long key) const override;
    // The mesh's bound: a box (1), or none without a mesh.
    int GetBoundingBox(xGeometry::eBox3& box, const Matrix34& world) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;
    int Type() const override { return static_type; }

    eBigMesh* Mesh() const { return mesh_; }
    // Takes the caller's reference on the mesh; the old one is released.
    void Mesh(eBigMesh* mesh);
    const string& MeshName() const { return name_; }
    // The pool item that draws face f.
    int PoolId(int face) const;
    const std::vector<ePoolItem*>& Pool() const { return pool_; }
    const eCellSelection& VisibleCells() const { return visible_; }

    void Preload() override;
    void DeviceResetBefore() override;
    void DeviceResetAfter() override;
    // Brings the pool up to date with the mesh's dirty record.
    void UpdatePool();
    // This frame's visible cells and every item's faces.
    void Update(const Matrix34& world);
    void Paint(const Matrix34& world) override;
    // The world boxes of the visible cells, made at most once a camera frame.
    const std::vector<xGeometry::eBox3>& GetShadowReceiverBoxes();
    // Patches of the faces whose placed XY rectangle meets the box's.
    void PolygonsInRange(const xGeometry::eBoundingObject* range, xView::ePolygonsInRange& out,
                         const Matrix34& world) override;

private:
    void LoadLocal(xIo::xSdl::eReaderIterator& item);

    void ReleasePool();
    // Makes cellItems_ again from the mesh's grid and the pool.
    void IndexCells();

    string name_;
    std::vector<ePoolItem*> pool_;
    uint16_t shadowFrame_ = 0xFFFF;
    eBigMesh* mesh_ = nullptr;
    std::vector<std::vector<uint16_t>> patchIndices_;
    eCellSelection visible_;
    std::shared_ptr<eLightGroups> groups_;
    // Per pool item, the frame's walk steps of the cells with its faces.
    std::vector<std::vector<int>> steps_;
    // Per grid cell, the first and last pool item holding its faces (first
    // above last without faces); made again whenever the mesh or the pool
    // changes.
    std::vector<std::pair<int, int>> cellItems_;
    std::vector<xGeometry::eBox3> shadowBoxes_;
    int split_ = 0;
};

}  // namespace xBigMesh
