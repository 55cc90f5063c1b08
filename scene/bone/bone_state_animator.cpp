// The state animator: its requests, its quant, the record search and the
// actions of frame records.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "loombase/quant.h"
#include "scene/bone/bone_deferred_updates.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_state_animation.h"
#include "scene/view/view_poly.h"

namespace xBone {
namespace {

// Plays a state animation on a skeleton, one quant at a time. Operation turns request flags into a
// speed, a frame and a current record; Quant then brings the skeleton up to that frame, moves the
// frame on, and stops or restarts once it has left the range. Bringing up runs the actions of the
// records passed on the way before the pose is set. The sign of speed_ decides the direction
// everywhere, and a speed of 0 means the animator stands still.
constexpr xDebug::eWhere kZeroSpeed{"bone_ani_state", 377};
constexpr xDebug::eWhere kWrongSpeed{"bone_ani_state", 367};
constexpr xDebug::eWhere kUnresumable{"bone_ani_state", 413};
// Speed factors smaller than this count as zero: a start with one is refused, and a speed profile
// does not advance.
constexpr float kLeast = 1e-5f;

// The first poly view of the bone drawn at the level.
ePolyView* PolyView(const eBone& bone, uint8_t lod)
{
    for (eView* view : bone.Views())
        if (view && view->Type() == ePolyView::static_type && ePolyView::Cast(view)->Lod() == lod)
            return ePolyView::Cast(view);
    // No view at that level: the callers then leave the patch out.
    return nullptr;
}

}  // namespace

eStateAnimator::eStateAnimator(const eStateAnimation* animation, eSkeleton* skeleton, eBone* root)
    : eAnimator(animation), skeleton_(skeleton), root_(root ? root : skeleton)
{
    OnSkeletonChanged();
}

bool eStateAnimator::Renew(eSkeleton* skeleton)
{
    // As the constructor with the default members; the vectors keep their
    // storage.
    event = eAnimationEventId();
    skeleton_ = skeleton;
    root_ = skeleton;
    loop_ = noMesh_ = simulate_ = noPlacement_ = false;
    frame_ = speed_ = altitudeOffset_ = altitudeRate_ = 0;
    current_ = 0;
    // Forgets the last record run, so that the first one of the next play is not taken for a
    // repeat.
    lastProcessed_ = -1;
    placementBase_ = compensation_ = Matrix34::ID;
    smoothing_ = false;
    smoothingFrames_ = 1;
    startPoses_.clear();
    OnSkeletonChanged();
    return true;
}

int32_t eStateAnimator::Last() const
{
    const eBinaryStateAnimation* file = File();
    return file ? file->LastFrame() : 0;
}

// Keeps bones_ parallel to the file's bone records: entry i belongs to record i, and a bone the
// skeleton lacks stays null rather than being dropped. Actions and poses rely on these shared
// indices.
void eStateAnimator::OnSkeletonChanged()
{
    const eBinaryStateAnimation* file = File();
    bones_.assign(file ? file->Bones().size() : 0, nullptr);
    placementBone_ = bodyBone_ = nullptr;
    if (!root_)
        return;
    for (size_t i = 0; i < bones_.size(); ++i)
        bones_[i] = root_->Find(file->Bones()[i].tag);
    placementBone_ = root_->Find(eTag("placement"));
    bodyBone_ = root_->Find(eTag("body"));
}

// Halves the range until two neighbouring records enclose the frame. With records at 0, 5 and 10,
// frame 7 gives the record at 5 when playing forwards and the one at 10 when playing backwards.
// For frame 5 itself, forwards gives the record at 0; BringUp then steps on to 5 and runs its
// actions too.
int32_t eStateAnimator::FindRecord(float frame, float speed) const
{
    const eBinaryStateAnimation* file = File();
    if (!file || file->Frames().empty())
        return 0;
    const auto& records = file->Frames();
    int32_t lo = 0;
    int32_t hi = int32_t(records.size()) - 1;
    while (hi - lo > 1) {
        const int32_t mid = (lo + hi) / 2;
        if (float(records[size_t(mid)].frame) >= frame)
            hi = mid;
        else
            lo = mid;
    }
    return speed < 0 ? hi : lo;
}

void eStateAnimator::Dump(string& text) const
{
    eAnimator::Dump(text);
    text += format(" frame %.3g") % frame_;
    const float s = State().Speed();
    if (speed_ != 0)
        text += format(" inc %.2g = speed %.2g * scale %.2g") % (s * speed_) % speed_ % s;
    if (loop_)
        text += " [loop]";
}

void eStateAnimator::AltitudeCorrection(float h)
{
    const float divisor = State().AltitudeDivisor();
    // Speed() is the block's speed times 50 and 0.02 takes that out again: h 2, divisor 4 and
    // block speed 1.5 give a rate of 0.75 per second. PlacementStart clears the rate, so a
    // correction has to follow the start of a movement or pinback animation.
    if (h != 0 && divisor != 0)
        altitudeRate_ = h / divisor * State().Speed() * 0.02f;
}

bool eStateAnimator::Operation(const eAnimationFlags& requested, float value)
{
    eAnimationFlags flags = requested;
    // Each request replaces these three switches, even one that only stops the animator.
    noMesh_ = flags.Any(ANM_NO_MESH);
    noPlacement_ = flags.Any(ANM_NO_PLACEMENT);
    simulate_ = flags.Any(ANM_SIMULATE);
    if (flags.Any(ANM_WIND)) {
        const bool begin = flags.Any(ANM_BEGIN);
        if (State().ChangesMeshes()) {
            // Runs through every frame within the next quants, every action
            // running on the way.
            value = begin ? -1000.0f : 1000.0f;
            flags = flags | ANM_START | ANM_NO_SMOOTH;
        } else {
            // Without mesh changes one pose is enough: the start below sets the first or the last
            // frame at once, and the stop at the end holds it there.
            value = begin ? 1.0f : -1.0f;
            flags = flags | ANM_START | ANM_STOP | ANM_NO_SMOOTH;
        }
    }
    // Changes the speed of a running animator only; one that stands still is not set going by it.
    if (flags.Any(ANM_SET_SPEED) && speed_ != 0) {
        if (value == 0 || !std::isfinite(value))
            xDebug::Error(kWrongSpeed, "Wrong animation speed!");
        speed_ = value;
    }
    if (flags.Any(ANM_START | ANM_RESUME)) {
        // A speed that is no number is refused as a zero one.
        if (!(std::fabs(value) >= kLeast) || !std::isfinite(value)) {
            xDebug::Warning(0, kZeroSpeed, "Zero animation speed is invalid!");
            return false;
        }
        const bool start = flags.Any(ANM_START);
        const eStateAnimation& state = State();
        // The new speed first: the smoothing start takes its direction.
        speed_ = value;
        loop_ = flags.Any(ANM_LOOP);
        // Has to precede SmoothingStart, whose end compensation for backward movement reads the
        // placementBase_ set here.
        if (start && (state.Movement() || state.Pinback() != 0))
            PlacementStart(value >= 0);
        if (start || flags.Any(ANM_NO_SMOOTH))
            smoothing_ = false;
        // Pinned animations start without a blend-in.
        if (start && !flags.Any(ANM_NO_SMOOTH) && state.Pinback() == 0)
            SmoothingStart();
        const eBinaryStateAnimation* file = File();
        const int32_t records = file ? int32_t(file->Frames().size()) : 0;
        if (!flags.Any(ANM_RESUME)) {
            if (value < 0) {
                frame_ = float(Last());
                current_ = std::max(records - 1, 0);
            } else {
                frame_ = 0;
                current_ = 0;
            }
            // Lets the starting record run its actions even if it was also the last one run
            // before.
            lastProcessed_ = -1;
            // A start plays its first quant right away, so the pose is in place when the request
            // returns, and the frame has already moved on.
            Quant();
        } else {
            // Only a warning: the animation is resumed all the same.
            if (!animation->Resumable())
                xDebug::Warning(0, kUnresumable,
                                format("calling ANM_RESUME for unresumable animation \"%1%\" in %2%") % Tag().str() %
                                    DumpOwner(skeleton_));
            frame_ = std::clamp(frame_, 0.0f, float(Last()));
            current_ = FindRecord(frame_, speed_);
        }
    }
    if (flags.Any(ANM_SET_FRAME)) {
        // The value is a frame here, not a speed; one that is no number selects frame 0.
        frame_ = std::isfinite(value) ? std::clamp(value, 0.0f, float(Last())) : 0.0f;
        speed_ = 1;
        // Only the record found here, and one lying exactly on the frame, get their actions run by
        // BringUp; earlier records are not replayed.
        current_ = FindRecord(frame_, 1);
        if (flags.Any(ANM_APPLY))
            BringUp();
    }
    // Comes last, so that a start or a set frame combined with a stop still shows its pose first.
    if (flags.Any(ANM_STOP))
        speed_ = 0;
    return speed_ != 0;
}

eAnimator::eStatus eStateAnimator::Quant()
{
    if (speed_ == 0)
        return eIdle;
    const float speed = speed_;
    // The stop below takes the request's flags: the restart keeps this one.
    const bool noMesh = noMesh_;
    BringUp();
    // The range is tested after the pose is set, so the last pose is always shown. With last frame
    // 10, a frame of 9.5 may advance to 10.5; the next quant runs the remaining records, poses the
    // last one and only then stops.
    if (frame_ >= 0 && frame_ <= float(Last()))
        Advance();
    else
        Operation(ANM_STOP, 1.0f);
    if (speed_ != 0)
        return eRunsOn;
    if (!loop_)
        return eEnded;
    eAnimationFlags flags = ANM_START | ANM_NO_SMOOTH | ANM_LOOP;
    if (noMesh)
        flags = flags | ANM_NO_MESH;
    // The restart plays a quant of its own, so a looping animation shows its first pose in the
    // same quant that ended the previous round.
    Operation(flags, speed);
    return eLooped;
}

void eStateAnimator::BringUp()
{
    const eBinaryStateAnimation* file = File();
    if (!file || file->Frames().empty())
        return;
    const auto& records = file->Frames();
    const int32_t count = int32_t(records.size());
    current_ = std::clamp(current_, 0, count - 1);
    // Called again each quant for the same record; RunActions ignores the repeats.
    RunActions(current_);
    if (speed_ > 0) {
        // A fast animation may pass several records in one quant. Each is run in turn, so no show,
        // hide or patch is lost.
        while (current_ + 1 < count && float(records[size_t(current_ + 1)].frame) <= frame_)
            RunActions(++current_);
    } else {
        while (current_ > 0 && float(records[size_t(current_ - 1)].frame) >= frame_)
            RunActions(--current_);
    }
    // The neighbour in the direction of play. At either end it is the current record itself, and
    // the pose is then that record's, not interpolated.
    int32_t next = current_;
    if (speed_ > 0)
        next = std::min(current_ + 1, count - 1);
    else
        next = std::max(current_ - 1, 0);
    ApplyPose(current_, next);
}

// Moves the frame by delta times the speed. With a profile, the time is spent stretch by stretch:
// at frame 8 with 0.04 seconds left, 100 frames per second up to frame 10 and 150 after it,
// reaching 10 uses 0.02 and the other 0.02 adds 3 frames, giving 13.
void eStateAnimator::Advance()
{
    const auto& profile = State().DynamicSpeed();
    const float delta = eQuantImpl::delta;
    if (profile.empty()) {
        frame_ += State().Speed() * delta * speed_;
        return;
    }
    const bool forward = speed_ > kLeast;
    const float direction = forward ? 1.0f : (speed_ < -kLeast ? -1.0f : 0.0f);
    // Seconds scaled by the speed factor; the direction is kept apart.
    float left = std::fabs(delta * speed_);
    // Each step reaches the next point of the profile or ends the advance.
    for (size_t steps = 0; left > 0 && steps <= profile.size(); ++steps) {
        size_t i = 0;
        if (forward) {
            while (i + 1 < profile.size() && !(frame_ < profile[i + 1].frame))
                ++i;
        } else {
            // Here a frame lying on a point belongs to the stretch below it, the one about to be
            // entered; going forwards it belongs to the stretch above. Otherwise the advance would
            // stick at the point.
            while (i + 1 < profile.size() && !(frame_ <= profile[i + 1].frame))
                ++i;
        }
        if (i + 1 >= profile.size())
            break;
        const float rate = profile[i].speed;
        const float end = forward ? profile[i + 1].frame : profile[i].frame;
        if (std::fabs(end - frame_) >= rate * left || direction == 0) {
            frame_ += direction * rate * left;
            break;
        }
        left -= std::fabs(end - frame_) / rate;
        frame_ = end;
    }
}

void eStateAnimator::RunActions(int32_t index)
{
    // In simulation the record is not marked as run either.
    if (index == lastProcessed_ || simulate_)
        return;
    lastProcessed_ = index;
    const eBinaryStateAnimation& file = *File();
    const eRecord& record = file.Frames()[size_t(index)];
    // Played backwards, the records between the ends undo what they did.
    const bool inverted = speed_ <= 0 && record.frame != 0 && record.frame != file.LastFrame();
    for (int32_t a = 0; a < record.actionCount; ++a) {
        const auto& action = file.Actions()[size_t(record.firstAction + a)];
        // An action may name a bone this skeleton does not have; it is then skipped as a whole.
        eBone* bone = action.bone < bones_.size() ? bones_[action.bone] : nullptr;
        if (!bone)
            continue;
        // Take a bone hidden at frame 5 and shown at 8, with last frame 10. Backwards, 8 hides it
        // and 5 shows it again, so between the two it is hidden in both directions. Patches are
        // not inverted.
        if (action.visibility != eBinaryStateAnimation::eUnchanged)
            bone->Visible((action.visibility == eBinaryStateAnimation::eShow) != inverted);
        if (action.patch && !noMesh_)
            if (ePolyView* view = PolyView(*bone, action.lod)) {
                // This reference is meant for the queued update; without a queue there is no
                // update to carry it, so it is released again.
                view->AddReference();
                if (eDeferredUpdates* updates = eDeferredUpdates::Get())
                    updates->Queue(eDeferredUpdates::eUpdate(Tag(), view, action.patch));
                else
                    ReleaseReference(view);
            }
    }
}

void eStateAnimator::OnBoneViews(eBone* bone)
{
    if (noMesh_ || simulate_ || !bone)
        return;
    const eBinaryStateAnimation* file = File();
    const auto found = std::find(bones_.begin(), bones_.end(), bone);
    if (!file || found == bones_.end())
        return;
    // Actions name bones by their position in the file's list, which is also the position in
    // bones_.
    const size_t entry = size_t(found - bones_.begin());
    for (const eRecord& record : file->Frames())
        for (int32_t a = 0; a < record.actionCount; ++a) {
            const auto& action = file->Actions()[size_t(record.firstAction + a)];
            if (action.bone != entry || !action.patch)
                continue;
            if (ePolyView* view = PolyView(*bone, action.lod)) {
                view->AddReference();
                // Applied directly, not through the queue RunActions uses, so the changes are made
                // before this returns.
                eDeferredUpdates::Apply(eDeferredUpdates::eUpdate(Tag(), view, action.patch));
            }
        }
}

}  // namespace xBone
