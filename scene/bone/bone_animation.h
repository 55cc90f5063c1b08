#pragma once
// A skeleton's animation system: the animations the skeleton can play, each
// named by a tag, and the animators playing them now. Every request goes
// through Operation(tag, flags, value, event); Start, Wind, Stop and
// SetSpeed are its short forms. While one of its animators runs the system
// is a client of the scene extender "animations" and is quanted once per
// scene quant; when none runs it leaves, so idle skeletons cost nothing.
// An animation started with an event id that ends (or loops) sends the owner
// entity NS_AnimationEnd with the tag and the event.
//
//     xBone::eAnimationSystem& anims = *skeleton->Animations();
//     anims.Start(eTag("attack"), xBone::ANM_START, 1.0f, xBone::eAnimationEventId("hit"));
//     anims.Animator(eTag("attack"));       // running, until its end is sent
//     anims.Stop(eTag("attack"));
//
// Every skeleton points at the shared empty system (Dummy) until it gets one
// of its own. Systems made from one prototype share its animation list.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/bone/bone_animator.h"
#include "scene/scene/scene_quant_distributor.h"
#include "scene/scene_api.h"

class eSkeleton;

namespace xBone {

class eAnimationSystems;
class eBone;

// A running animation as a saved game keeps it, 16 bytes packed.
struct eAnimatorState {
    float time = 0;  // the animator's Position()
    float speed = 1;
    bool loop = false;
    eAnimationEventId event;
};

// The animations of a system, shared by every system made from one
// prototype; freed with its animations when the last one lets go.
class SCENE_API eAnimations {
public:
    eAnimations() = default;
    eAnimations(const eAnimations&) = delete;
    eAnimations& operator=(const eAnimations&) = delete;

    void Capture() { ++references_; }
    // One holder less; deleted at the last.
    void Release();

    std::vector<std::unique_ptr<eAnimation>> items;

private:
    ~eAnimations();
    int32_t references_ = 1;
};

class SCENE_API eAnimationSystem : public xScene::eQuantDistributor::eClient {
public:
    using eAnimators = std::vector<std::unique_ptr<eAnimator>>;

    // No skeleton, no animations, not quanted.
    eAnimationSystem();
    eAnimationSystem(const eAnimationSystem&) = delete;
    eAnimationSystem& operator=(const eAnimationSystem&) = delete;
    // Leaves the distributor, deletes the animators, lets go of the list.
    ~eAnimationSystem() override;

    // The shared empty system every skeleton points at until it has one.
    static eAnimationSystem* Dummy();
    bool IsDummy() const { return this == Dummy(); }
    // Deletes the system; while the systems are being quanted (a handler of
    // an end notification replaced a skeleton), once the quant is over.
    static void Discard(eAnimationSystem* system);

    // The request of the flags on the animation of the tag: see the .cpp.
    // The animator, or null when there is none.
    eAnimator* Operation(const eTag& tag, const eAnimationFlags& flags, float value, const eAnimationEventId& event);
    eAnimator* Start(const eTag& tag, const eAnimationFlags& flags, float speed,
                     const eAnimationEventId& event = eAnimationEventId())
    {
        return Operation(tag, flags, speed, event);
    }
    // To the beginning (ANM_BEGIN) or the end at once.
    eAnimator* Wind(const eTag& tag, const eAnimationFlags& flags);
    eAnimator* Stop(const eTag& tag);
    eAnimator* SetSpeed(const eTag& tag, float speed);

    // The first animator of the tag, or null.
    eAnimator* Animator(const eTag& tag) const;
    const eAnimators& Animators() const { return animators_; }
    // The first animation of the tag, or null.
    eAnimation* Animation(const eTag& tag) const;
    // The list; null until the first animation is added.
    const eAnimations* Animations() const { return animations_; }
    bool HasAnimations() const { return animations_ != nullptr; }
    eSkeleton* Skeleton() const { return skeleton_; }

    // The block of a skeleton's "animation" key: "smooth", "binary" and
    // items keyed by type name.
    void Load(xIo::xSdl::eReader& reader);
    // Appends an animation of the registered type, read by its own Load; an
    // unknown type is the error "%1%: Unknown animation type".
    void Load(xIo::xSdl::eReader& reader, const char* type);
    // The state animation of the binary file named by the tag, unless an
    // animation has the tag.
    void Add(const eTag& tag);
    // A copy of every animation of other whose tag this system lacks.
    void Add(const eAnimationSystem& other);
    // A new system for the skeleton sharing this one's list; its autostart
    // animations are started looping.
    eAnimationSystem* GetInstance(eSkeleton* skeleton) const;
    // The skeleton's tree changed: every animator finds its bones again.
    void OnSkeletonChanged();

    // The shared render instance standing for the skeleton, null when its
    // time is over.
    eBone* Instance();
    void Instance(eBone* bone, uint32_t expiry);

    // "quantable" while a client, then each animator's Dump.
    void GetDump(strings& lines) const;
    // The running animations of a skeleton that shows its state, each an
    // eAnimatorState named by its tag (autostart ones are left out); a load
    // of such an item starts the animation there again.
    void RIX_Handle();

    static void Delete(eAnimator*& animator);
    // Sends the owner entity the end of the tag's animation, unless the
    // event is none or the skeleton has no owner.
    void NotifyEnd(const eTag& tag, const eAnimationEventId& event);
    void NotifyEnd(const eAnimator& animator) { NotifyEnd(animator.Tag(), animator.event); }

    // The scene's "animations" while a client of it, else the current one.
    xScene::eQuantDistributor* Distributor() const override;
    // Quants the animators; see the .cpp.
    void Quant() override;

private:
    friend class eAnimationSystems;

    // Joins the distributor when some animator runs, leaves it when none
    // does; outside a scene the system is never a client.
    void UpdateQuantUsage(bool running);
    bool AnyRunning() const;
    // Operation's steps and Quant's, run while the system is marked busy.
    eAnimator* Request(const eTag& tag, const eAnimationFlags& flags, float value, const eAnimationEventId& event);
    void Advance();
    // A system discarded while busy goes now that it is not.
    void Leaving();
    // The "binary" item: the type is the file's first four bytes.
    void LoadBinary(xIo::xSdl::eReader& reader, const string& name);
    // A load of a stored item: the item's key is the tag.
    void LoadState();
    void Append(std::unique_ptr<eAnimation> animation);
    // A spare animator of the animation made as new, else a new one.
    eAnimator* Make(const eAnimation& animation);

    eAnimators animators_;
    eAnimations* animations_ = nullptr;
    eSkeleton* skeleton_ = nullptr;
    eBone* instance_ = nullptr;
    uint32_t expiry_ = 0;
    // The distributor the system joined, while a client.
    eAnimationSystems* joined_ = nullptr;
    // The place in the distributor's members, while a client.
    size_t member_ = 0;
    // Stopped animators kept to play their animation again (Renew): a unit
    // that stops and walks on makes no new one.
    eAnimators spare_;
    // Nested calls that may reach an end handler; a discarded system is
    // deleted once none runs and the systems' quant is over.
    int busy_ = 0;
    bool discarded_ = false;
};

// The "smooth" that a new state animation takes: the "animation" block's
// while it is read, else 0.
SCENE_API extern float defaultSmoothing;

// Removes every client from the scene's "animations".
SCENE_API void AnimationsClear();
// Quants the scene's "animations" once, at once.
SCENE_API void AnimationsCheckup();

}  // namespace xBone
