// A sprite's quad: the rectangle it draws, its four vertices with the FX
// animation's colour and transform, and the box they span.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "render/sprite/internal/sprite_visible.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_render_info.h"
#include "render/surface/surface.h"

namespace xRender::xSprite {

namespace {

constexpr xDebug::eWhere kBlockParam{"sprite", 612};

// Scales positions only, never texture coordinates: under F_WORLD a quad 32 pixels wide becomes
// 1.6 units wide.
constexpr float kWorldUnitsPerPixel = 0.05f;
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

// Writes exactly four vertices, so out must have room for them. The order is (x0, y0), (x0, y1),
// (x1, y0), (x1, y1). A transform moves the positions alone; the normal stays (0, 0, 1) whatever
// the turn.
void Corners(const eRenderInfo& info, const Matrix34* transform, eVertex* out)
{
    // The four tables share one index: reordering one without the others would pair a corner with
    // another corner's texel.
    const float xs[4] = {info.x0, info.x0, info.x1, info.x1};
    const float ys[4] = {info.y0, info.y1, info.y0, info.y1};
    const float ss[4] = {info.s0, info.s0, info.s1, info.s1};
    const float ts[4] = {info.t0, info.t1, info.t0, info.t1};
    for (int i = 0; i < 4; ++i) {
        eVertex& v = out[i];
        v.position = Vec3(xs[i], ys[i], 0);
        if (transform)
            v.position = transform->Xform(v.position);
        v.normal = Vec3(0, 0, 1);
        v.color = info.color;
        v.s = ss[i];
        v.t = ts[i];
    }
}

eRenderInfo RenderInfo(const eSprite& sprite, bool wholeFrame)
{
    eRenderInfo info;
    const eRect& frame = sprite.Frame();
    const eSurface* surface = sprite.Surface();
    eRect r = frame;
    ePoint2Generic<int> axis = sprite.Axis();
    // wholeFrame wins over F_WHOLE_SURFACE. For a whole surface the axis is left as it is, so it
    // then counts from the surface's corner and not from the frame's.
    if (!wholeFrame && sprite.Enabled(eSprite::F_WHOLE_SURFACE)) {
        r = surface ? eRect{0, 0, surface->Size().x, surface->Size().y} : eRect{0, 0, frame.Width(), frame.Height()};
    } else if (!wholeFrame) {
        // With a frame from 0 to 32, an axis at 16 and a clip starting at 8, r.left is 8 and the
        // axis becomes 8. x0 is then -8, just where texel 8 lay in the uncut quad that began at
        // -16.
        r = xInternal::Visible(sprite);
        // The picture stays where it was: the axis moves with the cut.
        axis.x -= r.left - frame.left;
        axis.y -= r.top - frame.top;
    }
    info.x0 = float(-axis.x);
    info.y0 = float(-axis.y);
    info.x1 = info.x0 + float(r.Width());
    info.y1 = info.y0 + float(r.Height());
    // A frame of no size maps onto no texels rather than dividing by 0.
    const float w = float(surface ? surface->DXSize().x : frame.Width());
    const float h = float(surface ? surface->DXSize().y : frame.Height());
    // r is in texels, so dividing by the device surface's size gives the 0 to 1 range that texture
    // coordinates use.
    const float sx = w > 0 ? 1 / w : 0;
    const float sy = h > 0 ? 1 / h : 0;
    info.s0 = float(r.left) * sx;
    info.t0 = float(r.top) * sy;
    info.s1 = float(r.right) * sx;
    info.t1 = float(r.bottom) * sy;
    if (sprite.Enabled(eSprite::F_WORLD)) {
        info.x0 *= kWorldUnitsPerPixel;
        info.y0 *= kWorldUnitsPerPixel;
        info.x1 *= kWorldUnitsPerPixel;
        info.y1 *= kWorldUnitsPerPixel;
    }
    // Each edge moves half a texel inwards, which keeps filtering from blending in texels beyond
    // the rectangle. For texels 0 to 32 of a surface 64 wide, s runs from 0.0078125 to 0.4921875
    // instead of 0 to 0.5.
    if (sprite.Enabled(eSprite::F_HALF_TEXEL)) {
        info.s0 += 0.5f * sx;
        info.t0 += 0.5f * sy;
        info.s1 -= 0.5f * sx;
        info.t1 -= 0.5f * sy;
    }
    return info;
}


// Builds the quad from RenderInfo, lets the animator change its colour and fill in a transform,
// then writes the corners through Corners. The vertices must have room for four.
void eSprite::InitVertices(eTick start, uint32_t seed, eVertex* vertices, const eTimer* timer)
{
    eRenderInfo info = RenderInfo(*this, false);
    Matrix34 moved;
    Matrix34* transform = nullptr;
    if (animator_) {
        const xRnd::eSeeded random(seed);
        // currentTime is shared by all timers, and eTimer::Tau measures against it. It has to be
        // set from this sprite's own clock before Update, or a phase could be taken from the time
        // another sprite left there.
        eTimer::currentTime = CurrentTime(Enabled(F_REAL_TIME));
        transform = &moved;
        const bool running = animator_->Update(transform, info.color, start, timer);
        // A finished run is stopped, which records the stop time. A later START then moves the
        // start on by the time spent stopped.
        if (!running && fxAnimation_.Enabled() && fxAnimation_.Running())
            fxAnimation_.Apply(eAnimation::STOP, Enabled(F_REAL_TIME));
    }
    Corners(info, transform, vertices);
    Enable(F_VERTICES_VALID);
}

// The built corners are kept in vertices_ and reused while they are valid and the animator, if
// there is one, is constant; otherwise each call builds them again. The changes below go into the
// copy in out, so they do not add up from call to call.
void eSprite::UpdateVertices(eVertex* out, const Matrix34* extra)
{
    if (!VerticesValid() || (animator_ && !animator_->Constant()))
        InitVertices(fxAnimation_.start, seed_, vertices_, nullptr);
    for (int i = 0; i < 4; ++i) {
        out[i] = vertices_[i];
        if (extra) {
            out[i].position = extra->Xform(out[i].position);
        } else if (Enabled(F_HALF_PIXEL)) {
            // Direct3D 9 puts pixel centres at whole coordinates, so the half-pixel shift lines
            // texels up with pixels. It is skipped when an extra matrix places the quad.
            out[i].position.x -= 0.5f;
            out[i].position.y -= 0.5f;
        }
    }
}

// Changes the kept corners in place, around the origin of sprite space. Calls therefore add up
// (FX_SCALE by 2 twice gives 4) and last until InitVertices builds the corners again.
void eSprite::BlockParam(int channel, float value)
{
    switch (channel) {
    case FX_SCALE:
        for (eVertex& v : vertices_) {
            v.position.x *= value;
            v.position.y *= value;
        }
        break;
    case FX_SCALEX:
        for (eVertex& v : vertices_)
            v.position.x *= value;
        break;
    case FX_SCALEY:
        for (eVertex& v : vertices_)
            v.position.y *= value;
        break;
    case FX_TURN: {
        const float c = std::cos(value * kRadiansPerDegree);
        const float s = std::sin(value * kRadiansPerDegree);
        for (eVertex& v : vertices_) {
            // Both old coordinates are read first, because the new y needs the x from before the
            // turn. A turn of 90 takes (1, 0) to (0, 1).
            const float x = v.position.x;
            const float y = v.position.y;
            v.position.x = x * c - y * s;
            v.position.y = x * s + y * c;
        }
        break;
    }
    default:
        xDebug::Error(kBlockParam, "BlockParam for required channel not implemented");
    }
}

// Measures what UpdateVertices would draw, so it may rebuild the kept corners and stop a finished
// animation. A billboard needs cameraPerspective to be set.
void eSprite::GetBound(xGeometry::eBox3& box)
{
    eVertex corners[4];
    UpdateVertices(corners, Enabled(F_BILLBOARD) ? &cameraPerspective->UnpitchMatrix() : nullptr);
    // Starting from a corner and not from zero keeps the origin out of the box of a quad that lies
    // away from it.
    box.min = box.max = corners[0].position;
    for (const eVertex& v : corners) {
        box.min.x = std::min(box.min.x, v.position.x);
        box.min.y = std::min(box.min.y, v.position.y);
        box.min.z = std::min(box.min.z, v.position.z);
        box.max.x = std::max(box.max.x, v.position.x);
        box.max.y = std::max(box.max.y, v.position.y);
        box.max.z = std::max(box.max.z, v.position.z);
    }
}

}  // namespace xRender::xSprite
