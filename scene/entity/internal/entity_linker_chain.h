#pragma once
// What a linker knows of its tree of links until a link in it changes: where
// its entity stands on the chain of uplinks above (the topmost entity, how
// many links below it, what stands for it), and whether anything below it
// follows its bones. A long chain is then walked once, not once per question.
#include <cstdint>

#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
class eLinker;
}  // namespace xEntity

namespace xEntity::xInternal {

struct eChainPlace {
    eEntity* root;      // the topmost entity: the entity itself when it hangs on nothing
    eEntity* suitable;  // the first of the chain whose own link is UT_NONE or UT_SUITABLE
    int32_t depth;      // links up to the root
};

class SCENE_LOCAL eLinkChain {
public:
    // The entity's place; an entity without a linker stands alone.
    static eChainPlace Place(const eEntity* entity);
    // Whether above is on below's chain of uplinks, strictly above it.
    static bool Above(const eEntity* above, const eEntity* below);
    // The links from the entity down to the deepest entity below it; a
    // height above most is not walked to its end: the answer is most + 1.
    static int32_t Height(const eEntity* entity, int32_t most);
    // The first of the entity, its uplink, the uplink's uplink ... for which
    // test holds, else the topmost entity. Asked again in the same frame
    // (a number other than 0) with no link above the entity changed, it
    // answers what it found then, so that a long chain is walked once a
    // frame, not once per entity on it; frame 0 always walks. A linker keeps
    // one such answer: all callers ask with the same test.
    static eEntity* FirstUp(const eEntity* entity, bool (*test)(const eEntity*), uint32_t frame);
    // Whether some linker below this one (on its downlinks, theirs ...) is
    // placed from its uplink bone: otherwise an Update has nothing to do.
    static bool Reaches(const eLinker* linker);

    // The linker's own link changed, from or to uplink: the places of its
    // entity and of everything below it are found again when asked, and so
    // is what reaches down from uplink and the entities above it.
    static void Changed(const eLinker* linker, const eEntity* uplink);
    // Whether a linker hanging on uplink is placed from its bone changed:
    // what reaches down from uplink and the entities above it is found again
    // when asked.
    static void FollowChanged(const eEntity* uplink);

private:
    static eChainPlace Known(const eLinker* linker);
    static void Keep(const eLinker* linker, const eChainPlace& place);
};

}  // namespace xEntity::xInternal
