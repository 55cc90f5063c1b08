#pragma once
// The two halves of an animation: xBone::eAnimation, what a skeleton can
// play (registered by type name: "blend", "EANM", "uv"), and
// xBone::eAnimator, one animation playing on one skeleton now.
//
//     std::unique_ptr<xBone::eAnimation> a(xBone::eAnimation::IR_Create("blend"));
//     a->Load(reader);                                  // its item of the "animation" block
//     std::unique_ptr<xBone::eAnimator> player(a->CreateAnimator(skeleton));
//     player->Operation(xBone::ANM_START, 1.0f);
//     while (player->Quant() == xBone::eAnimator::eRunsOn) {}
//
// Animators belong to their skeleton's animation system, which quants them
// and tells the owner entity when one ends (bone_animation.h).
#include <cstdint>

#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "geometry/matrix34.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/scene_api.h"

class eSkeleton;

namespace xBone {

class eAnimation;
class eAnimator;
class eBone;

}  // namespace xBone

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xBone::eAnimation, const char*>, xBone::eAnimation);

namespace xBone {

class SCENE_API eAnimation : public eIR_Item<eAnimation, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eAnimation, const char*>;
    // Bits of Flags().
    enum : uint8_t {
        eResumable = 1,  // ANM_RESUME is accepted; a stopped animator is kept
        eAutostart = 2,  // started by GetInstance, never stored in a state
    };

    eAnimation() = default;
    eAnimation(const eAnimation&) = default;
    eAnimation& operator=(const eAnimation&) = delete;
    ~eAnimation() override;

    // A new animator playing this animation on the skeleton; the caller
    // owns it.
    virtual eAnimator* CreateAnimator(eSkeleton* skeleton) const = 0;
    virtual eAnimation* Clone() const = 0;
    // Reads the animation's item of the skeleton's "animation" block.
    virtual void Load(xIo::xSdl::eReader& reader) = 0;
    // Seconds at the speed; 0 in the base.
    virtual float Duration(float speed) const;
    // Seconds left from the position at the speed; 0 in the base.
    virtual float RemainingTime(float position, float speed) const;
    // Where the animation leaves its placement bone; false in the base.
    virtual bool EndPlacement(Matrix34& placement, eSkeleton* skeleton) const;
    virtual float LastFrame() const;
    virtual bool ChangesMeshes() const;

    const eTag& Tag() const { return tag_; }
    void Tag(const eTag& tag) { tag_ = tag; }
    uint8_t Flags() const { return flags_; }
    void Flags(uint8_t flags) { flags_ = flags; }
    bool Resumable() const { return (flags_ & eResumable) != 0; }
    bool Autostart() const { return (flags_ & eAutostart) != 0; }

private:
    eTag tag_;
    uint8_t flags_ = 0;
};

class SCENE_API eAnimator {
public:
    // What Quant tells.
    enum eStatus : int {
        eEnded = 0,    // the animation ended in this quant
        eRunsOn = 1,
        eLooped = 2,   // it reached its end and started again
        eIdle = 3,     // it was not running
    };

    explicit eAnimator(const eAnimation* animation) : animation(animation) {}
    eAnimator(const eAnimator&) = delete;
    eAnimator& operator=(const eAnimator&) = delete;
    virtual ~eAnimator();

    // "*" while running, else empty.
    virtual void Dump(string& text) const;
    // The skeleton's tree changed: animators find their bones again.
    virtual void OnSkeletonChanged() {}
    // Shows the animation's mesh changes on the bone's views at once.
    virtual void OnBoneViews(eBone* bone) {}
    // Carries out the request; false when it failed or left the animator
    // stopped. True in the base.
    virtual bool Operation(const eAnimationFlags& flags, float value);
    virtual eStatus Quant() = 0;
    // Becomes what the animation's CreateAnimator(skeleton) makes, keeping
    // its storage; false (the base) when it cannot, and it stays as it was.
    virtual bool Renew(eSkeleton* skeleton);
    virtual bool IsRunning() const { return true; }
    virtual void AltitudeCorrection(float correction) {}
    virtual float Speed() const { return 1.0f; }
    virtual bool IsLooped() const { return false; }
    // The place in the animation: a frame, or seconds.
    virtual float Position() const { return 0.0f; }

    const eTag& Tag() const;

    // Carried back to the owner with the end notification; -1 for none.
    eAnimationEventId event;
    const eAnimation* animation;
};

}  // namespace xBone
