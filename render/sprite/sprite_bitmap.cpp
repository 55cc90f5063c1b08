// Sprites' view of bitmaps: frames, axis, the animation settings and the
// blend mode of the bitmap's description.
#include <algorithm>

#include "render/bitmap/bitmap.h"
#include "render/sprite/internal/sprite_bitmap.h"
#include "render/sprite/sprite_timer.h"
#include "render/surface/surface.h"

namespace xRender::xSprite::xInternal {

xBitmap::eBitmap* BitmapByName(const string& name)
{
    // The cache's bitmap, which knows its images and description; one of
    // its own only where the cache refuses the name.
    if (xBitmap::eBitmap* cached = xBitmap::Get(name, true))
        return cached;
    string expanded = name;
    xBitmap::ExpandName(&expanded);
    const xIo::eResourceName* found = xBitmap::Find(expanded);
    return new xBitmap::eBitmap(found ? *found : xIo::eResourceName(expanded));
}

int FrameCount(const xBitmap::eBitmap& bitmap)
{
    // A bitmap without frames shows its surface as one.
    return bitmap.Frames().empty() ? 1 : static_cast<int>(bitmap.Frames().size());
}

void Frame(const xBitmap::eBitmap& bitmap, int index, eRect& frame, ePoint2Generic<int>& axis)
{
    const auto& frames = bitmap.Frames();
    if (frames.empty()) {
        const eSurface* surface = bitmap.Surface();
        frame = surface ? eRect{0, 0, surface->Size().x, surface->Size().y} : eRect{};
    } else {
        // An index outside the frames shows the nearest one.
        const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), frames.size() - 1);
        frame = frames[at].rect;
    }
    axis = bitmap.Axis();
}

eBitmapAnimation Animation(const xBitmap::eBitmap& bitmap)
{
    using xBitmap::eBitmap;
    const uint16_t flags = bitmap.Flags();
    eBitmapAnimation animation;
    animation.timerFlags = static_cast<uint8_t>(((flags & eBitmap::kReverse) ? eTimer::REVERSE : 0) |
                                                ((flags & eBitmap::kLoop) ? eTimer::LOOP : 0) |
                                                ((flags & eBitmap::kPingPong) ? eTimer::PINGPONG : 0));
    animation.duration = bitmap.AnimationDuration();
    animation.play = (flags & eBitmap::kPlay) != 0;
    animation.asyncStart = (flags & eBitmap::kAsyncStart) != 0;
    return animation;
}

uint16_t BlendMode(const xBitmap::eBitmap& bitmap) { return bitmap.Flags() & xBitmap::eBitmap::kBlendMask; }

int FrameIndexByTau(const xBitmap::eBitmap& bitmap, float tau)
{
    const int index = bitmap.GetFrameIndexByTau(tau);
    return index < 0 ? 0 : index;
}

}  // namespace xRender::xSprite::xInternal
