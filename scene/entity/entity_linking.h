#pragma once
// Making links: the record that links an entity to a bone when it goes out
// of scope, and the trailer link between two entities' coupling bones.
//
//     {
//         xEntity::eLinking link(xEntity::UT_PLAIN, flag, pole->Skeleton()->Find(eTag("top")));
//         link.keepPosition = true;          // the optional fields, before the end
//     }                                      // linked: NC_Linked, NC_Downlink
//     if (!xEntity::LinkTrailer(cart, wagon, true)) ...   // too far apart
#include <cstdint>

#include "scene/entity/entity_linker.h"
#include "scene/scene_api.h"

namespace xBone {
class eBone;
}

namespace xEntity {

class eEntity;

// The most links from the top of a tree of links down to any entity in it.
// A change of visibility or inactivity and a deletion run down the tree one
// nested call per link, in the order the extenders hear of them, so a link
// that would make a deeper tree is refused with a warning.
constexpr int32_t LINK_DEPTH_MAX = 1000;

class SCENE_API eLinking {
public:
    // entity and bone must not be null.
    eLinking(eUplinkType type, eEntity* entity, xBone::eBone* bone) : entity(entity), bone(bone), type(type) {}
    eLinking(const eLinking&) = delete;
    eLinking& operator=(const eLinking&) = delete;
    // Makes the link: the entity is unlinked first; a bone that belongs to
    // no entity's skeleton, a loop of links or a tree deeper than
    // LINK_DEPTH_MAX (with a warning) leaves it unlinked.
    ~eLinking();

    eEntity* entity;
    // The uplink's bone the entity hangs on.
    xBone::eBone* bone;
    eUplinkType type;
    // The entity's own bone that is put onto the uplink bone; null: the
    // entity's frame itself.
    xBone::eBone* handleBone = nullptr;
    // Leave the entity where it stands; the linker will not move it.
    bool keepPosition = false;
    void* uplinkId = nullptr;
};

// Hangs the trailer behind the entity: the trailer's bone "link1" onto the
// entity's bone "link2", with type UT_TRAILER, where the trailer stands.
// False, touching neither, when a bone is missing or, with check, when the
// two bones are 12 units or more apart; false, with the trailer unlinked,
// when the link would close a loop or be too deep (eLinking).
SCENE_API bool LinkTrailer(eEntity* entity, eEntity* trailer, bool check);

}  // namespace xEntity
