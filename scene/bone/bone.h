#pragma once
// The bone: a named frame of an entity's looks. A bone holds a base matrix
// relative to its parent, a cached world matrix, its child bones, the views
// that hang on it, a colour and a shared list of named parameters. The root
// of an entity's tree is its skeleton (scene/bone/bone_skeleton.h).
//
//     xBone::eBone* arm = skeleton->Find(eTag("arm"));
//     if (arm) {
//         arm->MatrixBase(lifted);          // marks arm and everything below
//         Vec3 hand = arm->Childs()[0]->Position();   // recomputed on demand
//     }
//
// World matrices are lazy: a change marks the bone and its subtree out of
// date, and a world matrix is recomputed only when asked for, along the path
// from the root. Main thread only: the const readers write the cache.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/color.h"
#include "base/flexible_flags.h"
#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "geometry/matrix34.h"
#include "loombase/parameters.h"
#include "loombase/resource.h"
#include "loombase/tag.h"
#include "scene/scene/scene_wake_list.h"
#include "scene/scene_api.h"

class eView;
class eSkeleton;

namespace xBone {
class eBone;
namespace xInternal {
class eNameIndex;
}  // namespace xInternal
}  // namespace xBone

// The registry of bone kinds by name.
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xBone::eBone, const char*>, xBone::eBone);

namespace xBone {

class SCENE_API eBone : public eResource, public eIR_Item<eBone, const char*> {
public:
    // The groups of the bone's own properties a bone exposes; the bit of a
    // group is the index of its registered name.
    struct eExternalParamsTag;
    using eExternalParams = xFlexibleFlags::eFlexibleFlags<eExternalParamsTag, xFlexibleFlags::eSolidStorage<uint32_t, int>>;
    static const eExternalParams::eId2 EP_COLOR;  // "color"
    static const eExternalParams::eId2 EP_STATE;  // "state"

    // Bits of the 16-bit state word.
    enum : uint16_t {
        eB_Dirty = 1,          // the world matrix is out of date
        eB_Visible = 2,
        eB_Enabled = 4,        // a disabled bone is not painted, nor are its children
        eB_IK_Terminator = 8,  // an inverse-kinematics chain ends here
        eB_IK_Available = 16,  // an inverse-kinematics bone
        eB_Skeleton = 32,      // the bone is an eSkeleton
    };
    using eChilds = std::vector<eBone*>;
    using eViews = std::vector<eView*>;

    // Unnamed, white, identity base matrix, visible and enabled.
    eBone();
    // The copy takes every member of its own (name, matrices, parameters
    // shared, colour, flags, sync frame); it starts unlinked, without
    // children and views, since those belong to one tree only.
    eBone(const eBone& other);
    eBone& operator=(const eBone& other);
    // Destroys the children and hands every view to its OnDestroy.
    ~eBone() override;

    const eTag& Name() const { return name_; }
    void Name(const eTag& name);
    eBone* Parent() const { return parent_; }
    // The topmost ancestor; the bone itself for a root.
    eBone* Root();
    const eBone* Root() const;
    const eChilds& Childs() const { return childs_; }
    const eViews& Views() const { return views_; }
    eRGBAColor Color() const { return color_; }
    // A real change calls OnColor.
    void Color(eRGBAColor color);
    // The change counter of the world matrix: one more at every invalidation.
    uint16_t SyncFrame() const { return syncFrame_; }
    // The world matrix's stamp: one more at every invalidation and copy, of
    // 32 bits so that it does not come round between two looks of whoever
    // keeps it. Equal stamps of the same bone: the same world matrix.
    uint32_t WorldStamp() const { return worldStamp_; }
    uint16_t StateBits() const { return bits_; }
    eExternalParams& ExternalParams() { return externalParams_; }
    const eExternalParams& ExternalParams() const { return externalParams_; }

    // Shown and enabled: the views the bone carries are shown.
    bool Visible() const { return (bits_ & (eB_Visible | eB_Enabled)) == (eB_Visible | eB_Enabled); }
    // This bone only.
    void Visible(bool on) { Bit(eB_Visible, on); }
    // This bone and every bone below it.
    void FK_Visible(bool on);
    bool Enabled() const { return (bits_ & eB_Enabled) != 0; }
    // A change descends into the children; a child already in that state
    // ends the descent on its branch.
    void Enabled(bool on);
    bool IK_Terminator() const { return (bits_ & eB_IK_Terminator) != 0; }
    void IK_Terminator(bool on) { Bit(eB_IK_Terminator, on); }
    bool IK_Available() const { return (bits_ & eB_IK_Available) != 0; }
    bool IsSkeleton() const { return (bits_ & eB_Skeleton) != 0; }

