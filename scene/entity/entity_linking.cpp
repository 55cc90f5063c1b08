// Making a link at the end of the record's scope, and the trailer link.
#include "scene/entity/entity_linking.h"

#include "base/debug.h"
#include "base/format.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/internal/entity_linker_chain.h"
#include "scene/entity/internal/entity_linker_state.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kTooDeep{"entity_linking", __LINE__};

// Whether hanging entity on uplink would close a loop of links.
bool ClosesLoop(const eEntity* entity, const eEntity* uplink)
{
    return entity == uplink || xInternal::eLinkChain::Above(entity, uplink);
}

// Whether hanging entity, with what hangs on it, on uplink would make a tree
// of links deeper than LINK_DEPTH_MAX.
bool TooDeep(const eEntity* entity, const eEntity* uplink)
{
    // The links the entity's own tree may still have below it.
    const int32_t room = LINK_DEPTH_MAX - (xInternal::eLinkChain::Place(uplink).depth + 1);
    return room < 0 || xInternal::eLinkChain::Height(entity, room) > room;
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
    if (TooDeep(entity, uplink)) {
        xDebug::Warning(0, kTooDeep,
                        format("Link of %1% to %2% refused: links deeper than %3%") % Dump(entity) % Dump(uplink) %
                            LINK_DEPTH_MAX);
        return;
    }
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
    {
        eLinking link(UT_TRAILER, trailer, coupling);
        link.handleBone = hitch;
        link.keepPosition = true;
    }
    // A loop or a tree too deep is refused.
    return Uplink(trailer) == entity;
}

}  // namespace xEntity
