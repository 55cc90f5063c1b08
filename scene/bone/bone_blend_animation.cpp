// The blend animation: its item and its pose file.
#include "scene/bone/bone_blend_animation.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_binary_animations.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kNoPose{"bone_ani_blend", 96};
constexpr xDebug::eWhere kPoseFrame{"bone_ani_blend", 88};

}  // namespace

// The copy shares the pose rather than duplicating it, and the added reference pairs with the
// release in the destructor.
eBlendAnimation::eBlendAnimation(const eBlendAnimation& other) : eAnimation(other), pose_(other.pose_), begin_(other.begin_)
{
    if (pose_)
        pose_->AddReference();
}

eBlendAnimation::~eBlendAnimation() { ReleaseReference(pose_); }

eAnimator* eBlendAnimation::CreateAnimator(eSkeleton* skeleton) const { return new eBlendAnimator(this, skeleton); }

// Collects the pose name and frame in the loop and fetches the animation only after it, so when
// "pose" occurs twice the last one counts and only that file is requested.
void eBlendAnimation::Load(xIo::xSdl::eReader& reader)
{
    string tag;
    reader >> tag;
    Tag(eTag(tag));
    string pose;
    bool named = false;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("pose")) {
            it >> pose;
            const string frame = reader.GetIdent(true);
            if (frame != "begin" && frame != "end")
                xDebug::Error(kPoseFrame, format("%1%: blend pose frame must be begin or end, not %2%") % tag % frame);
            // For example, {pose "/units/knight/idle" end} makes this false, and Capture then
            // takes the last frame record as its target.
            begin_ = frame == "begin";
            named = true;
        } else {
            // An item with another key is passed over together with its block, which leaves the
            // reader at the next item.
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
    // Get overwrites the pointer without releasing it, so the reference from an earlier Load has
    // to go first.
    ReleaseReference(pose_);
    if (!named)
        xDebug::Error(kNoPose, format("%1%: blend without \"pose\"") % tag);
    eBinaryAnimations::Get(xIo::eResourceName(pose), pose_);
}

}  // namespace xBone
