// Making a link at the end of the record's scope, and the trailer link.
#include "scene/entity/entity_linking.h"

#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/internal/entity_linker_chain.h"
#include "scene/entity/internal/entity_linker_state.h"

namespace xEntity {
namespace {

// Whether hanging entity on uplink would close a loop of links.
bool ClosesLoop(const eEntity* entity, const eEntity* uplink)
{
    return entity == uplink || xInternal::eLinkChain::Above(entity, uplink);
}

xBone::eBone* BoneOf(const eEntity* entity, const char* name)
{
    eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    return skeleton ? skeleton->Find(eTag(name)) : nullptr;
}

}  // namespace

eLinking::~eLinking()
{
    eLinker* linker = xInternal::LinkerMade(entity);
    if (!linker)
        return;
    linker->Unlink();
    eEntity* uplink = xBone::Owner(bone);
    // An entity never hangs on itself or on what hangs on it: the updates
    // would chase each other around the loop.
    if (!uplink || ClosesLoop(entity, uplink))
        return;
    eLinker* carrier = xInternal::LinkerMade(uplink);
    if (!carrier)
        return;
    linker->uplink_ = uplink;
    linker->handleBone_ = handleBone;
    if (handleBone && handleBone->Name() != linker->handleBoneName_)
        linker->handleBoneName_ = handleBone->Name();
    linker->uplinkBone_ = bone;
    if (bone->Name() != linker->uplinkBoneName_)
        linker->uplinkBoneName_ = bone->Name();
    carrier->OnDownlinkIn(entity);
    linker->uplinkType_ = type;
    linker->updateEnabled_ = !keepPosition && type != UT_FIXED;
    // Known before anyone hears of the new link.
    xInternal::eLinkChain::Changed(linker, uplink);
    if (linker->updateEnabled_)
        linker->UpdatePosition();
    linker->uplinkId_ = uplinkId;
    linker->OnLinked(uplink, type);
    if (uplink->Inactive() && !entity->Inactive())
        entity->Inactive(true);
}

bool LinkTrailer(eEntity* entity, eEntity* trailer, bool check)
{
    xBone::eBone* coupling = BoneOf(entity, "link2");
    xBone::eBone* hitch = BoneOf(trailer, "link1");
    if (!coupling || !hitch)
        return false;
    if (check) {
        const Vec3 gap = coupling->Position() - hitch->Position();
        if (!(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 144))
            return false;
    }
    eLinking link(UT_TRAILER, trailer, coupling);
    link.handleBone = hitch;
    link.keepPosition = true;
    return true;
}

}  // namespace xEntity
