#pragma once
// Decals on meshes: marks stuck onto the poly meshes of one bone (a stain
// on a unit, a scratch on a wall). Add projects a sprite through a
// placement onto the bone's own meshes, cuts out the covered pieces with
// texture coordinates and a fade, and keeps them in one growing mesh per
// material and ordering value, painted by the bone; Remove takes a mark
// away by its id at the next paint.
//
//     auto id = xView::xMeshDecal::Add(bone, sprite, placement, 0, false);   // 0: nothing added
//     xView::xMeshDecal::Remove(bone, id);
#include <cstdint>
#include <vector>

#include "render/mesh/poly_mesh.h"
#include "scene/object_id.h"
#include "scene/view/view_poly.h"

namespace xRender::xSprite {
class eSprite;
}

namespace xView::xMeshDecal {

using eDecalId = eObjectId<unsigned long int, 0, 0>;

// The geometry of one decal view: format 23, one sub-mesh, and how much of
// its buffers is in use.
class SCENE_API eMeshDecalMesh : public xRender::xPolyMesh::ePolyMesh {
public:
    // Empty; the sub-mesh draws with the material (one reference).
    explicit eMeshDecalMesh(xRender::xMaterial::eMaterial* material);
    eResource* NewObject(unsigned long key) const override;
    void MakeInstance(const eResource* source, unsigned long key) override;

    uint32_t verticesUsed = 0;
    uint32_t indicesUsed = 0;
};

// The decals of one material and ordering value on one bone.
class SCENE_API eMeshDecalView : public ePolyView {
public:
    // One decal's range of the mesh; id 0 once removed.
    struct eEntry {
        uint32_t id, vertexCount, firstVertex, indexCount, firstIndex;
    };
    // The most vertices and indices one view uses.
    static constexpr uint32_t kMaxVertices = 0x10000, kMaxIndices = 0x30000;

    // Without a material there is no mesh.
    eMeshDecalView(xRender::xMaterial::eMaterial* material = nullptr, int32_t order = -1);
    eResource* NewObject(unsigned long key) const override;
    // The base and poly view fields, the entries and the reserved word.
    void MakeInstance(const eResource* source, unsigned long key) override;
    int Type() const override { return -1; }
    int Subtype() const override { return -1; }
    unsigned long GetCopyFlags() const override { return 13; }
    int GetBoundingBox(xGeometry::eBox3& box, const Matrix34& world) const override { return BT_NONE; }
    // Compacts when dirty; with entries, draws the mesh on the ground-decal
    // layer with the bone's world matrix, whatever the level of detail.
    void Paint(const Matrix34& world) override;

    // Projects the sprite through the placement onto the bone's poly meshes
    // and keeps the pieces as the decal of that id; the id, or 0 when
    // nothing was kept.
    uint32_t Build(uint32_t id, xRender::xSprite::eSprite* sprite, const Matrix34& placement);
    // Marks the decal of the id removed; false when it holds none.
    bool Remove(uint32_t id);
    // Moves the live decals together and drops the removed ones.
    void Compact();

    eMeshDecalMesh* DecalMesh() const { return static_cast<eMeshDecalMesh*>(Mesh()); }
    const std::vector<eEntry>& Entries() const { return entries_; }
    bool Dirty() const { return dirty_; }
    int32_t Order() const { return order_; }

private:
    // Drops removed, then the oldest decals until the gathered pieces fit.
    void MakeRoom(uint32_t vertices, uint32_t indices);
    // Appends the gathered pieces as the decal of the id.
    void Append(uint32_t id);

    std::vector<eEntry> entries_;
    bool dirty_ = false;
    int32_t order_ = -1;
    int32_t reserved_ = 0;
};

// The decal views of one bone, in ascending ordering value.
class SCENE_API eMeshDecalViewPool : public eView {
public:
    static const int static_type;

    eMeshDecalViewPool() = default;
    eMeshDecalViewPool(const eMeshDecalViewPool&) = delete;
    eMeshDecalViewPool& operator=(const eMeshDecalViewPool&) = delete;
    // Lets go of every view.
    ~eMeshDecalViewPool() override;

    int Type() const override { return static_type; }
    eResource* NewObject(unsigned long key) const override;
    // The base's copy, the next id, and an instance of each view in order.
    void MakeInstance(const eResource* source, unsigned long key) override;
    // Each view's paint, in order.
    void Paint(const Matrix34& world) override;

    // The view for the material and ordering value, made when missing.
    // Made is set when the view is new.
    eMeshDecalView* View(xRender::xMaterial::eMaterial* material, uint16_t order, bool byBitmap, bool& made);
    // Takes a view that kept nothing out of the pool again.
    void Drop(eMeshDecalView* view);

    const std::vector<eMeshDecalView*>& Views() const { return views_; }
    uint32_t NextId() const { return nextId_; }
    void NextId(uint32_t id) { nextId_ = id; }

private:
    std::vector<eMeshDecalView*> views_;
    uint32_t nextId_ = 1;
};

// The bone's pool: its first view of the pool's type, made and attached
// when it has none.
SCENE_API eMeshDecalViewPool* Pool(xBone::eBone* bone);
// Sticks the sprite onto the bone's meshes through the placement m (the
// decal's frame in the world); its id, or 0 when nothing was added.
SCENE_API eDecalId Add(xBone::eBone* bone, xRender::xSprite::eSprite* sprite, const Matrix34& m, unsigned short order,
                       bool byBitmap);
// Marks the decal removed in every view of the bone's pool.
SCENE_API void Remove(xBone::eBone* bone, eDecalId id);

}  // namespace xView::xMeshDecal
