// The texture-coordinate animation: its block, its view and the channels'
// advance.
#include "scene/bone/bone_uv_animation.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_walk.h"
#include "scene/view/view_poly.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kLoaded{"bone_ani_uv", 77};
constexpr xDebug::eWhere kNoView{"bone_ani_uv", 131};
// How near a bound, in the channel's own units, counts as having reached it.
constexpr float kTolerance = 1e-5f;
// A speed of 0.02 in the block becomes 0.02 * 50 = 1 unit per second.
constexpr float kUnitsPerSpeed = 50;

using eChannel = eUvAnimation::eChannel;
using eChannelState = eUvAnimator::eChannelState;

// "from to speed" and the options up to the end of the item.
void LoadChannel(xIo::xSdl::eReader& reader, eChannel& channel)
{
    reader >> channel.from >> channel.to >> channel.speed;
    channel.speed *= kUnitsPerSpeed;
    // Earlier option bits stay set, so a second item for the same channel replaces the numbers but
    // keeps the options it does not name.
    channel.flags |= eChannel::ePresent;
    while (!reader.End()) {
        const string option = reader.GetIdent(true);
        uint8_t bit = 0;
        if (option == "pingpong") {
            bit = eChannel::ePingpong;
        } else if (option == "random_start_phase") {
            bit = eChannel::eRandomStart;
        } else {
            // The reader's own error, naming the file and the line.
            reader.Back();
            reader.GetToken(xIo::xSdl::lexBlockEnd);
        }
        bool on = false;
        reader >> on;
        // An option given as 0 clears its bit, so "pingpong 0" undoes an earlier "pingpong 1".
        channel.flags = on ? uint8_t(channel.flags | bit) : uint8_t(channel.flags & ~bit);
    }
}

// The channel begins at from, going forward, unless a random start is asked for.
eChannelState Start(const eChannel& channel)
{
    eChannelState state;
    state.value = channel.from;
    if (channel.flags & eChannel::eRandomStart) {
        // Scales the draw by 2 to the power -24: a draw of 8388608 gives r = 0.5, which between 2
        // and 4 starts the value at 3.
        const float r = float(xRnd::std.Next()) * (1.0f / 16777216.0f);
        state.value = channel.from + (channel.to - channel.from) * r;
        if (channel.flags & eChannel::ePingpong)
            state.forward = (xRnd::std.Next() & 1u) != 0;
    }
    return state;
}

// Moves the value one step, then tests only the bound it is heading for. The tests take from as
// the lower bound and to as the upper.
void Advance(const eChannel& channel, eChannelState& state, float delta)
{
    if (!(channel.flags & eChannel::ePresent))
        return;
    const float step = channel.speed * delta;
    state.value += state.forward ? step : -step;
    const bool pingpong = (channel.flags & eChannel::ePingpong) != 0;
    // With a negative speed, forward means falling towards from, so both signs have to be
    // compared.
    const bool towardsTo = state.forward == (channel.speed > 0);
    if (towardsTo) {
        // Swinging from 0 to 1 with steps of 0.25, a value of 0.9 goes to 1.15 and only turns
        // round; the next step brings it back to 0.9. It is not turned again while still above 1,
        // because the bound ahead is now from. Without pingpong the value restarts exactly at from
        // and the overshoot is dropped.
        if (channel.to - state.value < kTolerance) {
            if (pingpong)
                state.forward = !state.forward;
            else
                state.value = channel.from;
        }
    } else if (state.value - channel.from < kTolerance) {
        if (pingpong)
            state.forward = !state.forward;
        else
            state.value = channel.to;
    }
}

}  // namespace

eUvAnimation::eUvAnimation() { Flags(eResumable | eAutostart); }

eAnimator* eUvAnimation::CreateAnimator(eSkeleton* skeleton) const { return new eUvAnimator(this, skeleton); }

void eUvAnimation::Load(xIo::xSdl::eReader& reader)
{
    // Either channel being present marks the animation as loaded; a block that held no channel
    // does not.
    if ((u_.flags | v_.flags) & eChannel::ePresent)
        xDebug::Error(kLoaded, "Animation already loaded");
    if (reader.Test(xIo::xSdl::lexString)) {
        string tag;
        reader >> tag;
        Tag(eTag(tag));
    }
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("name")) {
            string tag;
            it >> tag;
            Tag(eTag(tag));
        } else if (it.IsKey("shiftu")) {
            // The channel's values are taken from the reader itself, up to the end of this item,
            // not through the iterator.
            LoadChannel(reader, u_);
        } else if (it.IsKey("shiftv")) {
            LoadChannel(reader, v_);
        } else if (it.IsKey("view")) {
            string view;
            it >> view;
            view_ = eTag(view);
        } else if (it.IsKey("autostart")) {
            bool on = false;
            it >> on;
            // Changes the autostart bit alone, so the animation stays resumable.
            Flags(on ? uint8_t(Flags() | eAutostart) : uint8_t(Flags() & ~eAutostart));
        } else {
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

eUvAnimator::eUvAnimator(const eUvAnimation* animation, eSkeleton* skeleton) : eAnimator(animation)
{
    const eTag& name = animation->View();
    // The walk goes on while the callback returns true, so it ends at the first poly view of that
    // name. The type is tested before the cast.
    if (skeleton)
        xInternal::EachViewWhile(skeleton, [&](eView* view) {
            if (view && view->Type() == ePolyView::static_type && view->Name() == name)
                view_ = ePolyView::Cast(view);
            return view_ == nullptr;
        });
    if (!view_)
        xDebug::Error(kNoView, format("UV animation: view \"%1%\" not found") % name.str());
    // U starts before V: both may draw from the same random generator, so swapping them would
    // change the phases they get.
    u_ = Start(animation->U());
    v_ = Start(animation->V());
}

bool eUvAnimator::Operation(const eAnimationFlags& flags, float value)
{
    // Stop wins over any other flag in the same request. The channel values are kept, so a later
    // start goes on from where they stood.
    if (flags.Any(ANM_STOP)) {
        stopped_ = true;
        return false;
    }
    stopped_ = false;
    if (flags.Any(ANM_SET_FRAME)) {
        const eChannel& u = Uv().U();
        const eChannel& v = Uv().V();
        // With bounds 2 and 4, a value of 0.25 gives 2.5. The fraction is not clamped and the
        // direction of travel stays as it was.
        u_.value = u.from + (u.to - u.from) * value;
        v_.value = v.from + (v.to - v.from) * value;
        if (flags.Any(ANM_APPLY))
            Show();
    }
    return true;
}

// Never reports an end of its own; the animation runs until it is stopped.
eAnimator::eStatus eUvAnimator::Quant()
{
    Advance(Uv().U(), u_, eQuantImpl::delta);
    Advance(Uv().V(), v_, eQuantImpl::delta);
    Show();
    return eRunsOn;
}

// Both offsets are handed over together; a channel the block left out contributes 0.
void eUvAnimator::Show() const
{
    // Without a view there is no mesh to hand the offsets to.
    if (view_ && view_->Mesh())
        view_->Mesh()->UVTransform(true, u_.value, v_.value);
}

}  // namespace xBone
