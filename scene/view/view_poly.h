#pragma once
// The poly view: a polygon mesh on a bone, drawn at its level of detail.
//
//     {poly "/mesh/house.mdl" {lod 1 last}}   // drawn at levels 1 and coarser
#include <cstdint>
#include <vector>

#include "scene/view/view.h"

namespace xRender::xPolyMesh {
class ePolyMesh;
}
namespace xView::xLod {
struct eInfo;
}

class SCENE_API ePolyView : public eView {
public:
    static const eFlagId F_ANIMATED_MESH;
    // The mesh is kept out of the group meshes.
    static const eFlagId F_NO_GROUP_MESH;
    // The type id drawn for the class when the library loads.
    static const int static_type;

    // Sets "active", "shadow_caster" and "shadow_receiver" and shows both
    // shadow switches to reflection.
    ePolyView();
    // Another reference on the mesh.
    ePolyView(const ePolyView& other);
    ePolyView& operator=(const ePolyView& other);
    // Takes the mesh out of the group meshes and releases it.
    ~ePolyView() override;

    // Reads "lod" (a level and, optionally, the word "last"), then the
    // base's items.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base's copy, then the level and "last".
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;

    int Type() const override { return static_type; }
    // The decals around the mesh are cast again before the view goes.
    void OnDestroy() override;
    // Takes the bone's name when the view has none.
    void OnBone() override;
    // "animated_mesh" while the bone carries "commonmesh" or "align".
    void OnBoneParametersChanged() override;
    // Binds the mesh's skin bones to the skeleton's bones of their names.
    void OnInit(xBone::eBone* skeleton) override { UpdateSkinBones(skeleton); }
    void Preload() override;
    void DeviceResetBefore() override;
    void DeviceResetAfter() override;
    // The base's switches; with "state" on a bone of "commonmesh" also
    // "last_mesh_animator", whose new name's animation acts once on the
    // bone's views.
    uint32_t RIX_Handle() override;
    // The mesh's bound, in the bone's space.
    int GetBoundingBox(xGeometry::eBox3& box, const Matrix34& world) const override;
    // The whole mesh as one patch when its placed box meets the bound; a
    // view takes part when it is "decal_target", or "decal_target_dynamic"
    // during a cast of dynamic decals.
    void PolygonsInRange(const xGeometry::eBoundingObject* bound, xView::ePolygonsInRange& ranges,
                         const Matrix34& world) override;
    // One material slot per sub-mesh of the mesh.
    int MaterialCount() const override;
    xRender::xMaterial::eMaterial* Material(int index) const override;
    // The mesh is drawn anew: its change stamp and the sync frame restart.
    void MaterialChanged() override;
    // An animated mesh asks for its own copy of the vertex data.
    unsigned long GetCopyFlags() const override { return Flag(F_ANIMATED_MESH) ? 5 : 1; }
    // Draws the mesh when the level in force is the view's.
    void Paint(const Matrix34& world) override;

    xRender::xPolyMesh::ePolyMesh* Mesh() const { return mesh_; }
    // Replaces the mesh; the caller's reference passes to the view. The old
    // mesh leaves the group meshes, the decals around it are cast again, and
    // the bone tree's meshes are hidden in their groups until entered anew.
    // The skin bones are bound again at the next OnInit.
    void Mesh(xRender::xPolyMesh::ePolyMesh* mesh);
    // A decal target with a bone and a mesh has the decals over its placed
    // box cast again.
    void InvalidateDecals();
    // One entry per skin bone of the mesh: the skeleton's bone of its name,
    // null where the skeleton has none.
    void UpdateSkinBones(xBone::eBone* skeleton);
    // Binds the skin and sets each skin bone's correction from the bones'
    // world matrices as they stand.
    void InitSkinMatrices(xBone::eBone* skeleton);
    const std::vector<xBone::eBone*>& SkinBones() const { return skinBones_; }
    uint8_t Lod() const { return lod_; }
    bool Last() const { return last_; }
    const eTag& LastMeshAnimator() const { return lastMeshAnimator_; }
    void LastMeshAnimator(const eTag& tag) { lastMeshAnimator_ = tag; }
    // Takes the bone's sync frame number; InvalidateSyncFrame forgets it.
    void ValidateSyncFrame();
    void InvalidateSyncFrame() { syncFrame_ = 0xFFFF; }
    uint16_t SeenSyncFrame() const { return syncFrame_; }

    // Whether the view is drawn at the level (null: full detail): its own
    // level, or any coarser one when it is the last.
    bool DrawnAt(const xView::xLod::eInfo* level) const;

    static ePolyView* Cast(eView* view) { return static_cast<ePolyView*>(view); }

protected:
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void MakeInstanceLocal(const ePolyView* source, unsigned long key);

private:
    xRender::xPolyMesh::ePolyMesh* mesh_ = nullptr;
    std::vector<xBone::eBone*> skinBones_;
    uint16_t syncFrame_ = 0xFFFF;
    eTag lastMeshAnimator_;
    uint8_t lod_ = 0;
    bool last_ = true;
};
