// The selection frame: where it is on the screen and in the camera's
// projection space, and its painting.
#include <algorithm>
#include <cmath>

#include "app/scene_control.h"
#include "app/scene_control_list.h"
#include "base/color.h"
#include "render/context/camera.h"
#include "render/draw/line.h"
#include "ui/controls.h"

namespace xSceneControl {

namespace {

// The frame's fill: black, seen through.
constexpr uint8_t kFillVisibility = 32;

// The point through the matrix (row vectors) with the perspective divide; a
// w too near 0 is held at +-0.00001.
Vec3 Transform(const Matrix44& m, const Vec3& p)
{
    const float* e = m.e;
    const float x = p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12];
    const float y = p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13];
    const float z = p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14];
    float w = p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15];
    if (std::fabs(w) <= 0.00001f)
        w = w > 0.0f ? 0.00001f : -0.00001f;
    return Vec3(x / w, y / w, z / w);
}

}  // namespace

void eSceneControl::Render()
{
    if (IsCurrent())
        Paint();
}

void eSceneControl::Paint()
{
    if (phase_ != SP_FRAMING)
        return;
    const eRect r = SelectionRect();
    if (!(r.left < r.right && r.top < r.bottom))
        return;
    {
        const xRender::xLine::eLiner liner(xRender::L_INFO, true);
        xRender::DrawRect(eRect{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1}, xColors::GRAY, liner);
        xRender::DrawRect(r, xColors::WHITE, liner);
    }
    if (!FillSelection())
        return;
    // Over the frame less its sides.
    const eRGBAColor colour(xColors::BLACK.r, xColors::BLACK.g, xColors::BLACK.b, kFillVisibility);
    xUi::PaintStretched(*eControls::Get()->Fill(), xRender::L_INFO, r.left + 1, r.top, r.right - r.left - 2,
                        r.bottom - r.top, colour);
}

eRect eSceneControl::SelectionRect() const
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec2 a = CameraToScreen(camera.Xform(frameStartWorld_));
    const Vec2 b = CameraToScreen(camera.Xform(frameEndWorld_));
    return eRect{int(std::lround(std::min(a.x, b.x))), int(std::lround(std::min(a.y, b.y))),
                 int(std::lround(std::max(a.x, b.x))), int(std::lround(std::max(a.y, b.y)))};
}

xGeometry::eBoxGeneric<Vec3> eSceneControl::SelectionRegion() const
{
    const Matrix44& m = xRender::cameraPerspective->XFormMatrix();
    Vec3 a = Transform(m, frameStartWorld_);
    Vec3 b = Transform(m, frameEndWorld_);
    a.z = 0.0f;
    b.z = 1.0f;
    return xGeometry::eBoxGeneric<Vec3>{Vec3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)),
                                        Vec3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z))};
}

}  // namespace xSceneControl
