// The state animation: its block, the one-time turn of its file and its
// queries.
#include "scene/bone/bone_state_animation.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/vec_sdl.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_binary_animations.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_pose.h"

namespace xBone {
namespace {

// Reads an animation's settings block and turns it into the numbers used for playing. Load fetches
// the shared binary file first, because a duration counted in frames needs its last frame, then
// takes the keys in the order they stand and closes with Finish. Until Finish runs, speed_ holds
// the block's plain factor; afterwards it holds frames per second. The object holds one reference
// on the file, which a copy takes again for itself and the destructor gives up.
constexpr xDebug::eWhere kInvalidDuration{"bone_ani_state", 206};
constexpr xDebug::eWhere kBadProfile{"bone_ani_state", 258};
// The block's speeds are in fiftieths of the frames per second.
constexpr float kFramesPerSpeed = 50;
// Pi / 180: "rotate" angles are read in degrees and kept in radians, so 90 becomes about 1.5708.
constexpr float kDegree = 0.017453292f;
// Lies far beyond real frame numbers, so that a frame being played falls between two points of the
// profile.
constexpr float kProfileEnd = 1e38f;

}  // namespace

eStateAnimation::eStateAnimation() : smooth_(defaultSmoothing) {}

eStateAnimation::eStateAnimation(const eStateAnimation& other)
    : eAnimation(other),
      movement_(other.movement_),
      pinback_(other.pinback_),
      speed_(other.speed_),
      smooth_(other.smooth_),
      altitudeCorrection_(other.altitudeCorrection_),
      binary_(other.binary_),
      rotateBone_(other.rotateBone_),
      rotateAxis_(other.rotateAxis_),
      rotateAngle_(other.rotateAngle_),
      dynamicSpeed_(other.dynamicSpeed_)
{
    // The copied pointer needs a reference of its own, since both destructors release one.
    if (binary_)
        binary_->AddReference();
}

eStateAnimation::~eStateAnimation() { ReleaseReference(binary_); }

eAnimator* eStateAnimation::CreateAnimator(eSkeleton* skeleton) const { return new eStateAnimator(this, skeleton); }

void eStateAnimation::Load(xIo::xSdl::eReader& reader)
{
    string name;
    reader >> name;
    // The file's name serves as the tag until a "name" key replaces it; the file stays the one
    // named here.
    Tag(eTag(name));
    ReleaseReference(binary_);
    eBinaryAnimations::Get(xIo::eResourceName(name), binary_);
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("name")) {
            string tag;
            it >> tag;
            Tag(eTag(tag));
        } else if (it.IsKey("movement")) {
            movement_ = true;
        } else if (it.IsKey("pinback")) {
            // The number after the key is optional: a bare "pinback" means 1.
            pinback_ = 1;
            if (reader.Test(xIo::xSdl::lexInt))
                it >> pinback_;
        } else if (it.IsKey("resume")) {
            Flags(Flags() | eResumable);
        } else if (it.IsKey("speed")) {
            it >> speed_;
        } else if (it.IsKey("altitudecorrection")) {
            it >> altitudeCorrection_;
        } else if (it.IsKey("rotate")) {
            string bone;
            float degrees = 0;
            it >> bone >> rotateAxis_ >> degrees;
            rotateBone_ = eTag(bone);
            rotateAngle_ = degrees * kDegree;
        } else if (it.IsKey("smooth")) {
            float smooth = 0;
            it >> smooth;
            // A share of the animation's length: 1.7 becomes 1, and a NaN, which clamp would let
            // through, becomes 0, which switches the blend-in off.
            smooth_ = std::isfinite(smooth) ? std::clamp(smooth, 0.0f, 1.0f) : 0.0f;
        } else if (it.IsKey("duration")) {
            LoadDuration(reader);
        } else if (it.IsKey("autostart")) {
            Flags(Flags() | eAutostart);
        } else if (it.IsKey("dynamicspeed")) {
            LoadDynamicSpeed(reader);
        } else {
            // An unknown key is passed over together with its block, and loading goes on.
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
    Finish();
}

// Overwrites speed_, so the later of "speed" and "duration" wins. For "frames" with a last frame
// of 29 and the number 60, the factor is 30 / 60 = 0.5; Finish makes it 25 frames per second, and
// the 30 frames last 1.2 seconds. A "percent" of 150 gives 1.5. Other units read their number and
// change nothing.
void eStateAnimation::LoadDuration(xIo::xSdl::eReader& reader)
{
    const string unit = reader.GetIdent(true);
    float number = 0;
    reader >> number;
    if (unit == "frames") {
        if (number == 0)
            xDebug::Error(kInvalidDuration, "Invalid duration parameter (must be non-zero)");
        speed_ = (LastFrame() + 1) / number;
    } else if (unit == "percent") {
        speed_ = number * 0.01f;
    }
}

// Each block gives a start frame, an end frame and a factor. The end is stored with speed 0, a
// placeholder that Finish fills with the base speed; a block starting right there replaces it.
// With base speed 1, (0 10 2) and (10 20 3) end up as 100 from frame 0, 150 from 10 and 50 from 20
// on.
void eStateAnimation::LoadDynamicSpeed(xIo::xSdl::eReader& reader)
{
    dynamicSpeed_.push_back({-kProfileEnd, 0});
    while (reader.Start()) {
        float a = 0, b = 0, c = 0;
        reader >> xIo::xSdl::begb >> a >> b >> c >> xIo::xSdl::endb;
        if (a == dynamicSpeed_.back().frame)
            dynamicSpeed_.back() = {a, c * kFramesPerSpeed};
        else
            dynamicSpeed_.push_back({a, c * kFramesPerSpeed});
        dynamicSpeed_.push_back({b, 0});
    }
}

void eStateAnimation::Finish()
{
    // Must come before the profile is completed, whose points are already in frames per second and
    // may take this value.
    speed_ *= kFramesPerSpeed;
    // A speed of 0, or one that is no number, would never end the animation.
    if (speed_ == 0 || !std::isfinite(speed_))
        xDebug::Error(kInvalidDuration, "Invalid duration parameter (must be non-zero)");
    if (rotateAngle_ != 0 && !rotateBone_.empty() && binary_ && !binary_->Turned()) {
        // The cached file is shared by every animation of it: turned once.
        const Quaternion turn(rotateAngle_, rotateAxis_, 1);
        for (const auto& bone : binary_->Bones()) {
            if (!(bone.tag == rotateBone_) || bone.slot < 0)
                continue;
            // Every record is turned, so poses interpolated between two of them carry the turn
            // too.
            for (const auto& record : binary_->Frames())
                binary_->Transform(record, bone.slot).rotation.Premult(turn);
            break;
        }
        // Set whether or not a bone matched, so later animations of the same file skip this step.
        binary_->Turned(true);
    }
    if (dynamicSpeed_.empty())
        return;
    dynamicSpeed_.push_back({kProfileEnd, 0});
    bool good = true;
    for (size_t i = 0; i < dynamicSpeed_.size(); ++i) {
        eSpeedPoint& point = dynamicSpeed_[i];
        // Fills the placeholders, and likewise replaces a zero or negative factor from the block.
        if (point.speed <= 0)
            point.speed = speed_;
        if (!std::isfinite(point.speed) || (i > 0 && !(point.frame > dynamicSpeed_[i - 1].frame)))
            good = false;
    }
    if (!good)
        xDebug::Error(kBadProfile, format("Bad dynamic speed sequence for animation %1%") % Tag().str());
}

float eStateAnimation::LastFrame() const { return binary_ ? float(binary_->LastFrame()) : 0.0f; }

bool eStateAnimation::ChangesMeshes() const { return binary_ && binary_->HasMeshData(); }

// Uses the constant speed even when a speed profile is present.
float eStateAnimation::Duration(float speed) const { return (LastFrame() + 1) / (speed_ * speed); }

// Counts towards the end the animation is heading for. With 50 frames per second, last frame 30
// and position 10, speed 2 leaves 20 / 100 = 0.2 seconds and speed -2 leaves 10 / 100 = 0.1. The
// speed must not be 0, as it ends up in the divisor.
float eStateAnimation::RemainingTime(float position, float speed) const
{
    const float rate = std::fabs(speed) * speed_;
    return speed > 0 ? (LastFrame() - position) / rate : position / rate;
}

Matrix34 eStateAnimation::SlotMatrix(const eBinaryStateAnimation& file,
                                     const eBinaryStateAnimation::eFrameRecord& record,
                                     const eBinaryStateAnimation::eBoneRecord& bone)
{
    const eTransform& t = file.Transform(record, bone.slot);
    return xInternal::PoseMatrix(t.rotation, t.position, bone.mirror);
}

bool eStateAnimation::EndPlacement(Matrix34& placement, eSkeleton* skeleton) const
{
    // On failure the caller's matrix is left untouched.
    if (!movement_ || !binary_ || binary_->Frames().empty() || binary_->Placement().slot < 0 || !skeleton ||
        skeleton->Childs().empty())
        return false;
    Matrix34 tj;
    tj.SetMultiply(SlotMatrix(*binary_, binary_->Frames().back(), binary_->Placement()),
                   skeleton->Childs().front()->MatrixBase());
    placement.SetMultiply(tj, skeleton->MatrixBase());
    return true;
}

}  // namespace xBone
