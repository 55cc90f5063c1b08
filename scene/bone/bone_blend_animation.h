#pragma once
// Blend animations ("blend"): a skeleton moves from whatever pose it has
// into the first or last frame of a binary state animation over a time, each
// bone's rotation by slerp and its position by a straight line.
//
//     {blend "rest" {pose "/units/knight/idle" begin}}   // an item of "animation"
//     anims.Start(eTag("rest"), xBone::ANM_START | xBone::ANM_TIME, 0.5f);   // half a second
//
// A start without ANM_TIME, or from a pose already within 0.5 units and 0.1
// radian of the target everywhere, takes the target at once.
#include <cstdint>
#include <vector>

#include "scene/bone/bone_animator.h"
#include "scene/bone/bone_binary_animation.h"
#include "scene/scene_api.h"

namespace xBone {

class SCENE_API eBlendAnimation final : public eAnimation {
public:
    // The empty tag, no pose, the first frame.
    eBlendAnimation() = default;
    // One more reference on the pose.
    eBlendAnimation(const eBlendAnimation& other);
    ~eBlendAnimation() override;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    eAnimator* CreateAnimator(eSkeleton* skeleton) const override;
    eAnimation* Clone() const override { return new eBlendAnimation(*this); }
    // The tag, then "pose" with the file and "begin" or "end"; the pose
    // comes from the cache of binary animations. A blend without a pose is
    // an error naming it.
    void Load(xIo::xSdl::eReader& reader) override;

    const eBinaryStateAnimation* Pose() const { return pose_; }
    // The target is the pose's first frame record, else its last.
    bool Begin() const { return begin_; }

    static const eInfo& info;

private:
    eBinaryStateAnimation* pose_ = nullptr;
    bool begin_ = true;
};

class SCENE_API eBlendAnimator final : public eAnimator {
public:
    // A bone of the skeleton that a bone record of the pose names.
    struct eBoneEntry {
        eBone* bone = nullptr;
        int32_t slot = -1;
        bool mirror = false;
    };

    eBlendAnimator(const eBlendAnimation* animation, eSkeleton* skeleton);

    // The base's text, then " frame <elapsed> / <duration>".
    void Dump(string& text) const override;
    void OnSkeletonChanged() override;
    // Wind, start, resume and stop; true while the blend runs.
    bool Operation(const eAnimationFlags& flags, float value) override;
    eStatus Quant() override;
    bool IsRunning() const override { return duration_ > 0; }
    float Position() const override { return elapsed_; }

    float Elapsed() const { return elapsed_; }
    float Duration() const { return duration_; }
    const std::vector<eBoneEntry>& Bones() const { return bones_; }

private:
    const eBinaryStateAnimation* Pose() const;
    bool Begin() const;
    // The start pose from the bones, the target from the pose file.
    void Capture();
    // The bones at elapsed / duration of the way.
    void Apply();

    eSkeleton* skeleton_;
    std::vector<eBoneEntry> bones_;
    std::vector<eTransform> start_;
    std::vector<eTransform> target_;
    float elapsed_ = 0;
    float duration_ = 0;
};

}  // namespace xBone
