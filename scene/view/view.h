#pragma once
// Views: what gives a bone of an entity's skeleton its looks (a mesh, a
// sprite, a decal, a light). Every view class registers under a name and is
// made by that name when a skeleton description names it; a view is a
// shared resource that every entity instance copies or shares, attached to
// one bone and painted by it with the bone's world matrix.
//
//     eView* view = eView::IR_Create("sprite");   // null for an unknown name
//     view->Flag(eView::F_VISIBLE, false);        // the bone skips it now
//     view->Animation(5);                         // start (and restart) it
#include <cstdint>

#include "base/extensible_enum.h"
#include "base/flexible_flags.h"
#include "base/intrusive_registrator.h"
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "loombase/resource.h"
#include "loombase/tag.h"
#include "render/context/operation_id.h"
#include "scene/scene_api.h"

class eView;
class eSyncer;

namespace xBone {
class eBone;
}
namespace xRender::xMaterial {
class eMaterial;
}
namespace xGeometry {
class eBoundingObject;
}
namespace xView {
class ePolygonsInRange;
}

// The two flag families of a view: its state and option flags, and the
// parameters it shows to reflection.
using eViewFlags = xFlexibleFlags::eFlexibleFlags<eView, xFlexibleFlags::eSolidStorage<uint32_t, int>>;
struct eViewExternalParamsTag;
using eViewExternalParams =
    xFlexibleFlags::eFlexibleFlags<eViewExternalParamsTag, xFlexibleFlags::eSolidStorage<uint32_t, int>>;
using eViewRegInfo = eIntrusiveRegInfo<eView, const char*>;

FLEXIBLE_FLAGS_DECLARE(SCENE_API, eViewFlags);
FLEXIBLE_FLAGS_DECLARE(SCENE_API, eViewExternalParams);
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eViewRegInfo, eView);
EXTENSIBLE_ENUM_DECLARE(SCENE_API, eView, 0);

class SCENE_API eView : public eResourceShared, public eIR_Item<eView, const char*> {
public:
    using eFlagId = eViewFlags::eId;
    using eExternalParamsTag = eViewExternalParamsTag;

    // What GetBoundingBox gave.
    enum eBoundType : int {
        BT_NONE = 0,   // no box
        BT_LOCAL = 1,  // a box in the bone's space
        BT_WORLD = 2,  // a box in world space
    };

    // The view flags every view knows (registered in the library's order).
    static const eFlagId F_VISIBLE, F_DEAD, F_ANIMATING, F_ACTIVE, F_VALID, F_DECAL_TARGET, F_DECAL_TARGET_DYNAMIC,
        F_SHADOW_CASTER, F_SHADOW_RECEIVER;
    // The external parameters.
    static const eFlagId EP_SHADOW_CASTER, EP_SHADOW_RECEIVER, EP_STATE;
    // The change of the shadow-casting switch, in the skeleton's mask: the
    // views' change tag, the one after the render library's.
    static const uint32_t SHADOW_CHANGE;
    // The base has no type of its own.
    static constexpr int static_type = -1;

    // A visible view with the empty name and no layer or bone.
    eView();
    // Copies every field, the bone included; the name's count follows.
    eView(const eView&) = default;
    eView& operator=(const eView&) = default;
    ~eView() override;

    // Resource operations: one item of a view block, the copy of a template
    // into an instance, and the instance for a key (bit 0: a private copy).
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    eView* GetInstance(unsigned long key) const { return static_cast<eView*>(GetInstance_(key)); }

    // Registry: the class's record and name ("view" for the base, which is
    // no registered class).
    const eViewRegInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "view"; }

    // The bone changed; calls OnBoneParametersChanged.
    virtual void OnBone();
    // The class's type id; -1 in the base.
    virtual int Type() const { return static_type; }
    virtual int Subtype() const { return -1; }
    // Writes nothing.
    virtual void Sync(eSyncer& syncer) {}
    // Detaches the view from its bone, then lets go of one reference (the
    // view may be deleted).
    virtual void OnDestroy();
    virtual void OnInit(xBone::eBone* skeleton) {}
    virtual void Preload() {}
    // Bit 1 sets "animating", then bit 2 clears it; bit 4 (restart) is the
    // classes' business.
    virtual void Animation(int bits);
    virtual void OnBoneParametersChanged() {}
    virtual void OnColor() {}
    // The instance key a bone asks its template for.
    virtual unsigned long GetCopyFlags() const { return 1; }
    virtual void DeviceResetBefore() {}
    virtual void DeviceResetAfter() {}
    // The view's box for the bone's world matrix; the base has none.
    virtual int GetBoundingBox(xGeometry::eBox3& box, const Matrix34& world) const { return BT_NONE; }
    // Appends the view's geometry that lies in the bound, for decals cast
    // onto it; nothing in the base.
    virtual void PolygonsInRange(const xGeometry::eBoundingObject* bound, xView::ePolygonsInRange& ranges,
                                 const Matrix34& world)
    {
    }
    // The view's reflected switches: inside "shadow", "caster" and
    // "receiver" while their external parameters are set; "animating" with
    // the external parameter "state" (setting it true restarts the
    // animation, false changes nothing). The change mask for the skeleton:
    // SHADOW_CHANGE when "shadow_caster" changed here, else 0.
    virtual uint32_t RIX_Handle();
    virtual int MaterialCount() const { return 0; }
    virtual xRender::xMaterial::eMaterial* Material(int index) const { return nullptr; }
    virtual void MaterialChanged() {}
    // Draws the view with the bone's world matrix; nothing in the base.
    virtual void Paint(const Matrix34& world) {}

    // Paints the view when it is "visible". Painting happens between
    // quants: nothing under it may draw from the synced generator.
    void Render(const Matrix34& world);

    const eTag& Name() const { return name_; }
    void Name(const eTag& name) { name_ = name; }
    const xRender::eLayerId& Layer() const { return layer_; }
    void Layer(const xRender::eLayerId& layer) { layer_ = layer; }
    xBone::eBone* Bone() const { return bone_; }
    // A different bone is stored and announced with OnBone.
    void Bone(xBone::eBone* bone);

    bool Flag(eFlagId id) const { return flags_.Flag(id); }
    void Flag(eFlagId id, bool value) { flags_.Flag(id, value); }
    const eViewFlags& Flags() const { return flags_; }
    bool Active() const { return Flag(F_ACTIVE); }
    bool Valid() const { return Flag(F_VALID); }
    bool Animating() const { return Flag(F_ANIMATING); }
    void Validate() { Flag(F_VALID, true); }
    // Clears "valid" and marks the view volume of the skeleton at the root
    // of the view's bone changed (its hook runs when the mark was clear).
    void Invalidate();
    bool ExternalParam(eFlagId id) const { return externalParams_.Flag(id); }
    void ExternalParam(eFlagId id, bool value) { externalParams_.Flag(id, value); }
    eViewExternalParams& ExternalParams() { return externalParams_; }

    static eView* Cast(eView* view) { return view; }

protected:
    // The base's item of a view block: its own string value or "name" (the
    // name), "layer" (a layer by its name), "external_params" (a block of names and booleans) and any view
    // flag's name followed by a boolean. Other keys are left to the caller.
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    // Copies the flags, the layer, the name and the external parameters of
    // the template; the bone stays.
    void MakeInstanceLocal(const eView* source, unsigned long key);

private:
    eViewExternalParams externalParams_;
    eTag name_;
    xRender::eLayerId layer_;
    xBone::eBone* bone_ = nullptr;
    eViewFlags flags_;
};
