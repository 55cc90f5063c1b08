#pragma once
// Shared render instances: units of one kind that play one animation at
// about the same time render one skeleton of their kind playing it, at each
// unit's place, instead of posing their own bones. The pools live in the
// scene extender "skeleton_render_instances", one vector of pools per unit
// kind (the raw id the skeleton came from), one pool per (animation, flags
// word, speed).
//
//     uint32_t expiry = 0;
//     if (eSkeleton* shown = xBone::eInstances::Find(skeleton, eTag("walk"), 1.0f, ANM_START, &expiry))
//         ...   // the unit's own animator only keeps time now
//     xBone::eInstances::Find(skeleton, eTag(), 0, eAnimationFlags(), nullptr);   // the kind's still instance
//
// A request joins an instance whose animation is younger than
// "g_animationInstanceThreshold" frames, else restarts an idle one, else
// makes one while the pool holds fewer than "g_maxAnimationInstancesMax";
// otherwise the unit gets none and renders itself. Outside a scene, for a
// skeleton without a kind and for a movement animation (the owner must move
// by its own frames) there is none. Instances live until the scene goes.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "io/name.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

class eSkeleton;

namespace xBone {

class eAnimationSystem;

// The instances of one kind playing one animation with one flags word at
// one speed.
struct SCENE_API eAnimationPool {
    eAnimationPool(const eTag& tag, const eAnimationFlags& flags, float speed);
    eAnimationPool(eAnimationPool&&) noexcept;
    eAnimationPool& operator=(eAnimationPool&&) noexcept;
    ~eAnimationPool();

    eTag tag;
    eAnimationFlags flags;
    float speed;
    std::vector<std::unique_ptr<eSkeleton>> instances;
};

class SCENE_API eInstances : public xScene::eExtender {
public:
    using ePools = std::vector<eAnimationPool>;

    eInstances();
    // Deletes every instance of every pool.
    ~eInstances() override;

    // The instance for the skeleton playing the tag's animation with the
    // flags at the speed, or null; the empty tag asks for the kind's still
    // instance. With expiry, a playing instance writes when its animation
    // ends (0: never). See the .cpp for the steps.
    eSkeleton* Get(eSkeleton* skeleton, const eTag& tag, float speed, const eAnimationFlags& flags,
                   uint32_t* expiry);
    // Get on the scene's extender; null outside a scene.
    static eSkeleton* Find(eSkeleton* skeleton, const eTag& tag, float speed, const eAnimationFlags& flags,
                           uint32_t* expiry);
    // The pools of a kind, null when it has none yet.
    const ePools* Pools(const xIo::eResourceName& kind) const;

    // Whether the system is an instance's: it only shows, so it takes no
    // part in the checksum of the "animations" distributor.
    bool Shows(const eAnimationSystem* system) const { return shown_.count(system) != 0; }

    // "g_useStillInstance": an expired instance gives way to the still one.
    static bool UseStillInstance();

    SCENE_EXTENDER_KIND(eInstances);

private:
    // The first pool of the kind with the tag, flags word and speed, made
    // when missing.
    eAnimationPool& Pool(const eSkeleton& skeleton, const eTag& tag, const eAnimationFlags& flags, float speed);
    // A new instance of the kind's prototype skeleton appended to the pool;
    // null when the kind has no prototype with a skeleton.
    eSkeleton* Make(eAnimationPool& pool, const eSkeleton& skeleton);

    std::map<xIo::eResourceName, ePools, std::less<>> kinds_;
    std::unordered_set<const eAnimationSystem*> shown_;
};

}  // namespace xBone
