// Screen pixels to the camera's screen space and to the ground under them.
#include "app/scene_control.h"
#include "render/context/camera.h"
#include "scene/scene/scene_trace.h"

namespace xSceneControl {

namespace {

// The land or the water met by the perspective camera's ray through the
// screen point.
bool PickLand(const Vec3& screen, Vec3& world)
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec3 from = camera.UnXform(Vec3(screen.x, screen.y, 0.0f));
    const Vec3 to = camera.UnXform(Vec3(screen.x, screen.y, 1.0f));
    xScene::eTraceRayFilter filter;
    filter.mode = xScene::TRM_LAND;
    const xScene::eTraceHits hits = xScene::TraceRay(from, to, filter, nullptr);
    if (hits.empty())
        return false;
    world = hits.front().point;
    return true;
}

}  // namespace

bool eSceneControl::PickGround(const Vec3& screen, Vec3& world) const { return PickLand(screen, world); }

Vec3 ScreenToCamera(const ePoint2Generic<int>& pixel)
{
    const Vec2& size = xRender::cameraPerspective->ViewPortSize();
    if (!(size.x > 0.0f && size.y > 0.0f))
        return Vec3(0.0f, 0.0f, 0.0f);
    return Vec3(2.0f * float(pixel.x) / size.x - 1.0f, 1.0f - 2.0f * float(pixel.y) / size.y, 0.0f);
}

Vec3 ScreenToWorld(const ePoint2Generic<int>& pixel)
{
    Vec3 screen = ScreenToCamera(pixel);
    Vec3 world(0.0f, 0.0f, 0.0f);
    const eSceneControl* control = Current();
    if (control != nullptr ? control->PickGround(screen, world) : PickLand(screen, world))
        return world;
    return xRender::cameraPerspective->UnXform(screen, 0.0f);
}

}  // namespace xSceneControl
