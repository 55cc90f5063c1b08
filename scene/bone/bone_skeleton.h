#pragma once
// The skeleton: the root bone of an entity's looks. Besides being a bone it
// holds what belongs to the whole tree: the owner entity, the view volume
// (the box of every view of every bone) with the shadow boxes, the animation
// system, a render id and the instancing switch.
//
//     eSkeleton* s = static_cast<eSkeleton*>(prototype->GetInstance(0));
//     s->Owner(entity);
//     s->InitViews();
//     s->ViewVolumeUpdate(true);          // rebuilds the boxes, files the skeleton
//     const xGeometry::eBox3& box = s->ViewVolume();
//
// Moving any bone of the tree marks the view volume changed; the view
// pyramid then asks ViewVolumeUpdate, which moves the boxes with the owner
// and gathers the bone boxes again at most every 0.4 s.
#include <cstdint>

#include "geometry/box.h"
#include "loombase/soft_link.h"
#include "rix/property.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_periodic_timer.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}  // namespace xEntity

// Soft-linkable, so that who keeps one of its bones can tell when the tree
// is gone.
class SCENE_API eSkeleton : public xBone::eBone, public eSoftLinkable {
public:
    using eRenderId = uint32_t;
    // How RIX_HandleEx walks the tree: one name for all bones, or paths.
    enum eRixExMode : int { eRM_Flat = 0, eRM_Structured = 1 };
    // Bits of the skeleton's flag word.
    enum : uint32_t {
        eS_ShadowCastingChanged = 1u << 0,
        eS_Marked = 1u << 1,           // in the pyramid's list of changed items
        eS_Inserted = 1u << 2,         // filed in the pyramid
        eS_Changed = 1u << 3,          // the view volume must be recomputed
        eS_FixedVolume = 1u << 4,      // the file gave a "viewvolume"
        eS_NoUpdate = 1u << 5,         // the view volume is frozen
        eS_ShadowValid = 1u << 6,
        eS_PolyExtraction = 1u << 7,   // some view is a decal target
        eS_Instancing = 1u << 8,
        eS_ShadowCaster = 1u << 9,
    };

    // Named "root", marked as a skeleton, zero boxes, the shared empty
    // animation system.
    eSkeleton();
    // Copies the skeleton's members; the copy has an animation system of its
    // own when this one had one, and is neither marked nor filed.
    eSkeleton(const eSkeleton& other);
    eSkeleton& operator=(const eSkeleton&) = delete;
    // Drops its own animation system, leaves the pyramid's lists.
    ~eSkeleton() override;

    xEntity::eEntity* Owner() const { return owner_; }
    void Owner(xEntity::eEntity* owner) { owner_ = owner; }
    // The id by which the scene sorts what it paints.
    eRenderId RenderId() const { return renderId_; }
    void RenderId(eRenderId id) { renderId_ = id; }
    // Never null: the shared empty system until the skeleton has its own.
    xBone::eAnimationSystem* Animations() const { return animations_; }
    xBone::eAnimationSystem* AnimationSystem() const { return animations_; }
    // An own, empty system unless the skeleton has one.
    void CreateAnimationSystem();
    // Drops an own system; then takes source's instance for this skeleton
    // when source has animations.
    void AnimationSystem(const xBone::eAnimationSystem* source);

    const xGeometry::eBox3& ViewVolume() const { return viewVolume_; }
    const xGeometry::eBox3& ShadowCastingVolume() const { return shadowCastingVolume_; }
    const xGeometry::eBox3& ShadowVolume() const { return shadowVolume_; }
    const xGeometry::eBox3& FixedViewVolume() const { return fixedVolume_; }
    uint32_t Flags() const { return flags_; }

