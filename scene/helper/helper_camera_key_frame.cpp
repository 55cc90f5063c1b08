#include "scene/helper/helper_camera_key_frame.h"

#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "render/context/camera.h"
#include "rix/serve_param.h"

namespace xHelper::xCamera {
namespace {

constexpr xDebug::eWhere kNotFinite{"helper_camera_key_frame", __LINE__};
constexpr float kHalfPi = 1.5707964f;
constexpr float kDegrees = 57.29578f;
constexpr float kRadians = 0.017453292f;
constexpr float kDefaultEpsilon = 1e-5f;

bool Finite(float value) { return std::isfinite(value); }
bool Finite(const Vec3& value) { return Finite(value.x) && Finite(value.y) && Finite(value.z); }

// Serves the field through a copy: what a set or load brings is taken only
// when it is a finite number, so that no NaN reaches the camera.
template <class T>
void ParamFinite(const char* name, T& field, const xRix::eValueInfo* info = nullptr)
{
    T value = field;
    xRix::Param(name, value, info);
    if (!Finite(value)) {
        xDebug::Warning(0, kNotFinite, format("Camera key frame: \"%1%\" is not a finite number") % name);
        return;
    }
    field = value;
}

// The Hermite blend of two values and their tangents at the eased e.
template <class T>
T Hermite(const T& p0, const T& m0, const T& p1, const T& m1, float e)
{
    const float e2 = e * e;
    const float e3 = e2 * e;
    const float h00 = 2 * e3 - 3 * e2 + 1;
    const float h10 = e3 - 2 * e2 + e;
    const float h01 = 3 * e2 - 2 * e3;
    const float h11 = e3 - e2;
    T out = p0;
    out *= h00;
    T part = m0;
    part *= h10;
    out += part;
    part = p1;
    part *= h01;
    out += part;
    part = m1;
    part *= h11;
    out += part;
    return out;
}

}  // namespace

eKeyFrame::~eKeyFrame() = default;

void eKeyFrame::FromCamera()
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    look_at = camera.Position();
    fov = camera.FOV();
    const float d = camera.Distance();
    const float p = kHalfPi - camera.ViewAngle();
    const float y = kHalfPi - camera.YawAngle();
    position = look_at + Vec3(d * std::cos(y) * std::sin(p), d * std::sin(y) * std::sin(p), d * std::cos(p));
}

float eKeyFrame::Ease(float t, float a, float b) const
{
    const float sum = a + b;
    if (std::fabs(sum) < 1e-5f)
        return t;
    if (sum > 1) {
        a /= sum;
        b /= sum;
    }
    const float v = 1 / (2 - a - b);
    // A parameter below 0 (a time before the first key frame) with no
    // acceleration share takes the constant-speed branch, which stays
    // finite where the acceleration branch would divide by a = 0.
    if (t < a && a > 0)
        return v * t * t / a;
    if (t < 1 - b)
        return v * (2 * t - a);
    if (b == 0)
        return 1;
    return 1 - v * (1 - t) * (1 - t) / b;
}

void eKeyFrame::Calculate(const eKeyFrame& k0, const eKeyFrame& k1, float t)
{
    const float e = Ease(t, k0.ease_from, k1.ease_to);
    position = Hermite(k0.position, k0.position_tangent, k1.position, k1.position_tangent, e);
    look_at = Hermite(k0.look_at, k0.look_at_tangent, k1.look_at, k1.look_at_tangent, e);
    fov = Hermite(k0.fov, k0.fov_tangent, k1.fov, k1.fov_tangent, e);
}

void eKeyFrame::RIX_Handle()
{
    ParamFinite("time", time);
    ParamFinite("position", position);
    ParamFinite("look_at", look_at);
    // Shown in degrees to a tenth.
    const float shown = std::round(fov * kDegrees * 10) * 0.1f;
    float degrees = shown;
    ParamFinite("fov", degrees);
    if (degrees != shown)
        fov = degrees * kRadians;
    const xRix::eValueInfo fromInfo(xRix::eValueInfo::eStored, std::fabs(ease_from) >= kDefaultEpsilon);
    ParamFinite("ease_from", ease_from, &fromInfo);
    const xRix::eValueInfo toInfo(xRix::eValueInfo::eStored, std::fabs(ease_to) >= kDefaultEpsilon);
    ParamFinite("ease_to", ease_to, &toInfo);
    const xRix::eValueInfo tensionInfo(xRix::eValueInfo::eStored, std::fabs(tension - 1) >= kDefaultEpsilon);
    ParamFinite("tension", tension, &tensionInfo);
}

void eKeyFrame::RIX_Export(string* text, const xRix::eValueInfo&) { *text = format("( %1%s )") % time; }

void PutOnCamera(const eKeyFrame& frame)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec3 d = frame.look_at - frame.position;
    camera.DisableUpdate(true);
    camera.FOV(frame.fov);
    camera.Position(frame.look_at);
    Vec3 u(0, 0, 1);
    float distance = 0;
    if (d.Norm2() > 1e-10f) {
        distance = d.Norm();
        u = d / distance;
    }
    camera.Distance(distance);
    // A unit vector's z may round past 1, out of acos's domain.
    camera.ViewAngle(std::acos(std::clamp(u.z, -1.0f, 1.0f)) - kHalfPi);
    camera.YawAngle(-kHalfPi - std::atan2(u.y, u.x));
    camera.DisableUpdate(false);
    camera.Update(nullptr);
}

}  // namespace xHelper::xCamera
