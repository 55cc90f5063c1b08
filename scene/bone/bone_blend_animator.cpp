// The blend animator: capture the pose, interpolate it towards the target.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/matrix33.h"
#include "loombase/quant.h"
#include "scene/bone/bone_blend_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_pose.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kInvalidDuration{"bone_ani_blend", 151};
constexpr xDebug::eWhere kUnresumable{"bone_ani_blend", 157};
// The blend of a start without a time, or of a pose already at its target.
constexpr float kAtOnce = 0.001f;
constexpr float kSnapDistance = 0.5f;
constexpr float kSnapAngle = 0.1f;

}  // namespace

eBlendAnimator::eBlendAnimator(const eBlendAnimation* animation, eSkeleton* skeleton)
    : eAnimator(animation), skeleton_(skeleton)
{
    OnSkeletonChanged();
}

const eBinaryStateAnimation* eBlendAnimator::Pose() const
{
    return static_cast<const eBlendAnimation*>(animation)->Pose();
}

void eBlendAnimator::Dump(string& text) const
{
    eAnimator::Dump(text);
    text += format(" frame %1% / %2%") % elapsed_ % duration_;
}

// Rebuilds the table that pairs pose records with bones. Without a skeleton the entries keep their
// null bone, which Capture and Apply skip; without a pose the table is empty and the loop never
// touches the null pose.
void eBlendAnimator::OnSkeletonChanged()
{
    const eBinaryStateAnimation* pose = Pose();
    bones_.assign(pose ? pose->Bones().size() : 0, eBoneEntry{});
    if (!skeleton_)
        return;
    for (size_t i = bones_.size(); i-- > 0;) {
        const auto& record = pose->Bones()[i];
        bones_[i] = eBoneEntry{skeleton_->Find(record.tag), record.slot, record.mirror};
    }
}

// Fills start_ and target_, both indexed by slot and not by position in bones_. It may shorten
// duration_ to kAtOnce, so Operation has to set the duration before calling it.
void eBlendAnimator::Capture()
{
    const eBinaryStateAnimation* pose = Pose();
    const size_t slots = pose ? size_t(pose->SlotCount()) : 0;
    start_.assign(slots, eTransform{});
    target_.assign(slots, eTransform{});
    if (bones_.empty() || !pose || pose->Frames().empty()) {
        duration_ = kAtOnce;
        return;
    }
    const auto& record = Begin() ? pose->Frames().front() : pose->Frames().back();
    float distance = 0;
    float angle = 0;
    for (const eBoneEntry& entry : bones_) {
        if (!entry.bone || entry.slot < 0 || size_t(entry.slot) >= slots)
            continue;
        eTransform& target = target_[size_t(entry.slot)];
        eTransform& start = start_[size_t(entry.slot)];
        target = pose->Transform(record, entry.slot);
        Matrix34 base = entry.bone->MatrixBase();
        // A mirrored matrix is not a pure rotation and has no quaternion, so its Z axis is flipped
        // back first; Apply hands the same flag to PoseMatrix when it builds the bone's matrix.
        if (entry.mirror)
            base.AxisZ() = -base.AxisZ();
        start.rotation.Set(Matrix33(base));
        start.position = base.Position();
        distance = std::max(distance, (start.position - target.position).Norm());
        // The absolute value treats q and -q as the same rotation, and the cap at 1 keeps acos
        // from giving NaN after rounding. For unit quaternions the result is half the turn between
        // them: bones 0.2 radian apart give 0.1.
        angle = std::max(angle, std::acos(std::min(std::fabs(start.rotation.Dot(target.rotation)), 1.0f)));
    }
    // Both maxima must be small, so one bone far from its target keeps the full duration for the
    // whole skeleton. If every entry was skipped they are still 0 and the blend ends at once.
    if (distance < kSnapDistance && angle < kSnapAngle)
        duration_ = kAtOnce;
}

bool eBlendAnimator::Begin() const { return static_cast<const eBlendAnimation*>(animation)->Begin(); }

void eBlendAnimator::Apply()
{
    // With 0.125 of 0.5 seconds elapsed the weight is 0.25; an overshoot is held at 1, so the last
    // step lands exactly on the target.
    const float w = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    for (const eBoneEntry& entry : bones_) {
        // Before the first Capture start_ is empty, so this test also makes a resume without an
        // earlier start leave the bones alone.
        if (!entry.bone || entry.slot < 0 || size_t(entry.slot) >= start_.size())
            continue;
        const eTransform& from = start_[size_t(entry.slot)];
        const eTransform& to = target_[size_t(entry.slot)];
        Quaternion q;
        q.Slerp(from.rotation, to.rotation, w);
        Vec3 p = from.position;
        p.DisplaceU(to.position - from.position, w);
        entry.bone->MatrixBase(xInternal::PoseMatrix(q, p, entry.mirror));
    }
}

bool eBlendAnimator::Operation(const eAnimationFlags& flags, float value)
{
    // Equal elapsed and duration give Apply a weight of 1, which puts the bones on the target in
    // one call; clearing the duration afterwards leaves the blend at rest.
    if (flags.Any(ANM_WIND)) {
        elapsed_ = duration_ = kAtOnce;
        Capture();
        Apply();
        duration_ = 0;
    }
    if (flags.Any(ANM_START | ANM_RESUME)) {
        duration_ = flags.Any(ANM_TIME) ? value : kAtOnce;
        // Written as a negation so that NaN is refused along with zero and negative values.
        if (!(duration_ > 0)) {
            duration_ = 0;
            xDebug::Warning(0, kInvalidDuration, "Blend duration is invalid!");
            return false;
        }
        if (flags.Any(ANM_RESUME)) {
            if (!animation->Resumable())
                xDebug::Warning(0, kUnresumable,
                                format("calling ANM_RESUME for unresumable blend \"%1%\"") % animation->Tag().str());
            // Resuming keeps the captured start and target. Elapsed 0.4 with a new duration of 0.3
            // becomes 0.3, so the next Quant finishes the blend.
            elapsed_ = std::clamp(elapsed_, 0.0f, duration_);
        } else {
            elapsed_ = 0;
            Capture();
            // Takes the first step within the start itself; if that step already covers the
            // duration, the blend has ended and Operation returns false.
            Quant();
        }
    }
    // Handled last, so a stop combined with a start wins. The bones and elapsed_ stay as they are,
    // which is what a later resume continues from.
    if (flags.Any(ANM_STOP))
        duration_ = 0;
    return duration_ > 0;
}

eAnimator::eStatus eBlendAnimator::Quant()
{
    if (!(duration_ > 0))
        return eIdle;
    elapsed_ += eQuantImpl::delta;
    Apply();
    // The stop flag alone reaches only the last branch of Operation, so this does not come back
    // into Quant.
    if (elapsed_ >= duration_)
        Operation(ANM_STOP, 1.0f);
    return duration_ > 0 ? eRunsOn : eEnded;
}

}  // namespace xBone
