// A clipper's rectangles, clipping, haze and painting, and the reflected
// clipper item.
#include "scene/scene/scene_clipper.h"

#include "base/color.h"
#include "geometry/matrix34.h"
#include "render/effect/haze.h"
#include "render/draw/line.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/land/land_queries.h"
#include "scene/scene/internal/scene_settings.h"

namespace xScene {
namespace {

// Needs low <= high: low is tested first, so with crossed limits a value may end up at either one.
float Clamp(float value, float low, float high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128, and 1.0 gives 255. Alpha has to lie
// in 0 to 1 to fit the byte.
eRGBAColor WithAlpha(eRGBAColor color, float alpha)
{
    color.a = uint8_t(alpha * 255.0f + 0.5f);
    return color;
}

struct eBoundLook {
    eRGBAColor color;
    float height;
};

// Gives each bound its own colour and height, so boxes over the same rectangle still differ; haze
// takes the values after the switch.
eBoundLook LookOf(eClipper::eBoundId bound)
{
    switch (bound) {
    case eClipper::BOUND_WORLD:
        return {xColors::MAGENTA, 20};
    case eClipper::BOUND_PATHER:
        return {xColors::YELLOW, 5};
    case eClipper::BOUND_CAMERA:
        return {xColors::CYAN, 10};
    case eClipper::BOUND_HAZE:
        break;
    }
    return {xColors::GREEN, 15};
}

// The rectangle's edges at height z.
void Outline(const Vec4& r, float z, eRGBAColor color, const xRender::xLine::eLiner& liner)
{
    const Vec3 corners[4] = {{r.x, r.y, z}, {r.z, r.y, z}, {r.z, r.w, z}, {r.x, r.w, z}};
    // The modulo joins corner 3 back to corner 0 and closes the loop.
    for (int i = 0; i < 4; ++i)
        liner.Add(corners[i], corners[(i + 1) % 4], color);
}

}  // namespace

void eClipper::Init(const Vec2& size)
{
    GroundChanged();
    for (Vec4& rect : rects_)
        rect = Vec4(-size.x / 2, -size.y / 2, size.x / 2, size.y / 2);
}

// In a world of -256 to 256 with margin 1, x = 300 becomes 255 and z = -60 becomes -50.2. The
// margin must not exceed half the rectangle's width or depth, or the limits passed to Clamp cross.
bool eClipper::Clipped(Vec3& point, float margin) const
{
    const Vec4& world = rects_[BOUND_WORLD];
    const Vec3 was = point;
    point.x = Clamp(point.x, world.x + margin, world.z - margin);
    point.y = Clamp(point.y, world.y + margin, world.w - margin);
    point.z = Clamp(point.z, margin + kLowest, kHighest - margin);
    return point.x != was.x || point.y != was.y || point.z != was.z;
}

// The render haze is one shared object, so the clipper applied last is the one in force.
void eClipper::UpdateHaze() const
{
    xRender::haze.BoundaryWidth(xInternal::hazeBoundaryDistance);
    xRender::haze.Boundary(rects_[BOUND_HAZE]);
}

void eClipper::Paint(eBoundId bound, bool highlighted) const
{
    const eBoundLook look = LookOf(bound);
    const Vec4& r = rects_[bound];
    Matrix34 placement = Matrix34::ID;
    placement.Position() = Vec3((r.x + r.z) / 2, (r.y + r.w) / 2, 0);
    // Half extents around a centre at height 0: a camera bound of -256 to 256 gives 256, 256 and
    // 5, a box from z = -5 to 5.
    const Vec3 half((r.z - r.x) / 2, (r.w - r.y) / 2, look.height / 2);
    {
        const xRender::xLine::eLiner liner(xRender::L_ENTITY, true);
        xRender::DrawBox(half, placement, WithAlpha(look.color, highlighted ? 0.7f : 0.5f), liner);
    }
    const xRender::xLine::eLiner debug(xRender::L_DEBUG, true);
    const eRGBAColor outline = WithAlpha(look.color, highlighted ? 1.0f : 0.5f);
    Outline(r, 0, outline, debug);
    // The inner outline marks where fading begins: WorldBoundOpacity is 1 inside it and falls to 0
    // at the outer one.
    if (bound == BOUND_HAZE) {
        const float d = xInternal::hazeBoundaryDistance;
        Outline(Vec4(r.x + d, r.y + d, r.z - d, r.w - d), 0, outline, debug);
    }
}

// The revision moves on when the reference is taken, not when it is written through, so a kept
// reference must not be used for later changes. A mere read through a non-const clipper picks this
// overload too and counts as a change.
Vec4& eClipper::Rect(eBoundId bound)
{
    GroundChanged();
    return rects_[bound];
}

// Written out because assigning changes existing bounds and has to move the ground revision on,
// which a defaulted operator would not do.
eClipper& eClipper::operator=(const eClipper& other)
{
    GroundChanged();
    for (int i = 0; i < kBounds; ++i)
        rects_[i] = other.rects_[i];
    return *this;
}

// Compares exactly, without a tolerance.
bool eClipper::operator==(const eClipper& other) const
{
    for (int i = 0; i < kBounds; ++i)
        if (rects_[i] != other.rects_[i])
            return false;
    return true;
}

const char* eClipperItem::RIX_Name() const { return "eClipperItem"; }

// The clipper is not const here, so each pass takes the writable Rect and moves the ground
// revision on, even if no value changes.
void eClipperItem::RIX_Handle()
{
    xRix::Param("world", clipper.Rect(eClipper::BOUND_WORLD));
    xRix::Param("camera", clipper.Rect(eClipper::BOUND_CAMERA));
    xRix::Param("pather", clipper.Rect(eClipper::BOUND_PATHER));
    xRix::Param("haze", clipper.Rect(eClipper::BOUND_HAZE));
}

}  // namespace xScene
