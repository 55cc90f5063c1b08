// Whether a world point is seen by the scene camera.
#include "render/context/camera.h"
#include "render/effect/water.h"

namespace xRender {

namespace {

// The reflection type whose camera also counts as seeing.
constexpr int kReflectionThroughCamera = 2;

bool OnScreen(const Vec3& s) { return s.x >= -1.1f && s.x <= 1.1f && s.y >= -1.1f && s.y <= 1.1f && s.z >= 0.1f && s.z <= 1.f; }

}  // namespace

bool PointInCamera(const Vec3& point, Vec3* screen)
{
    const Vec3 s = cameraPerspective->Xform(point);
    if (screen != nullptr)
        *screen = s;
    if (OnScreen(s))
        return true;
    return xWater::reflection_type == kReflectionThroughCamera && OnScreen(xWater::reflectionCamera->Xform(point));
}

}  // namespace xRender

namespace xRender {

bool eCamera::InView(const Vec3& point) const { return xGeometry::Intersecting(frustum_, point); }

bool eCamera::InView(const xGeometry::eBoxGeneric<Vec3>& box) const { return xGeometry::Intersecting(frustum_, box); }

bool eCamera::InView(const xGeometry::eSphereGeneric<Vec3>& sphere) const
{
    return xGeometry::Intersecting(frustum_, sphere);
}

bool eCamera::FullInView(const xGeometry::eSphereGeneric<Vec3>& sphere) const
{
    return xGeometry::Including(frustum_, sphere);
}

}  // namespace xRender
