#pragma once
// What sprites read of their bitmap: frames, axis and the animation its
// description gives. A bitmap without frames shows its whole surface as
// its one frame.
#include <cstdint>

#include "base/point2.h"
#include "base/string.h"
#include "render/render_api.h"
#include "render/sprite/sprite_types.h"

namespace xRender::xBitmap {
class eBitmap;
}

namespace xRender::xSprite::xInternal {

// The animation settings of a bitmap's description.
struct eBitmapAnimation {
    uint8_t timerFlags = 0;  // eTimer bits: reverse, loop, ping-pong
    float duration = 0;      // seconds
    bool play = false;       // starts at creation
    bool asyncStart = false; // instances start out of step
};

// The bitmap of the name, made when nothing holds it; one reference for
// the caller.
RENDER_LOCAL xBitmap::eBitmap* BitmapByName(const string& name);
RENDER_LOCAL int FrameCount(const xBitmap::eBitmap& bitmap);
// The frame's rectangle (the nearest frame for an index outside them; the
// surface's size without frames) and the bitmap's axis.
RENDER_LOCAL void Frame(const xBitmap::eBitmap& bitmap, int index, eRect& frame, ePoint2Generic<int>& axis);
RENDER_LOCAL eBitmapAnimation Animation(const xBitmap::eBitmap& bitmap);
// The blend mode the description gives; 0 when none.
RENDER_LOCAL uint16_t BlendMode(const xBitmap::eBitmap& bitmap);
// The frame shown at phase tau of the frame timer.
RENDER_LOCAL int FrameIndexByTau(const xBitmap::eBitmap& bitmap, float tau);

}  // namespace xRender::xSprite::xInternal