    // The flag bits; the setters of bits 1, 2, 3 and 8 call their hook only
    // when the value really changes.
    bool ShadowCastingVolumeChanged() const { return Has(eS_ShadowCastingChanged); }
    void ShadowCastingVolumeChanged(bool on) { Set(eS_ShadowCastingChanged, on); }
    bool ViewVolumeMarked() const { return Has(eS_Marked); }
    void ViewVolumeMarked(bool on);
    // Clears the mark without the hook.
    void ViewVolumeUnmark() { Set(eS_Marked, false); }
    bool ViewVolumeInserted() const { return Has(eS_Inserted); }
    void ViewVolumeInserted(bool on);
    // Clears the filed bit without the hook.
    void ViewVolumeUnfile() { Set(eS_Inserted, false); }
    bool ViewVolumeChanged() const { return Has(eS_Changed); }
    void ViewVolumeChanged(bool on);
    bool ViewVolumeNoUpdate() const { return Has(eS_NoUpdate); }
    void ViewVolumeNoUpdate(bool on) { Set(eS_NoUpdate, on); }
    bool ShadowVolumeValid() const { return Has(eS_ShadowValid); }
    bool PolyExtractionTarget() const { return Has(eS_PolyExtraction); }
    bool UseInstancing() const { return Has(eS_Instancing); }
    void UseInstancing(bool on);
    bool ShadowCaster() const { return Has(eS_ShadowCaster); }
    void ShadowCaster(bool on) { Set(eS_ShadowCaster, on); }
    // The last mode xBone::UpdateGroupMesh was asked for the tree; -1 before.
    int GroupMeshMode() const { return groupMeshMode_; }
    void GroupMeshMode(int mode) { groupMeshMode_ = mode; }

    // Whether the skeleton has an owner that is no raw prototype.
    bool Live() const;
    // Brings the view volume up to date (see the .cpp); true when the bone
    // boxes were gathered again.
    bool ViewVolumeUpdate(bool force);
    // Gathers the boxes of the tree around the owner's position; a shadow
    // volume, when valid, reaches from the casters' top corners along the
    // sun's rays to where they meet the land.
    void ViewVolumeRebuild();

    // The view walks: every view of every bone, the bone first, then its
    // children in order.
    void InitViews();
    void Preload();
    void LoadBitmaps() { Preload(); }
    // Binds every poly view's skin to the tree's bones as they stand.
    void InitSkinBones();
    // For an owner that is a raw prototype: binds the skins, asks the views
    // whether they cast shadows and notes whether some view is a decal
    // target.
    void OnLoadEnd();
    // The shadow-caster bit from the views that show their "shadow/caster"
    // switch: the last one in tree order; unchanged when none shows it.
    void UpdateShadowCaster();
    // Nothing while the scene unloads.
    void MarkViewsDead();
    // The animations that belong to a prototype's folder: every ".anm" file
    // right in it, by its title.
    void LoadAnimations(const char* folder);
    // The skeleton's own reflected parameters: "color" (shown with the
    // colour browser) and "instancing". No change tags.
    uint32_t RIX_HandleOwn();
    // The own parameters, then, unless the request keeps to the object
    // addressed, those of every bone, view and material of the tree: flat
    // (a load or get reaches every handler that has the name, the last get
    // answer staying; a store takes the first) or structured (bone name,
    // view name, "mtl<i>"). The change tags go to UpdateChanges.
    void RIX_HandleEx(eRixExMode mode);
    // Group-mesh changes enter the tree's group meshes again (when the owner
    // allows them); shadow changes ask the views again.
    void UpdateChanges(uint32_t changes);
    // The bone's parameters, then, when the system has animations, its
    // running ones under the level "animations".
    uint32_t RIX_Handle() override;

    // The "skeleton" block: the skeleton's own keys, then the bone keys;
    // keys of later kinds are skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // One key of the skeleton's own; false for any other item.
    bool LoadLocal(xIo::xSdl::eReaderIterator& item);
    // Writes what differs from base (null: from a fresh skeleton).
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // The parameter items in which the skeleton differs from base: a value
    // that every bone, view or material having the name shares goes as one
    // flat item, the values of a name that differ among them as one
    // structured item for each record that differs from base's.
    void StoreLocal(xIo::xSdl::eWriter& writer, const eSkeleton* base) const;
    // One parameter item, when the record's value is storable: the path as
    // a string (structured ones behind a "/"), then the value a store
    // request for that path writes.
    void StoreParam(xIo::xSdl::eWriter& writer, const xRix::eProperty& record, eRixExMode mode) const;
    // With flag 4 a plain bone, else a skeleton.
    eResource* NewObject(unsigned long flags) const override;
    // The bone part, then the skeleton's own members.
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void MakeInstanceLocal(const eSkeleton* prototype, unsigned long flags);

