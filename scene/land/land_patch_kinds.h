#pragma once
// The two land patches entities carry: "land_patch.height" writes the
// triangles of the entity's land views into the working heightmap (raising
// the ground only, or lowering it too) and fits the land's big mesh to the
// new heights; "land_patch.cut" writes the same and cuts the land's mesh
// along the entity's "cut" zone. Views are patch views when they are poly
// views on bones with the parameter "land" (written into the ground) or
// "align" (draped on it).
//
//     {"land_patch.height" {alignenabled} {terraintype "ground" "ground"}}
//     if (xScene::xLand::AppliedPath(building)) ...   // its mesh step ran
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "geometry/box.h"
#include "loombase/rect_allocator.h"
#include "scene/land/land_patch_extender.h"
#include "scene/land/land_type.h"

class ePolyView;

namespace xScene::xLand {

// The ground changed under an entity (data: eLandChanged).
constexpr uint32_t EVENT_LAND_CHANGED = 13051;

struct eLandChanged : eEventData {
    eLandChanged(xEntity::eEntity* entity, const xGeometry::eBox2* area) : entity(entity), area(area) {}
    xEntity::eEntity* entity;
    const xGeometry::eBox2* area;
};

class SCENE_API eExtenderPatch : public xEntity::eLandExtender {
public:
    // Bits of PatchFlags.
    enum : uint8_t {
        PF_RandomRotate = 1,
        PF_AlignEnabled = 2,
        PF_AlignStacked = 4,
        PF_MeshPatched = 8,  // Patch ran
        PF_AlignVolumes = 16,
        PF_NoNormals = 32,
        PF_RadiusByCutZone = 64,
        PF_AreaAnnounced = 128,
    };
    // Bits of MeshFlags.
    enum : uint8_t {
        MF_Aligned = 1,  // the align views were draped
        MF_AlwaysMeshAlign = 2,
    };

    // A triangle of a patch view, in its bone's space.
    struct eTriangle {
        Vec3 a, b, c;
    };

    // Fits the land's big mesh to the patch; nothing in the base.
    virtual void Patch() {}
    // Whether the patch may lower the ground.
    virtual bool CanLower() const { return true; }

    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;
    void OnOn() override;
    // Out of the land; an area announced is announced once more.
    void Remove() override;
    // The rectangle along the applied placement's axis around the boxes of
    // the land views; the empty box at the origin without one.
    xGeometry::eObb2 BoundaryArea() const override;
    // Writes the land views into the working heightmap (clip does not limit
    // them); true when the entity has land views.
    bool Apply(const eBox2* clip) override;

    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;

    uint8_t PatchFlags() const { return patchFlags_; }
    bool PatchFlag(uint8_t bit) const { return (patchFlags_ & bit) != 0; }
    void PatchFlag(uint8_t bit, bool on) { patchFlags_ = on ? uint8_t(patchFlags_ | bit) : uint8_t(patchFlags_ & ~bit); }
    uint8_t MeshFlags() const { return meshFlags_; }
    bool MeshFlag(uint8_t bit) const { return (meshFlags_ & bit) != 0; }
    void MeshFlag(uint8_t bit, bool on) { meshFlags_ = on ? uint8_t(meshFlags_ | bit) : uint8_t(meshFlags_ & ~bit); }
    const eType& TerrainType() const { return terrainType_; }
    const xGeometry::eBox2& AnnouncedArea() const { return announcedArea_; }

protected:
    // A patch view: the view and whether its bone carries "land" (else it
    // carries "align").
    struct ePatchView {
        ePolyView* view;
        bool land;
    };
    // The entity's patch views, depth first over its bones; empty without a
    // skeleton.
    std::vector<ePatchView> PatchViews() const;
    // The triangles of the view's mesh, in its bone's space.
    virtual void ViewTriangles(const ePolyView& view, std::vector<eTriangle>& out) const;
    // The box of the view in its bone's space; false without one.
    virtual bool ViewBox(const ePolyView& view, xGeometry::eBox3& box) const;

private:
    // Stands every volume at the land's height under it plus its
    // prototype volume's height.
    void AlignVolumes();
    // One land view's triangles into the heightmap; widens the rectangle of
    // the nodes written and the height range.
    void WriteView(const ePatchView& view, bool lower, eRect& written, float& lo, float& hi) const;
    // Lays the "align" view's mesh on the working heightmap: the vertices of
    // the prototype's mesh raised by the ground under them.
    void Drape(const ePatchView& view) const;
    void Announce();

    uint8_t patchFlags_ = 0;
    uint8_t meshFlags_ = 0;
    eType terrainType_;
    xGeometry::eBox2 announcedArea_{Vec2(0, 0), Vec2(0, 0)};
};

class SCENE_API eExtenderPatchHeight : public eExtenderPatch {
public:
    const char* Subname() const override { return "height"; }
    eResource* NewObject(unsigned long) const override { return new eExtenderPatchHeight; }
    // Lays the land's big mesh vertices under the entity onto the patched
    // heights.
    void Patch() override;
};

class SCENE_API eExtenderPatchCut : public eExtenderPatch {
public:
    const char* Subname() const override { return "cut"; }
    eResource* NewObject(unsigned long) const override { return new eExtenderPatchCut; }
    void OnNotify(xEntity::eNotify& notify) override;
    // Marks the mesh step done and switches the "cut" zone off.
    void Patch() override;
    // Only with a "cut" zone area.
    bool CanLower() const override;
};

// Whether the entity has a land patch whose mesh step ran.
SCENE_API bool AppliedPath(const xEntity::eEntity* entity);

}  // namespace xScene::xLand
