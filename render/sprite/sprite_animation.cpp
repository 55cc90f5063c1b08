// A sprite's two animations: started, stopped and reset together, the
// frame that the frame timer shows, and how long a pass still runs.
#include <algorithm>

#include "render/context/render_random.h"
#include "render/sprite/internal/sprite_bitmap.h"
#include "render/material/material.h"
#include "render/sprite/sprite.h"

namespace xRender::xSprite {

void eSprite::ApplyAnimation(uint32_t bits)
{
    const bool realTime = Enabled(F_REAL_TIME);
    if (fxAnimation_.Enabled())
        fxAnimation_.Apply(bits, realTime);
    if (frameAnimation_.Enabled())
        frameAnimation_.Apply(bits, realTime);
    if (!(bits & eAnimation::RESET))
        return;
    if (animator_) {
        NewSeed();
        Invalidate();
    }
    const int count = FrameCount();
    FrameIndex((frameTimer_.Flags() & eTimer::REVERSE) && count > 0 ? count - 1 : 0);
}

bool eSprite::GetFrameIndex(int& index, eTick start) const
{
    const xBitmap::eBitmap* bitmap = material_ ? material_->Bitmap(0) : nullptr;
    if (!bitmap)
        return false;
    // A spread of the frame timer draws for the picture, not for the game.
    const eRenderRandom random;
    float tau = 1;
    const bool running = frameTimer_.Tau(start, tau);
    index = xInternal::FrameIndexByTau(*bitmap, tau);
    return running;
}

void eSprite::UpdateFrameIndex()
{
    if (!frameAnimation_.Enabled() || !frameAnimation_.Running())
        return;
    eTimer::currentTime = CurrentTime(Enabled(F_REAL_TIME));
    int index = frameIndex_;
    if (!GetFrameIndex(index, frameAnimation_.start))
        frameAnimation_.Apply(eAnimation::STOP, Enabled(F_REAL_TIME));
    FrameIndex(index);
}

bool eSprite::AnimationTimes(float& delay, float& length) const
{
    const eTick now = CurrentTime(Enabled(F_REAL_TIME));
    bool found = false;
    float latest = 0;
    const auto consider = [&](const eAnimation& animation, const eTimer& timer) {
        const float pass = timer.LongestPass();
        if (!animation.Enabled() || !(pass > 0))
            return;
        // A running pass began at its start; a stopped one goes on from
        // where it stopped once started again.
        const eTick until = animation.Running() ? now : animation.stop;
        const float begins = float(int64_t(animation.start.milliseconds) - int64_t(until.milliseconds)) * 0.001f;
        if (found && begins + pass <= latest)
            return;
        found = true;
        latest = begins + pass;
        delay = begins;
        length = pass;
    };
    consider(frameAnimation_, frameTimer_);
    if (animator_)
        consider(fxAnimation_, animator_->Timer());
    return found;
}

}  // namespace xRender::xSprite
