#pragma once
// The linker: the extender ("linker") that hangs one entity (the downlink)
// on a bone of another (the uplink) and keeps the pair consistent: the
// downlink follows the bone, takes over the uplink's visibility and
// inactivity, goes when the uplink goes, and asks the uplink for its
// velocity. Both sides of a link carry a linker; links are made with an
// eLinking record (entity/entity_linking.h).
//
//     {
//         xEntity::eLinking link(xEntity::UT_HELD, rider, horse->Skeleton()->Find(eTag("saddle")));
//         link.handleBone = rider->Skeleton()->Find(eTag("seat"));
//     }                                          // linked here
//     if (xEntity::Uplink(rider) == horse) ...
//     xEntity::Linker(rider)->Drop();            // unlinked, settled where it stands
//
// Every read works on any entity: one without a linker answers with a
// shared empty linker (unlinked, no downlinks).
#include <cstdint>
#include <vector>

#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene_api.h"

namespace xBone {
class eBone;
}

namespace xEntity {

class eEntity;
class eLinking;
namespace xInternal {
class eLinkChain;
}  // namespace xInternal

// The kind of a link, as its maker chose it; other values are kept and
// treated like UT_PLAIN.
enum eUplinkType : int32_t {
    UT_NONE = 0,     // not linked
    UT_HELD = 1,     // survives a deletion of the uplink that is not quiet
    UT_PLAIN = 2,
    UT_FIXED = 3,    // never moved, never takes visibility or inactivity over
    UT_SUITABLE = 5, // GetSuitableLinked stops here
    UT_TRAILER = 6,  // LinkTrailer's: keeps its own placement
};

class SCENE_API eLinker : public eExtender {
public:
    eLinker() = default;
    // Copies every field.
    eLinker(const eLinker&) = default;
    eLinker& operator=(const eLinker& other);
    // Unlinks nothing: NC_Destroy did.
    ~eLinker() override;

    static int FastId();
    static int FindId() { return FastId(); }
    int GetFastId() const override { return FindId(); }
    const char* Name() const override { return "linker"; }
    void OnNotify(eNotify& notify) override;
    eResource* NewObject(unsigned long flags) const override { return new eLinker; }

    // Without an owner: the shared empty linker.
    bool Dummy() const { return Owner() == nullptr; }
    bool Linked() const { return uplink_ != nullptr; }
    eEntity* Uplink() const { return uplink_; }
    xBone::eBone* UplinkBone() const { return uplinkBone_; }
    eUplinkType UplinkType() const { return uplinkType_; }
    void* UplinkId() const { return uplinkId_; }
    void UplinkId(void* id) { uplinkId_ = id; }
    bool UpdateEnabled() const { return updateEnabled_; }
    void UpdateEnabled(bool on);
    xBone::eBone* HandleBone() const { return handleBone_; }
    // In the order they were linked.
    const std::vector<eEntity*>& Downlinks() const { return downlinks_; }

    // Undoes the link (with an owner): the uplink forgets the entity,
    // NC_Linked and NC_Downlink tell of the old link. The uplink id goes.
    void Unlink();
    // Unlinks and, unless the scene is unloading, settles the entity where
    // it stands.
    void Drop();
    // Tells the uplink (NC_DownlinkDetach), then unlinks; only when linked.
    void Detach();

protected:
    // Tells the entity (NC_Linked), then the uplink (NC_Downlink) of the
    // link made or undone.
    void OnLinked(eEntity* uplink, eUplinkType type);
    void OnDownlinkIn(eEntity* downlink);
    // Removes the first occurrence.
    void OnDownlinkOut(eEntity* downlink);
    // Places the entity from the uplink bone and announces it.
    void UpdatePosition();
    // Every downlink whose bone moved is placed again, down the tree.
    void Update();
    // Finds the handle bone and the downlinks' bones again by name.
    void OnSkeletonChanged();
    // Unlinks every downlink (and settles it, unless the scene unloads).
    void DropDownlinks();

private:
    friend class eLinking;
    friend class xInternal::eLinkChain;

    // What the linker knows of its tree of links until a link in it changes
    // (entity/internal/entity_linker_chain.h). A copy knows nothing yet.
    struct eMemo {
        eMemo() = default;
        eMemo(const eMemo&) {}
        eMemo& operator=(const eMemo&)
        {
            placeKnown = reachKnown = false;
            return *this;
        }
        eEntity* root = nullptr;
        eEntity* suitable = nullptr;
        int32_t depth = 0;
        // The answer of eLinkChain::FirstUp in the frame numbered so; 0 for
        // none, and none while the place is not known.
        eEntity* firstUp = nullptr;
        uint32_t firstUpFrame = 0;
        bool placeKnown = false;
        bool reach = false;
        bool reachKnown = false;
    };

    // The downlinks (but the fixed ones) take the entity's inactive or
    // visible bit, through their setter.
    void PassDown(bool (eEntity::*get)() const, void (eEntity::*set)(bool));
    void OnSimulation();
    void OnDelete();

    eEntity* uplink_ = nullptr;
    xBone::eBone* uplinkBone_ = nullptr;
    eTag uplinkBoneName_;
    uint16_t uplinkBoneFrame_ = 0;
    eUplinkType uplinkType_ = UT_NONE;
    void* uplinkId_ = nullptr;
    bool updateEnabled_ = true;
    xBone::eBone* handleBone_ = nullptr;
    eTag handleBoneName_;
    std::vector<eEntity*> downlinks_;
    mutable eMemo memo_;
};

// The entity's linker; the shared empty one for null or an entity without
// one. Never null.
SCENE_API eLinker* Linker(const eEntity* entity);
SCENE_API bool Linked(const eEntity* entity);
SCENE_API eEntity* Uplink(const eEntity* entity);
SCENE_API eUplinkType UplinkType(const eEntity* entity);
// The first of the entity, its uplink, the uplink's uplink ... whose own
// link is of type UT_NONE or UT_SUITABLE: what stands for a linked entity.
SCENE_API eEntity* GetSuitableLinked(const eEntity* entity);
// Whether either entity is on the other's chain of uplinks; false for null.
SCENE_API bool LinkedTogether(const eEntity* a, const eEntity* b);

}  // namespace xEntity
