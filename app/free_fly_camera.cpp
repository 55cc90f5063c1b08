// The free-fly camera's flight step.
#include <algorithm>
#include <cmath>

#include "app/free_fly.h"
#include "app/internal/app_settings.h"
#include "render/context/camera.h"

namespace xSceneControl {

namespace {

constexpr float kRest = 0.00001f;
// Just short of straight up or down.
constexpr float kPitchLimit = 1.5707864f;

Vec3 Times(const Vec3& v, float k) { return Vec3(v.x * k, v.y * k, v.z * k); }

float Clamp(float value, float limit) { return std::min(std::max(value, -limit), limit); }

// Toward zero by the step; within it, zero.
float Decay(float value, float step) { return value > step ? value - step : value < -step ? value + step : 0.0f; }

// The unit vector, or the unit x one for one too short to turn.
Vec2 UnitOr(const Vec2& v)
{
    const float length2 = v.x * v.x + v.y * v.y;
    // The limit applies to the squared length, so vectors up to about 0.0032 long count as too
    // short.
    if (length2 <= kRest)
        return Vec2(1.0f, 0.0f);
    const float length = std::sqrt(length2);
    return Vec2(v.x / length, v.y / length);
}

}  // namespace

eCameraControlFreeFly::~eCameraControlFreeFly() = default;

void eCameraControlFreeFly::Update(bool, float dt)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec3 towards = camera.Position() - camera.Origin();
    // An eye on its look-at point gives no direction, and the division would be by zero; straight
    // up stands in.
    const Vec3 f = towards.Norm2() <= 1e-10f ? Vec3(0.0f, 0.0f, 1.0f) : towards / towards.Norm();
    eRates& r = rates;
    if (std::fabs(r.yaw) <= kRest && std::fabs(r.pitch) <= kRest && std::fabs(r.strafe) <= kRest &&
        std::fabs(r.glide) <= kRest && std::fabs(r.lift) <= kRest && std::fabs(r.forward) <= kRest)
        return;
    camera.DisableUpdate(true);
    const float move = xApp::xInternal::freeflyMoveSpeed;
    // Clamped before scaling, so the setting fixes the top speed however much input has added up.
    // The product is stored back, and the decay below works on it.
    r.forward = Clamp(r.forward, 1.0f) * float(xApp::xInternal::freeflyZoomSpeed);
    r.strafe = Clamp(r.strafe, 1.0f) * move;
    r.glide = Clamp(r.glide, 1.0f) * move;
    r.lift = Clamp(r.lift, 1.0f) * move;
    r.yaw = Clamp(r.yaw, 10.0f);
    r.pitch = Clamp(r.pitch, 10.0f);

    const Vec2 side = UnitOr(Vec2(-f.y, f.x));
    const Vec2 ahead = UnitOr(Vec2(f.x, f.y));
    // Perpendicular to f and as long as f's horizontal part: a level view gives (0, 0, 1), while f
    // = (0.6, 0, 0.8) gives (-0.48, 0, 0.36), length 0.6. Lift therefore weakens as the view
    // steepens.
    const Vec3 up(-f.z * f.x, -f.z * f.y, f.x * f.x + f.y * f.y);
    const Vec3 step = Times(f, r.forward) + Times(Vec3(side.x, side.y, 0.0f), r.strafe) +
                      Times(Vec3(ahead.x, ahead.y, 0.0f), r.glide) + Times(up, r.lift);
    // A forward rate of 0.2 with dt 1 moves the point by 0.2 x 5 = 1 along f.
    camera.Position(camera.Position() + Times(step, 5.0f * dt));
    // Limited at both ends so the view can't tip over the vertical; yaw has no such limit.
    camera.ViewAngle(Clamp(camera.ViewAngle() + r.pitch * dt * 0.01f, kPitchLimit));
    camera.YawAngle(camera.YawAngle() - r.yaw * dt * 0.01f);
    camera.DisableUpdate(false);
    camera.Update("free_fly");

    // A fixed amount per step, whatever dt is: 0.12 goes to 0.07, 0.02, then exactly 0, which lets
    // the rest test above end the flight. A held key adds 0.1, more than the 0.05 lost here.
    for (float* linear : {&r.forward, &r.strafe, &r.glide, &r.lift})
        *linear = Decay(*linear, 0.05f);
    r.yaw = Decay(r.yaw, 0.2f);
    r.pitch = Decay(r.pitch, 0.2f);
}

}  // namespace xSceneControl