    // The frame relative to the parent.
    const Matrix34& MatrixBase() const { return base_; }
    // Sets it and invalidates the bone's subtree. Inline: a matrix made
    // just before the call is stored straight into the bone, not written
    // to the stack a float at a time and read back in wider pieces.
    void MatrixBase(const Matrix34& base)
    {
        base_ = base;
        FK_Invalidate();
    }
    // The world matrix, brought up to date first.
    const Matrix34& MatrixWorld() const;
    const Vec3& Position() const { return MatrixWorld().Position(); }
    // Sets the base matrix so that the world matrix becomes world.
    void MatrixWorld(const Matrix34& world);
    // The parent's up-to-date world matrix; identity for a root.
    const Matrix34& MatrixParent() const;
    // Recomputes the world matrix when it is out of date.
    void UpdateMatrixWorld() const;
    // Brings this bone's world matrix up to date, and with all that of every
    // bone below it.
    void FK_Calc(bool all);
    // out = the base matrix with the bone's joint applied.
    void BuildJointMatrix(Matrix34& out) const;
    // Marks the world matrices of the subtree out of date, counts the sync
    // frame of each, and tells the root skeleton its view volume changed.
    void FK_Invalidate();

    // Appends the bone, which must be unlinked, to parent's children.
    void LinkTo(eBone* parent);
    // Takes the bone out of its parent's children; nothing for a root.
    void Unlink();
    // Unlinks and destroys every child.
    void KillChilds();

    // The bone of that name: this one, else depth-first below; null when none.
    // A large tree is indexed by name at its first long search, and the index
    // follows the tree's changes.
    eBone* Find(const eTag& name);
    // The parameter of that name, without regard to case; null when none.
    const eParameter* Param(const char* name) const;
    // The parameter list, made when missing (not shared with anyone).
    eParameters& Parameters();
    // Appends the view (null is ignored) and makes this bone its bone.
    void AddView(eView* view);
    // Takes the views that pick accepts out of the list, keeping the order
    // of the rest, and hands them to the caller, still on this bone.
    eViews TakeViews(bool (*pick)(const eView* view));
    // The link is told once, and let go, at the next change of the bone's
    // world stamp, of its tree's serial when the bone is a skeleton, or
    // when the bone goes.
    void Watch(xScene::eWakeLink& link) { watches_.Add(link); }
    // For this bone and every bone below it that has a name: takes the world
    // matrix of source's bone of that name; without one there, a bone that
    // other has is disabled.
    void Sync(eBone* source, const eBone* other);

    // Resource operations: the bone keys item by item, a new plain bone, an
    // instance copied from a prototype bone.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long flags) const override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    // One bone key; false when the item is no bone key.
    bool LoadLocal(xIo::xSdl::eReaderIterator& item);
    void MakeInstanceLocal(const eBone* prototype, unsigned long flags);

    // The colour changed. While the scene is ready: a tree that may have its
    // meshes grouped enters this bone's subtree again (group meshes removed,
    // then added with the new colour), then the bone's views hear of it.
    virtual void OnColor();
    // The parameter list changed: the views hear of it.
    void OnParametersChanged();
    // Paints the views of the tree; a disabled bone paints nothing below it.
    virtual void Render();
    // Applies the bone's joint to a local matrix; a plain bone has none.
    virtual void ApplyLocalMatrix(Matrix34& local) const {}
    // Drops the inverse-kinematics locks below the bone.
    virtual void FK_UnlockAll();
    // The reflected properties of the groups the bone exposes: "color" with
    // EP_COLOR; "visible", "enabled" (this bone only) and "position" with
    // EP_STATE. No change tags.
    virtual uint32_t RIX_Handle();
    // The tree under the bone was linked or unlinked; nothing here.
    virtual void OnTreeChanged() {}
    // The bone's name.
    virtual string GetDump() const;

    // The kind's registration: "bone".
    static const eIntrusiveRegInfo<eBone, const char*> ir_info;
    const eIntrusiveRegInfo<eBone, const char*>* IR_Info() const override;
    const char* IR_Id() const override;

    // The instancing flag that makes an instance without views.
    static constexpr unsigned long eI_NoViews = 2;

protected:
    // Sets or clears bits of the state word.
    void Bit(uint16_t bits, bool on) { bits_ = on ? uint16_t(bits_ | bits) : uint16_t(bits_ & ~bits); }
    // What the watches wait for changed (Watch).
    void Changed() { watches_.Wake(); }

private:
    friend class xInternal::eNameIndex;

    // Marks the subtree dirty and counts its sync frames; true when some
    // bone of it was not dirty yet.
    bool InvalidateBelow();
    // Tells root, when it is a skeleton, that its view volume changed.
    static void MarkChanged(eBone* root);
    void CopyOwn(const eBone& other);
    void DestroyViews();

    eExternalParams externalParams_;
    Matrix34 base_;
    mutable Matrix34 world_;
    eBone* parent_ = nullptr;
    // The bone's place among its parent's children.
    uint32_t slot_ = 0;
    std::shared_ptr<eParameters> parameters_;
    eChilds childs_;
    // The name index, on a root whose tree was searched.
    std::unique_ptr<xInternal::eNameIndex> index_;
    eViews views_;
    eTag name_;
    eRGBAColor color_;
    uint16_t syncFrame_ = 0;
    mutable uint16_t bits_ = eB_Visible | eB_Enabled;
    uint32_t worldStamp_ = 0;
    // Beside the stamp, which every change counts: an unwatched bone's
    // change reads nothing more.
    xScene::eWakeList watches_;
};

// The names every skeleton gives itself ("root") and that the features look
// bones up by ("basis").
SCENE_API extern const eTag root;
SCENE_API extern const eTag basis;

}  // namespace xBone

FLEXIBLE_FLAGS_DECLARE(SCENE_API, xBone::eBone::eExternalParams);
