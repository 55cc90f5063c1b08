#pragma once
// A skeleton's animation system: the tags of the animations it can play and
// the requests made of it. This system plays nothing yet; it keeps the
// animations added to it and records every start and stop request in order,
// so that callers and their tests can see what was asked.
//
//     xBone::eAnimationSystem& anims = *skeleton->Animations();
//     anims.Add(eTag("walk"));
//     anims.Start(eTag("walk"), xBone::ANM_START | xBone::ANM_LOOP, 1.0f);
//     anims.Requests().back().tag;       // "walk"
//
// Every skeleton points at the shared empty system (Dummy) until it gets a
// system of its own; the shared one has no animations and records nothing.
#include <vector>

#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/scene_api.h"

class eSkeleton;

namespace xBone {

class eAnimator;

class SCENE_API eAnimationSystem {
public:
    // One request, as made.
    struct eRequest {
        eTag tag;
        eAnimationFlags flags;
        float value = 0;
        eAnimationEventId event;
    };

    // No skeleton, no animations, nothing recorded.
    eAnimationSystem() = default;
    eAnimationSystem(const eAnimationSystem&) = default;
    eAnimationSystem& operator=(const eAnimationSystem&) = default;
    virtual ~eAnimationSystem();

    // The shared empty system every skeleton points at until it has one.
    static eAnimationSystem* Dummy();
    bool IsDummy() const { return this == Dummy(); }

    // Starts the animation of that tag; no animator runs in this system, so
    // the answer is null. The request is recorded.
    eAnimator* Start(const eTag& tag, const eAnimationFlags& flags, float speed,
                     const eAnimationEventId& event = eAnimationEventId());
    // Stops it: a request with ANM_STOP, recorded; null.
    eAnimator* Stop(const eTag& tag);
    // Adds the animation of that tag unless the system has it.
    void Add(const eTag& tag);
    // Takes over the animations of other that this system lacks.
    void Add(const eAnimationSystem& other);
    // A new system for the skeleton with this system's animations.
    eAnimationSystem* GetInstance(eSkeleton* skeleton) const;

    // Whether the system has an animation list (the shared one has none).
    bool HasAnimations() const { return hasList_; }
    const std::vector<eTag>& Animations() const { return animations_; }
    const std::vector<eRequest>& Requests() const { return requests_; }
    eSkeleton* Skeleton() const { return skeleton_; }

private:
    void Record(const eTag& tag, const eAnimationFlags& flags, float value, const eAnimationEventId& event);

    std::vector<eTag> animations_;
    std::vector<eRequest> requests_;
    eSkeleton* skeleton_ = nullptr;
    bool hasList_ = false;
};

}  // namespace xBone
