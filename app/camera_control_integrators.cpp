// The camera control's height smoothing, its linear move and the sample
// pattern of the ground under the eye.
#include <algorithm>
#include <cmath>

#include "app/camera_control.h"
#include "app/internal/app_settings.h"
#include "render/context/camera.h"
#include "render/context/operation_id.h"
#include "render/draw/line.h"
#include "scene/land/land_queries.h"

namespace xSceneControl {
namespace {

// Gaps, velocities and durations below this count as none.
constexpr float kRest = 0.00001f;
// What Depth answers for no pattern.
constexpr float kNoDepth = -1e38f;

}  // namespace

void eCameraControl::eAltitudeIntegrator::Init(float h)
{
    velocity = 0;
    current = target = h;
}

void eCameraControl::eAltitudeIntegrator::Clear() { velocity = current = target = 0; }

// Leaves the target alone, unlike Init, so a later Integrate can still move away from h toward it.
void eCameraControl::eAltitudeIntegrator::Set(float h)
{
    current = h;
    velocity = 0;
}

bool eCameraControl::eAltitudeIntegrator::Integrate(float dt)
{
    using namespace xApp::xInternal;
    if (cameraLiftAuto.Value() == 0)
        return false;
    // Velocity is height per step, so dt scales the acceleration and the speed limit, and the
    // velocity is added below without it.
    const float a = cameraLiftAcceleration.Value() * dt;
    const float e = target - current;
    if (std::fabs(e) < kRest) {
        velocity = 0;
        return false;
    }
    // The band holds only a height that is at rest. With an upper band of 2, a gap of 1.5 starts
    // no motion, but a motion begun at a gap of 3 carries on through 1.5.
    if (-cameraLiftSteadyDown.Value() <= e && e <= cameraLiftSteadyUp.Value() && std::fabs(velocity) < kRest) {
        velocity = 0;  // at rest inside the band
        return false;
    }
    // The gap within which braking begins; none at rest (also for a = 0).
    const float brake = velocity == 0 ? 0 : 2 * velocity * velocity / a;
    const float limit = cameraLiftSpeed.Value() * dt;
    if (e > 0) {
        // Drops at once any speed that points away from the target.
        velocity = std::max(velocity, 0.f);
        // With velocity 0.4 and a = 0.1 the braking gap is 2 * 0.16 / 0.1 = 3.2: at a gap of 5 the
        // velocity rises to 0.5, if the limit allows, and at 3 it falls to 0.3.
        velocity = e > brake ? std::min(velocity + a, limit) : std::max(velocity - a, 0.f);
    } else {
        velocity = std::min(velocity, 0.f);
        velocity = -e > brake ? std::max(velocity - a, -limit) : std::min(velocity + a, 0.f);
    }
    current += velocity;
    return true;
}

void eCameraControl::eMoveIntegrator::Clear()
{
    from = to = Vec2(0, 0);
    duration = elapsed = 0;
}

void eCameraControl::eMoveIntegrator::Start(const Vec2& goal, float length)
{
    const Vec3& lookAt = xRender::cameraPerspective->Position();
    from = Vec2(lookAt.x, lookAt.y);
    to = goal;
    duration = length;
    elapsed = 0;
}

// Clear sets the duration to 0, and that alone marks the integrator as idle.
bool eCameraControl::eMoveIntegrator::Active() const { return std::fabs(duration) >= kRest; }

Vec2 eCameraControl::eMoveIntegrator::Integrate(float dt)
{
    elapsed += dt;
    // Call only while Active, since the duration is the divisor. A quarter of the way from (0, 0)
    // to (10, 0) gives (2.5, 0).
    const float s = std::clamp(elapsed / duration, 0.f, 1.f);
    // Computed before Clear, which wipes the goal.
    const Vec2 result = s >= 1 ? to : Vec2(from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s);
    if (duration <= elapsed)
        Clear();
    return result;
}

eCameraControl::eAutoLiftingVolume::eAutoLiftingVolume()
{
    constexpr float kTwoPi = 6.2831853f;
    for (int i = 0; i < 6; ++i) {
        const float z = 0.2f * float(i);
        // A fraction here rounds up to whole points: z = 0.2 gives 6.8 and so 7 points. The angle
        // still divides by 6.8, which makes the last gap of that ring narrower.
        const float n = 29 * z + 1;
        const float down = -std::sqrt(std::max(1 - z * z, 0.f));
        for (int j = 0; float(j) < n; ++j) {
            const float a = kTwoPi * float(j) / n;
            points.emplace_back(5 * z * std::cos(a), 5 * z * std::sin(a), down);
        }
    }
}

float eCameraControl::eAutoLiftingVolume::Depth(const Vec3& point, float radius) const
{
    float highest = kNoDepth;
    for (const Vec3& u : points) {
        // Only the pattern's horizontal part counts; the heights of the pattern and of the point
        // play no role. At radius 2 the outer ring lies 10 units away.
        Vec3 q(point.x + u.x * radius, point.y + u.y * radius, 0);
        q.z = xScene::LandAltitude(Vec2(q.x, q.y));
        xScene::Waterize(q);
        highest = std::max(highest, q.z);
    }
    return highest;
}

void eCameraControl::eAutoLiftingVolume::Paint(const Vec3& point, float radius, const eRGBAColor& colour) const
{
    for (const Vec3& u : points) {
        // Here the pattern's own height is used, so the marks sit on the half ellipsoid and not on
        // the ground that Depth samples.
        const Vec3 q = Vec3(point).DisplaceU(u, radius);
        for (const Vec3& axis : {Vec3::I, Vec3::J, Vec3::K}) {
            const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
            liner.Add(q, Vec3(q).DisplaceU(axis, 0.5f), colour);
        }
    }
}

}  // namespace xSceneControl
