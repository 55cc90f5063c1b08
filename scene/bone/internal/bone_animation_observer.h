#pragma once
// The test seam of animation systems: an observer that hears every request
// a system is asked (Operation and its short forms) before it is carried
// out, so that tests of callers can see what they asked whatever the
// skeleton can play.
//
//     struct eLog : xBone::xInternal::eRequestObserver { ... };
//     eLog log;                                       // installed while it lives
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/scene_api.h"

namespace xBone {
class eAnimationSystem;
}

namespace xBone::xInternal {

class SCENE_API eRequestObserver {
public:
    // Installs itself; one observer at a time.
    eRequestObserver();
    virtual ~eRequestObserver();
    eRequestObserver(const eRequestObserver&) = delete;
    eRequestObserver& operator=(const eRequestObserver&) = delete;

    virtual void OnRequest(const eAnimationSystem& system, const eTag& tag, const eAnimationFlags& flags, float value,
                           const eAnimationEventId& event) = 0;

    // The observer installed, or null.
    static eRequestObserver* current;
};

}  // namespace xBone::xInternal
