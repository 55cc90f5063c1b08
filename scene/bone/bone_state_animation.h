#pragma once
// State animations ("EANM"): the frames of a binary state animation file
// played on a skeleton. Each frame record poses the animated bones (the
// bones between two records interpolated), shows or hides bones and patches
// the meshes of their poly views. On top of that an animation can move its
// owner entity by the file's "placement" bone, pin the skeleton's top bones,
// blend in from the pose it started from, vary its speed along the frames
// and turn one bone by a fixed rotation.
//
//     {binary "/units/knight/walk" {movement} {speed 1.5} {smooth 0.2}}   // an item of "animation"
//     anims.Start(eTag("/units/knight/walk"), xBone::ANM_START | xBone::ANM_LOOP, 1.0f);
//
// Speeds are frames per second: the block's "speed" times 50. An animator's
// speed is a factor on it (negative plays backwards).
#include <cstdint>
#include <vector>

#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "scene/bone/bone_animator.h"
#include "scene/bone/bone_binary_animation.h"
#include "scene/scene_api.h"

namespace xBone {

// Sent with an xEntity::eEntityEventData when a movement animation moved its
// owner.
inline constexpr uint32_t EVENT_ANIMATION_MOVED = 13026;

class SCENE_API eStateAnimation final : public eAnimation {
public:
    // From this frame on the speed is so many frames per second.
    struct eSpeedPoint {
        float frame;
        float speed;
    };

    // Speed 1, no movement, no pinback, the default smoothing, no file, no
    // turn, a constant speed.
    eStateAnimation();
    // One more reference on the file.
    eStateAnimation(const eStateAnimation& other);
    ~eStateAnimation() override;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    eAnimator* CreateAnimator(eSkeleton* skeleton) const override;
    eAnimation* Clone() const override { return new eStateAnimation(*this); }
    // The file's name (also the tag), then the keys of the block.
    void Load(xIo::xSdl::eReader& reader) override;
    // (F + 1) / (s * speed) seconds, F the last frame, s the speed.
    float Duration(float speed) const override;
    float RemainingTime(float position, float speed) const override;
    // The placement bone's last pose in the skeleton's frame, for a movement
    // animation whose file has one.
    bool EndPlacement(Matrix34& placement, eSkeleton* skeleton) const override;
    float LastFrame() const override;
    bool ChangesMeshes() const override;

    bool Movement() const { return movement_; }
    int32_t Pinback() const { return pinback_; }
    // Frames per second.
    float Speed() const { return speed_; }
    float Smooth() const { return smooth_; }
    float AltitudeDivisor() const { return altitudeCorrection_; }
    // The frames; null only when no file was read.
    const eBinaryStateAnimation* Binary() const { return binary_; }
    const eTag& RotateBone() const { return rotateBone_; }
    const Vec3& RotateAxis() const { return rotateAxis_; }
    float RotateAngle() const { return rotateAngle_; }
    // Empty, or from -1e38 to 1e38 with frames strictly increasing.
    const std::vector<eSpeedPoint>& DynamicSpeed() const { return dynamicSpeed_; }

    // The transform of the record's slot as a matrix, the mirror applied.
    static Matrix34 SlotMatrix(const eBinaryStateAnimation& file, const eBinaryStateAnimation::eFrameRecord& record,
                               const eBinaryStateAnimation::eBoneRecord& bone);

    static const eInfo& info;

private:
    void LoadDuration(xIo::xSdl::eReader& reader);
    void LoadDynamicSpeed(xIo::xSdl::eReader& reader);
    // After the block: the speed in frames per second, the turn of the
    // file, the profile checked.
    void Finish();

    bool movement_ = false;
    int32_t pinback_ = 0;
    float speed_ = 1;
    float smooth_;
    float altitudeCorrection_ = 0;
    eBinaryStateAnimation* binary_ = nullptr;
    eTag rotateBone_;
    Vec3 rotateAxis_{1, 0, 0};
    float rotateAngle_ = 0;
    std::vector<eSpeedPoint> dynamicSpeed_;
};

class SCENE_API eStateAnimator final : public eAnimator {
public:
    // Bones are looked up below root (the skeleton, when null).
    eStateAnimator(const eStateAnimation* animation, eSkeleton* skeleton, eBone* root = nullptr);

    // The base's text, the frame, the increment and " [loop]".
    void Dump(string& text) const override;
    // Finds the file's bones, the "placement" and the "body" bone again.
    void OnSkeletonChanged() override;
    // Applies, at once, every mesh change the animation makes to the bone's
    // poly views, in record order.
    void OnBoneViews(eBone* bone) override;
    bool Operation(const eAnimationFlags& flags, float value) override;
    eStatus Quant() override;
    // Every field back to the constructor's, the bones found again.
    bool Renew(eSkeleton* skeleton) override;
    bool IsRunning() const override { return speed_ != 0; }
    // Raises or lowers the top bones by h over the animation.
    void AltitudeCorrection(float h) override;
    float Speed() const override { return speed_; }
    bool IsLooped() const override { return loop_; }
    float Position() const override { return frame_; }

    float AltitudeOffset() const { return altitudeOffset_; }
    float AltitudeRate() const { return altitudeRate_; }
    const Matrix34& Compensation() const { return compensation_; }
    const Matrix34& PlacementBase() const { return placementBase_; }
    // The skeleton's bone of each bone record of the file, or null.
    const std::vector<eBone*>& Bones() const { return bones_; }

private:
    using eRecord = eBinaryStateAnimation::eFrameRecord;

    const eStateAnimation& State() const { return *static_cast<const eStateAnimation*>(animation); }
    const eBinaryStateAnimation* File() const { return State().Binary(); }
    int32_t Last() const;
    // The record to play from at the frame in the direction of the speed.
    int32_t FindRecord(float frame, float speed) const;
    // Quant's step 2: the actions up to the frame, then the pose.
    void BringUp();
    void RunActions(int32_t record);
    void ApplyPose(int32_t r0, int32_t r1);
    void Advance();
    void SmoothingStart();
    void PlacementStart(bool forward);
    void MovementStep(const eRecord& r0, const eRecord& r1, float w);
    void TopBoneStep();
    bool IsTopBone(const eBone* bone) const;
    // The first child of the skeleton, or null.
    eBone* FirstChild() const;
    // The index of the file's bone record of the tag, or -1.
    int32_t RecordOf(const eTag& tag) const;
    // The placement's matrix at a record, for the skeleton's placement.
    bool EndCompensation(Matrix34& out) const;

    eSkeleton* skeleton_;
    eBone* root_;
    bool loop_ = false;
    bool noMesh_ = false;
    bool simulate_ = false;
    bool noPlacement_ = false;
    float frame_ = 0;
    float speed_ = 0;
    float altitudeOffset_ = 0;
    float altitudeRate_ = 0;
    int32_t current_ = 0;
    // -1: none.
    int32_t lastProcessed_ = -1;
    std::vector<eBone*> bones_;
    Matrix34 placementBase_ = Matrix34::ID;
    Matrix34 compensation_ = Matrix34::ID;
    eBone* placementBone_ = nullptr;
    eBone* bodyBone_ = nullptr;
    bool smoothing_ = false;
    int32_t smoothingFrames_ = 1;
    std::vector<eTransform> startPoses_;
};

}  // namespace xBone
