// The linker's side of a link's life: undoing it, the downlink list, the
// skeleton change, and the notifications that end or pass a link on.
#include "scene/entity/entity_linker.h"

#include <memory>

#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/internal/entity_linker_chain.h"
#include "scene/entity/internal/entity_linker_state.h"
#include "scene/scene/scene_state.h"

namespace xEntity {
namespace {

// Keeps both sides of a link consistent while it is undone, its skeleton changes or one of its
// entities goes. OnNotify routes the entity's notifications to the methods here; those that end a
// link meet in Unlink, which takes the entity off the uplink's list, clears its own fields and
// then announces the old link. Links are raw pointers held on both sides, so the two must change
// together. Loops that may unlink or delete downlinks run over a copy of the list.
bool Unloading() { return xScene::state.Stage() == xScene::SS_UNLOADING; }

xBone::eBone* BoneOf(const eEntity* entity, const eTag& name)
{
    eSkeleton* skeleton = entity->Skeleton();
    return skeleton ? skeleton->Find(name) : nullptr;
}

}  // namespace

eLinker::~eLinker() = default;

eLinker& eLinker::operator=(const eLinker& other)
{
    if (this == &other)
        return *this;
    // What hangs below and what this hangs on knew the old link.
    xInternal::eLinkChain::Changed(this, uplink_);
    eExtender::operator=(other);
    uplink_ = other.uplink_;
    uplinkBone_ = other.uplinkBone_;
    uplinkBoneName_ = other.uplinkBoneName_;
    uplinkBoneFrame_ = other.uplinkBoneFrame_;
    uplinkType_ = other.uplinkType_;
    uplinkId_ = other.uplinkId_;
    updateEnabled_ = other.updateEnabled_;
    handleBone_ = other.handleBone_;
    handleBoneName_ = other.handleBoneName_;
    downlinks_ = other.downlinks_;
    // Despite its look this copies nothing: the memo's assignment only clears its two known flags,
    // so answers remembered for the old link are not used for the new one.
    memo_ = other.memo_;
    return *this;
}

void eLinker::UpdateEnabled(bool on)
{
    if (on == updateEnabled_)
        return;
    updateEnabled_ = on;
    xInternal::eLinkChain::FollowChanged(uplink_);
}

int eLinker::FastId()
{
    static const int id = NextFastId();
    return id;
}

// The link is passed in because on undoing, the linker's own fields are already cleared when the
// two notifications go out.
void eLinker::OnLinked(eEntity* uplink, eUplinkType type)
{
    NC_Linked().Send(Owner());
    NC_Downlink(Owner(), type).Send(uplink);
}

void eLinker::Unlink()
{
    if (!Owner())
        return;
    // Cleared before the link test, so an id goes even from an entity that is not linked.
    uplinkId_ = nullptr;
    if (!uplink_)
        return;
    // Saved because the fields are reset below, while the chain and the notifications still need
    // the old uplink and type.
    eEntity* const old = uplink_;
    const eUplinkType oldType = uplinkType_;
    Linker(old)->OnDownlinkOut(Owner());
    uplink_ = nullptr;
    uplinkBone_ = nullptr;
    uplinkBoneName_ = eTag();
    uplinkType_ = UT_NONE;
    handleBone_ = nullptr;
    handleBoneName_ = eTag();
    xInternal::eLinkChain::Changed(this, old);
    OnLinked(old, oldType);
}

void eLinker::Drop()
{
    if (!Owner())
        return;
    Unlink();
    if (!Unloading())
        Owner()->SetPlacement(nullptr, nullptr);
}

void eLinker::Detach()
{
    if (!Owner() || !uplink_)
        return;
    // Sent while the link still stands, so the uplink can still read its bone and type. Unlink
    // tests uplink_ again, so a receiver that already undid the link does no harm.
    NC_DownlinkDetach(Owner()).Send(uplink_);
    Unlink();
}

void eLinker::OnDownlinkIn(eEntity* downlink)
{
    // The shared empty linker has no owner and must stay without downlinks, since it answers for
    // all entities that lack a linker.
    if (Owner())
        downlinks_.push_back(downlink);
}

void eLinker::OnDownlinkOut(eEntity* downlink)
{
    if (!Owner())
        return;
    for (auto it = downlinks_.begin(); it != downlinks_.end(); ++it)
        if (*it == downlink) {
            downlinks_.erase(it);
            return;
        }
}

void eLinker::OnSkeletonChanged()
{
    // The name is kept even when the bone is not found, so a later skeleton that has it binds the
    // handle again.
    if (!handleBoneName_.empty())
        handleBone_ = BoneOf(Owner(), handleBoneName_);
    const std::vector<eEntity*> downlinks = downlinks_;
    for (eEntity* downlink : downlinks) {
        eLinker* linker = Linker(downlink);
        xBone::eBone* bone = BoneOf(Owner(), linker->uplinkBoneName_);
        if (bone) {
            // The change count belongs to the old bone: the downlink takes
            // its place on the new one at once.
            linker->uplinkBone_ = bone;
            if (linker->updateEnabled_)
                linker->UpdatePosition();
            continue;
        }
        // Unlinked before the fall, so that this linker no longer answers an NC_Falldown for the
        // downlink.
        if (linker->Owner() && linker->uplink_) {
            NC_DownlinkDetach(downlink).Send(linker->uplink_);
            linker->Unlink();
        }
        Falldown(downlink);
    }
}

void eLinker::DropDownlinks()
{
    const std::vector<eEntity*> downlinks = downlinks_;
    for (eEntity* downlink : downlinks) {
        eLinker* linker = Linker(downlink);
        if (!linker->Owner() || !linker->uplink_)
            continue;
        // A link that carries an id is its maker's to resolve, but it must
        // not outlive the uplink: it is undone without settling the entity.
        const bool settle = !linker->uplinkId_;
        // The id had to be read above, because Unlink clears it.
        linker->Unlink();
        if (settle && !Unloading())
            downlink->SetPlacement(nullptr, nullptr);
    }
}

void eLinker::OnDelete()
{
    // The entity leaves its own uplink first; only then are its downlinks dealt with.
    Detach();
    const bool quiet = Owner()->Flag(xFlags::deleting_quite);
    const std::vector<eEntity*> downlinks = downlinks_;
    for (eEntity* downlink : downlinks)
        if (quiet || xEntity::UplinkType(downlink) != UT_HELD)
            Delete(downlink, DM_QUIET);
}

void eLinker::OnSimulation()
{
    if (!xPhysics::Simulating(Owner()))
        return;
    const std::vector<eEntity*> downlinks = downlinks_;
    // Active downlinks are only told of the simulation, with the owner as effector; their links
    // stay. What is undone is the entity's own link to its uplink, which would otherwise go on
    // placing it.
    for (eEntity* downlink : downlinks) {
        if (downlink->Inactive())
            continue;
        NS_Custom notify("linker_simulation", downlink);
        notify.SetMember(std::make_unique<NSV_effector>(Owner()));
        notify.Send();
    }
    Detach();
}

void eLinker::PassDown(bool (eEntity::*get)() const, void (eEntity::*set)(bool))
{
    const bool value = (Owner()->*get)();
    // Goes by index and reads the size afresh on each turn, so a setter that changes the list
    // leaves no dangling iterator.
    for (size_t i = 0; i < downlinks_.size(); ++i) {
        eEntity* downlink = downlinks_[i];
        if (xEntity::UplinkType(downlink) != UT_FIXED)
            (downlink->*set)(value);
    }
}

void eLinker::OnNotify(eNotify& notify)
{
    if (NotifyFirst<NC_Placement>())
        Update();
    else if (Notify<NC_Quant>(eNF_Passive))
        Update();
    else if (Notify<NC_Skeleton>())
        OnSkeletonChanged();
    else if (Notify<NC_Visible>())
        PassDown(&eEntity::Visible, &eEntity::Visible);
    else if (NotifyFirst<NC_Inactive>())
        PassDown(&eEntity::Inactive, &eEntity::Inactive);
    else if (Notify<NC_Simulation>())
        OnSimulation();
    else if (NotifyFirst<NC_Destroy>()) {
        // The destructor undoes no links, so both directions are cut here, before other entities
        // could be left pointing at this one.
        Unlink();
        DropDownlinks();
    } else if (NotifyFirst<NC_Delete>())
        OnDelete();
    else if (NotifyFirst<NC_GetVelocity>()) {
        // The same notification object is sent on, so what the uplink writes into it reaches the
        // asker. A linked uplink's linker passes it further up in turn.
        if (uplink_)
            static_cast<NC_GetVelocity&>(notify).Send(uplink_);
    } else if (Notify<NC_Falldown>()) {
        if (uplink_)
            notify.Answer();
    }
}

}  // namespace xEntity
