// The state animator's pose: the bones between two records, the blend-in
// from the start pose, the owner moved by the placement bone and the top
// bones kept in place.
#include <cmath>

#include "base/event.h"
#include "base/synced_math.h"
#include "geometry/matrix33.h"
#include "geometry/vec2.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_state_animation.h"
#include "scene/bone/internal/bone_pose.h"
#include "scene/entity/entity.h"

namespace xBone {
namespace {

// Computes where the bones stand for a frame lying between two records. ApplyPose first lets the
// placement bone move the owner entity, then writes the interpolated bone matrices, blended with
// the start pose while smoothing lasts, and last corrects the top bones. That correction is
// compensation_, prepared by PlacementStart and renewed with each movement step; it keeps the
// owner's motion from counting twice. PlacementStart and SmoothingStart have to run, in this
// order, before the first pose of a play.
constexpr float kPi = 3.14159265358979f;

// The inverse, or the identity when the matrix has none.
Matrix34 Inverse(const Matrix34& m)
{
    Matrix34 out;
    if (!out.SetInverse(m))
        out = Matrix34::ID;
    return out;
}

// Matrices are chained with the child on the left and its parent on the right, so a bone's world
// matrix reads bone, parent, skeleton.
Matrix34 Product(const Matrix34& a, const Matrix34& b)
{
    Matrix34 out;
    out.SetMultiply(a, b);
    return out;
}

Vec2 Turned(const Vec2& v, float angle)
{
    const float c = xMath::Cos(angle), s = xMath::Sin(angle);
    return Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

}  // namespace

bool eStateAnimator::IsTopBone(const eBone* bone) const
{
    // A top bone is a grandchild of the skeleton: its parent is one of the skeleton's direct
    // children.
    return bone && bone->Parent() && bone->Parent()->Parent() == skeleton_;
}

eBone* eStateAnimator::FirstChild() const
{
    return skeleton_ && !skeleton_->Childs().empty() ? skeleton_->Childs().front() : nullptr;
}

int32_t eStateAnimator::RecordOf(const eTag& tag) const
{
    const eBinaryStateAnimation* file = File();
    if (!file)
        return -1;
    for (size_t i = 0; i < file->Bones().size(); ++i)
        if (file->Bones()[i].tag == tag)
            return int32_t(i);
    return -1;
}

void eStateAnimator::ApplyPose(int32_t i0, int32_t i1)
{
    if (simulate_)
        return;
    const eBinaryStateAnimation& file = *File();
    const eRecord& r0 = file.Frames()[size_t(i0)];
    const eRecord& r1 = file.Frames()[size_t(i1)];
    // Measured from r0 towards r1 in either direction. At frame 5 with records at 4 and 10,
    // forwards gives (5 - 4) / 6 = 1/6, and backwards (5 - 10) / -6 = 5/6. Equal frames give 0 and
    // avoid the division.
    const float w = r1.frame == r0.frame ? 0.0f : (frame_ - float(r0.frame)) / float(r1.frame - r0.frame);
    // Has to come before TopBoneStep, which uses the compensation computed here. Its event is also
    // sent before the bones below are posed.
    MovementStep(r0, r1, w);
    float k = 1;
    // Grows with the frames played from whichever end the animation began. With smoothingFrames_
    // 6, frame 0 gives 1/6 and frame 2 gives 1/2; from frame 5 on the animation's own pose is used
    // alone.
    if (smoothing_)
        k = (speed_ > 0 ? 1 + frame_ : 1 + float(file.LastFrame()) - frame_) / float(smoothingFrames_);
    const auto& records = file.Bones();
    for (size_t i = 0; i < bones_.size(); ++i) {
        eBone* bone = bones_[i];
        const int32_t slot = records[i].slot;
        if (!bone || slot < 0)
            continue;
        const eTransform& a = file.Transform(r0, slot);
        const eTransform& b = file.Transform(r1, slot);
        Quaternion q;
        q.Slerp(a.rotation, b.rotation, w);
        Vec3 p = a.position;
        p.DisplaceU(b.position - a.position, w);
        if (smoothing_ && k < 1 && size_t(slot) < startPoses_.size()) {
            const eTransform& start = startPoses_[size_t(slot)];
            Quaternion blended;
            blended.Slerp(start.rotation, q, k);
            q = blended;
            Vec3 from = start.position;
            from.DisplaceU(p - start.position, k);
            p = from;
        }
        bone->MatrixBase(xInternal::PoseMatrix(q, p, records[i].mirror));
    }
    TopBoneStep();
}

// Works out what MovementStep would leave in compensation_ at the last record, but only asks the
// owner for the placement and does not move it. Returns false, with out untouched, when the file,
// the first child or the owner is lacking.
bool eStateAnimator::EndCompensation(Matrix34& out) const
{
    const eBinaryStateAnimation* file = File();
    eBone* first = FirstChild();
    xEntity::eEntity* owner = skeleton_ ? skeleton_->Owner() : nullptr;
    if (!file || file->Frames().empty() || file->Placement().slot < 0 || !first || !owner)
        return false;
    const Matrix34& j = first->MatrixBase();
    const Matrix34 world = Product(Product(eStateAnimation::SlotMatrix(*file, file->Frames().back(), file->Placement()), j),
                                   placementBase_);
    Matrix34 placed;
    const Vec3 position(world.Position().x, world.Position().y, 0);
    const Vec3 direction = world.AxisX();
    owner->GetPlacement(placed, &position, &direction);
    out = Product(Product(Product(j, placementBase_), Inverse(placed)), Inverse(j));
    return true;
}

void eStateAnimator::SmoothingStart()
{
    const float smooth = State().Smooth();
    const eBinaryStateAnimation* file = File();
    if (!(smooth > 0) || !file)
        return;
    smoothing_ = true;
    // With last frame 20 and a smooth of 0.25 this is 6 frames; the lower bound keeps the divisor
    // in ApplyPose above zero.
    smoothingFrames_ = std::max(int32_t(float(file->LastFrame()) * smooth + 1), 1);
    startPoses_.assign(size_t(file->SlotCount()), eTransform{});
    Matrix34 undo = Matrix34::ID;
    const bool backwardsMovement = State().Movement() && speed_ < 0;
    if (backwardsMovement) {
        Matrix34 end;
        // Playing backwards, the first movement step already carries the end compensation. Its
        // inverse is put into the start poses, so that TopBoneStep cancels it and the blend begins
        // where the bones stand now.
        if (EndCompensation(end))
            undo = Inverse(end);
    }
    for (size_t i = 0; i < bones_.size(); ++i) {
        const auto& record = file->Bones()[i];
        if (!bones_[i] || record.slot < 0 || size_t(record.slot) >= startPoses_.size())
            continue;
        Matrix34 base = bones_[i]->MatrixBase();
        if (backwardsMovement && IsTopBone(bones_[i]))
            base = Product(base, undo);
        // A mirrored matrix is no rotation. The mirror is taken out before the quaternion is made,
        // and PoseMatrix puts it back when the pose is written.
        if (record.mirror)
            base.AxisZ() = -base.AxisZ();
        // Start poses are indexed by slot, not by bone record, as ApplyPose looks them up.
        eTransform& start = startPoses_[size_t(record.slot)];
        start.rotation.Set(Matrix33(base));
        start.position = base.Position();
    }
}

void eStateAnimator::PlacementStart(bool forward)
{
    // A correction set during an earlier play does not carry over into this one.
    altitudeOffset_ = altitudeRate_ = 0;
    if (noPlacement_)
        return;
    const eBinaryStateAnimation* file = File();
    if (!file || file->Frames().empty())
        return;
    const eStateAnimation& state = State();
    compensation_ = Matrix34::ID;
    if (!state.Movement()) {
        // Without the bone or its record the top bones stay as posed.
        eBone* pin = state.Pinback() == 1 ? placementBone_ : state.Pinback() == 2 ? bodyBone_ : nullptr;
        const int32_t record = pin ? RecordOf(pin->Name()) : -1;
        if (record < 0 || file->Bones()[size_t(record)].slot < 0)
            return;
        // Moves the pinned bone's first pose to the origin: if it stands at 7 along an axis, the
        // top bones are shifted by -7 and a later pose at 9 comes out at 2.
        compensation_ =
            Inverse(eStateAnimation::SlotMatrix(*file, file->Frames().front(), file->Bones()[size_t(record)]));
        // For the body, the first pose is moved to where the bone stands now instead: first pose 7
        // and present place 2 shift by -5, so 9 becomes 4.
        if (state.Pinback() == 2)
            compensation_ = Product(compensation_, pin->MatrixBase());
        return;
    }
    if (!skeleton_)
        return;
    const Matrix34& s = skeleton_->MatrixBase();
    // Forward movement is measured from where the skeleton stands at the start.
    placementBase_ = s;
    eBone* first = FirstChild();
    xEntity::eEntity* owner = skeleton_->Owner();
    // Backwards the play begins at the last record, so the base is moved to the place from which
    // the file's whole path would lead to the present one.
    if (forward || !first || !owner || file->Placement().slot < 0)
        return;
    const Matrix34 e = Product(eStateAnimation::SlotMatrix(*file, file->Frames().back(), file->Placement()),
                               first->MatrixBase());
    const float d = Vec2(e.Position().x, e.Position().y).Norm();
    const float yaw = xMath::Atan2(e.AxisX().y, e.AxisX().x);
    float a = xMath::Atan2(e.Position().y, e.Position().x) - yaw;
    // The difference of two Atan2 results lies within two pi of zero, so one turn is enough to
    // bring it back into range.
    if (a > kPi)
        a -= 2 * kPi;
    else if (a < -kPi)
        a += 2 * kPi;
    Vec2 dir(s.AxisX().x, s.AxisX().y);
    // An X axis pointing almost straight up or down has no heading in the plane and could not be
    // normalised.
    if (dir.Norm2() <= 1e-5f)
        dir = Vec2::I;
    else
        dir = Vec2(dir.x / dir.Norm(), dir.y / dir.Norm());
    const Vec2 heading = Turned(dir, -yaw);
    const Vec2 away = Turned(dir, a);
    // Steps back from the present place by the length of the path. If the path ends at (10, 0)
    // turned by 90 degrees and the skeleton stands at (30, 5) facing +X, the base is (30, 15)
    // facing -Y: 10 forwards leads to (30, 5), and the turn gives +X again.
    const Vec3 position(s.Position().x - d * away.x, s.Position().y - d * away.y, 0);
    const Vec3 direction(heading.x, heading.y, 0);
    owner->GetPlacement(placementBase_, &position, &direction);
}

void eStateAnimator::MovementStep(const eRecord& r0, const eRecord& r1, float w)
{
    const eBinaryStateAnimation& file = *File();
    const auto& placement = file.Placement();
    eBone* first = FirstChild();
    xEntity::eEntity* owner = skeleton_ ? skeleton_->Owner() : nullptr;
    // Movement needs the placement bone both in the skeleton and, with a slot, in the file.
    if (noPlacement_ || !placementBone_ || !State().Movement() || placement.slot < 0 || !first || !owner)
        return;
    const eTransform& a = file.Transform(r0, placement.slot);
    const eTransform& b = file.Transform(r1, placement.slot);
    Quaternion q;
    q.Slerp(a.rotation, b.rotation, w);
    Vec3 p = a.position;
    p.DisplaceU(b.position - a.position, w);
    const Matrix34& j = first->MatrixBase();
    // The place is computed from the fixed base each time, not added to the last one, so rounding
    // errors do not build up over the frames.
    const Matrix34 world = Product(Product(xInternal::PoseMatrix(q, p, placement.mirror), j), placementBase_);
    Matrix34 placed;
    const Vec3 position(world.Position().x, world.Position().y, 0);
    const Vec3 direction = world.AxisX();
    owner->GetPlacement(placed, &position, &direction);
    // The compensation below reads the skeleton's matrix and therefore has to come after this
    // call.
    owner->SetPlacementMatrix(placed, xEntity::PC_ALL, nullptr);
    // Taken before the event: a handler of it may replace the skeleton.
    compensation_ = Product(Product(Product(j, placementBase_), Inverse(skeleton_->MatrixBase())), Inverse(j));
    const xEntity::eEntityEventData moved(owner);
    eEvent(EVENT_ANIMATION_MOVED, &moved).Send();
}

void eStateAnimator::TopBoneStep()
{
    if (!skeleton_)
        return;
    const eStateAnimation& state = State();
    if (!noPlacement_) {
        if (state.Pinback() == 0 && !state.Movement())
            return;
        for (eBone* bone : bones_) {
            if (!IsTopBone(bone))
                continue;
            // The matrix just posed still contains the path the owner has already travelled. If
            // the base is at 5, the owner has moved to 8 and the bone is posed at 3, the
            // compensation is 5 - 8 = -3; the bone gets 0 and stands at 8 in the world, which is 5
            // + 3.
            Matrix34 b = Product(bone->MatrixBase(), compensation_);
            if (altitudeRate_ != 0) {
                b.Position().z += altitudeOffset_;
                altitudeOffset_ += altitudeRate_ * eQuantImpl::delta;
            }
            bone->MatrixBase(b);
        }
        return;
    }
    // With placement switched off, the top bones are held over the skeleton's own x and y, while
    // their height and rotation still follow the animation.
    const Vec3& at = skeleton_->Position();
    for (eBone* bone : bones_) {
        if (!IsTopBone(bone))
            continue;
        Matrix34 world = bone->MatrixWorld();
        world.Position().x = at.x;
        world.Position().y = at.y;
        bone->MatrixWorld(world);
    }
}

}  // namespace xBone
