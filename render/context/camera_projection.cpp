// The camera's depth range, projection, combined matrices and mirroring.
#include <algorithm>
#include <cmath>

#include "render/context/camera.h"
#include "render/device/internal/device_settings.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/internal/vector_math.h"

namespace xRender {

namespace {

// Turns the view and lens settings into the matrices and planes the rest of the camera reads.
// BuildDepthRange sets the near and far depths, BuildProjection uses them, and BuildCombined
// multiplies view by projection, inverts the product and derives the frustum from both. A change
// to one stage needs the later ones run again in that order, as MakeReflective does.
constexpr float kHalfPi = 1.5707964f;
// The depth range a camera keeps when its planes meet.
constexpr float kLeastDepth = 1.f;

// Width over height of a viewport; a side of no pixels yet (before the
// screen gives the size) counts as square.
float Aspect(const Vec2& size) { return size.x > 0 && size.y > 0 ? size.x / size.y : 1.f; }

}  // namespace

void eCamera::BuildDepthRange()
{
    if (fov_ == 0)
        return;
    if (!constantZRange_) {
        const float h = fov_ / 2;
        const float eyeHeight = sine_ * distance_ + position_.z;
        const float a = kHalfPi - viewAngle_;
        // Measured from straight down, the view's lower edge lies at a - h and its upper edge at a
        // + h. Each edge ray is followed to the highest or lowest terrain, and cos(h) turns its
        // length into depth. With a = 55°, h = 15° and the eye at 57.4 over heights 0 to 25.6,
        // near is about 40 and far about 162.
        float near = std::cos(h) * (eyeHeight - maxHeight_) / std::cos(a - h);
        float far = std::cos(h) * (eyeHeight - minHeight_) / std::cos(a + h);
        const float nearest = distance_ < 25 || viewAngle_ < 0.17453292f ? 0.4f : 5.f;
        near = std::max(near, nearest);
        // Written so that a far of 0/0 (an eye level with the lowest
        // terrain, looking along the horizon) falls back too.
        if (!(far > 0 && far > near))
            far = distance_ + 5000;
        else
            far = std::min(far, distance_ + 5000);
        nearZ_ = near;
        farZ_ = far;
    }
    if (farOverride_ != 0)
        farZ_ = farOverride_;
    if (nearOverride_ != 0)
        nearZ_ = nearOverride_;
    // Either override, even the near one alone, keeps the haze from pulling the far plane in.
    if (farOverride_ == 0 && nearOverride_ == 0 && haze.Enable()) {
        haze.Update();
        farZ_ = std::min(farZ_, haze.End());
    }
    // Overrides or a haze that leave no depth between the planes would
    // divide by zero in the projection.
    if (!(farZ_ > nearZ_))
        farZ_ = nearZ_ + kLeastDepth;
}

void eCamera::BuildProjection()
{
    const float aspect = Aspect(viewPortSize_);
    if (fov_ == 0) {
        const float width = viewPortSize_.x > 0 ? viewPortSize_.x : 1.f;
        const float height = viewPortSize_.y > 0 ? viewPortSize_.y : 1.f;
        // At distance 0 the depth would be scaled to infinity.
        const float depth = distance_ != 0 ? distance_ : 1.f;
        // A view depth equal to distance_ lands at 0.5, and twice that at 1.
        projMatrix_.SetScale(Vec3(2 / width, 2 / height, 0.5f / depth));
        ApplyDepthBias();
        return;
    }
    float t = std::tan(fov_ / 2);
    // The factor is 1 at 4:3. At other shapes it cancels the aspect in e[5], so the vertical
    // extent stays fixed and the width follows the viewport.
    if (wideScreenCorrect_)
        t *= 0.75f * aspect;
    const float s = 1 / t;
    projMatrix_.SetIdentity();
    projMatrix_.e[0] = s;
    projMatrix_.e[5] = s * aspect;
    // With w equal to the view depth, near maps to 0 and far to 1: for 5 and 105 the terms are
    // 1.05 and -5.25, and depth 105 gives (110.25 - 5.25) / 105 = 1.
    projMatrix_.e[10] = farZ_ / (farZ_ - nearZ_);
    projMatrix_.e[11] = 1;
    projMatrix_.e[14] = -nearZ_ * farZ_ / (farZ_ - nearZ_);
    projMatrix_.e[15] = 0;
    ApplyDepthBias();
}

void eCamera::ApplyDepthBias()
{
    if (depthBias_ == 0)
        return;
    Matrix44 shift;
    shift.SetIdentity();
    // Multiplied in after the projection, this term is scaled by w, so the divide leaves the same
    // screen depth shift at any distance.
    shift.e[14] = -(depthBias_ * xInternal::scaleBias.Value() / 65535);
    Matrix44 biased;
    biased.SetMultiply(projMatrix_, shift);
    projMatrix_ = biased;
}

void eCamera::SetXform(const Matrix44& projection)
{
    viewMatrix_.SetIdentity();
    basisView_ = false;
    projMatrix_ = projection;
    BuildCombined();
}

void eCamera::SetDepthBias(float bias)
{
    if (!xInternal::useDepthBias.Value()) {
        depthBias_ = bias;
        BuildProjection();
        BuildCombined();
        return;
    }
    if (dev != nullptr)
        dev->SetDepthBias(static_cast<int>(bias));
    // A bias set while the setting was off is still in the projection and would add to the
    // device's.
    if (depthBias_ != 0) {
        depthBias_ = 0;
        BuildProjection();
        BuildCombined();
    }
}

void eCamera::BuildCombined()
{
    viewMatrix44_ = Matrix44(viewMatrix_);
    xformMatrix_.SetMultiply(viewMatrix44_, projMatrix_);
    unxformMatrix_.SetInvert(xformMatrix_);
    if (std::fabs(fov_) < 1e-5f) {
        parameters_.HorizonInView = false;
        return;
    }
    BuildFrustum();
    const Vec3& d = parameters_.Direction;
    const Vec3& n = frustum_.planes[xGeometry::eFrustum::eTop].normal;
    // The top plane's outward normal leans back against the view direction once the upper edge
    // reaches the horizon: looking 10° down with a half height of 15° does, 35° down does not.
    // Views within about 8° of vertical are ruled out.
    parameters_.HorizonInView = std::fabs(d.z) < 0.99f && d.x * n.x + d.y * n.y <= 0;
}

void eCamera::MakeReflective(const xGeometry::ePlaneGeneric<Vec3>& plane)
{
    const Vec3& n = plane.normal;
    Matrix34 mirror;
    mirror.AxisX() = Vec3(1 - 2 * n.x * n.x, -2 * n.x * n.y, -2 * n.x * n.z);
    mirror.AxisY() = Vec3(-2 * n.y * n.x, 1 - 2 * n.y * n.y, -2 * n.y * n.z);
    mirror.AxisZ() = Vec3(-2 * n.z * n.x, -2 * n.z * n.y, 1 - 2 * n.z * n.z);
    // Points map to p - 2(n·p + offset)n. For n = (0, 0, 1) and offset -10, height 30 becomes -10.
    mirror.Position() = n;
    mirror.Position().Scale(-2 * plane.offset);
    position_ = mirror.Xform(position_);
    parameters_.Target = mirror.Xform(parameters_.Target);
    parameters_.Origin = mirror.Xform(parameters_.Origin);
    Matrix34 view;
    view.SetMultiply(mirror, viewMatrix_);
    basisView_ = false;
    viewMatrix_ = view;
    unpitchMatrix_.AxisX() = Vec3(view.e[0], view.e[3], view.e[6]);
    unpitchMatrix_.AxisY() = Vec3(-view.e[1], -view.e[4], -view.e[7]);
    unpitchMatrix_.AxisZ() = Vec3(view.e[2], view.e[5], view.e[8]);
    BuildDepthRange();
    BuildProjection();
    BuildCombined();
    // BuildCombined has just replaced the frustum, so this has to come last.
    frustum_.MakeReflective();
}

void GetFrustumProjection(Vec3 corners[4])
{
    const eCamera& camera = *cameraPerspective;
    constexpr float kScreen[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Vec3& eye = camera.Origin();
    for (int i = 3; i >= 0; --i) {
        const Vec3 screen(kScreen[i][0], kScreen[i][1], 1);
        const Vec3 far = camera.UnXform(screen);
        // An upper edge ray at or above the horizon meets the ground plane behind the eye or
        // nowhere, so the far point is taken without comparing.
        if (camera.Parameters().HorizonInView && i >= 2) {
            corners[i] = far;
            continue;
        }
        Vec3 ground = screen;
        camera.UnXform(ground, camera.Position().z);
        corners[i] = (ground - eye).Norm2() < (far - eye).Norm2() ? ground : far;
    }
}

}  // namespace xRender