    void OnColor() override;
    void Render() override;
    // The animators find their bones again.
    void OnTreeChanged() override
    {
        treeSerial_ = NextTreeSerial();
        Changed();
        animations_->OnSkeletonChanged();
    }
    // A new number at every bone linked into the tree, unlinked from it or
    // renamed in it, and one that no other tree ever had: while it stays,
    // a bone found by name stays the answer, and bones found in this tree
    // are still in it (another tree made where this one was has another).
    uint64_t TreeSerial() const { return treeSerial_; }
    // The last number any tree was given: it moves on whenever a tree
    // anywhere changes as above, a skeleton is made or one goes. While it
    // stays, bones found in any tree are still there.
    static uint64_t LastTreeSerial() { return lastTreeSerial_; }

    // The hooks of the flag setters.
    virtual void OnViewVolumeChanged();
    virtual void OnViewVolumeMarked();
    virtual void OnViewVolumeInserted();
    virtual void OnUseInstancing();

    // Frame counters, reset by the scene before it paints: every Render, and
    // those that went through a shared render instance.
    static uint32_t rendered;
    static uint32_t rendered_by_instance;

    // NewObject's flag for a plain bone.
    static constexpr unsigned long eI_PlainBone = 4;

private:
    friend class xBone::eBone;

    uint32_t RIX_HandleFlat();
    uint32_t RIX_HandleStructured();
    bool Has(uint32_t bit) const { return (flags_ & bit) != 0; }
    void Set(uint32_t bit, bool on) { flags_ = on ? flags_ | bit : flags_ & ~bit; }
    // Sets the bit; true when it changed.
    bool Change(uint32_t bit, bool on);
    void DropAnimationSystem();
    void ShadowVolumeRebuild();
    Vec2 GroundCentre() const;
    Vec3 OwnerPosition() const;

    xEntity::eEntity* owner_ = nullptr;
    xScene::ePeriodicTimer rebuildTimer_;
    xGeometry::eBox3 fixedVolume_;
    xGeometry::eBox3 viewVolume_;
    xGeometry::eBox3 shadowCastingVolume_;
    xGeometry::eBox3 shadowVolume_;
    Vec3 lastPosition_;
    eRenderId renderId_ = 0;
    xBone::eAnimationSystem* animations_;
    uint32_t flags_ = 0;
    int groupMeshMode_ = -1;
    // Never the same twice in a run.
    static uint64_t NextTreeSerial() { return ++lastTreeSerial_; }
    static uint64_t lastTreeSerial_;
    uint64_t treeSerial_ = NextTreeSerial();
};

namespace xBone {

// The owner entity of the tree's root when the root is a skeleton, else null.
SCENE_API xEntity::eEntity* Owner(eBone* bone);
// The owner entity's dump text ("NULL!" without an owner).
SCENE_API string DumpOwner(eBone* bone);
// The tree's root is a skeleton whose owner is a raw prototype.
SCENE_API bool OwnerIsRaw(eBone* bone);
// The tree's root is a skeleton whose owner may have its meshes grouped
// (no "no_group_mesh" flag).
SCENE_API bool GroupMeshAllowed(eBone* bone);
// Hands the poly meshes of the bone's subtree to the render library's group
// meshes (xRender::GroupMeshUpdate), but those on the water layer and those
// of views flagged "no_group_mesh". Mode 0 enters them: the mesh counts as
// unchanged, the view takes its bone's sync frame, and the bone's world
// matrix, the view's layer as operation and the bone's colour go along.
// Mode 1 hides them, the mesh marked changed; other modes pass the
// defaults. The tree's skeleton keeps the mode as its last one.
SCENE_API void UpdateGroupMesh(eBone* bone, int mode);

}  // namespace xBone
