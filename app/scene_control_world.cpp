// Screen pixels to the camera's screen space and to the world under them.
#include "app/scene_control.h"
#include "render/context/camera.h"
#include "scene/scene/scene_trace.h"

namespace xSceneControl {

// Maps pixels to a screen space running from -1 to 1 and on to a world point, by casting a ray
// from depth 0 to depth 1 against the ground. When the ray hits nothing, the point is unprojected
// at height 0 instead, so callers get a position either way.
void eSceneControl::CameraToWorld(const Vec3& screen, Vec3& world) const
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec3 from = camera.UnXform(Vec3(screen.x, screen.y, 0.0f));
    const Vec3 to = camera.UnXform(Vec3(screen.x, screen.y, 1.0f));
    // The ground: the land or the water.
    xScene::eTraceRayFilter filter;
    filter.mode = xScene::TRM_LAND;
    const xScene::eTraceHits hits = xScene::TraceRay(from, to, filter, nullptr);
    if (!hits.empty()) {
        world = hits.front().point;
        return;
    }
    world = screen;
    camera.UnXform(world, 0.0f);
}

Vec3 ScreenToCamera(const ePoint2Generic<int>& pixel)
{
    const Vec2& size = xRender::cameraPerspective->ViewPortSize();
    if (!(size.x > 0.0f && size.y > 0.0f))
        return Vec3(0.0f, 0.0f, 0.0f);
    // The y axis turns over: in an 800 by 600 viewport, pixel (400,150) becomes (0, 0.5) and pixel
    // (0,0) becomes (-1, 1). CameraToScreen undoes this.
    return Vec3(2.0f * float(pixel.x) / size.x - 1.0f, 1.0f - 2.0f * float(pixel.y) / size.y, 0.0f);
}

Vec2 CameraToScreen(const Vec3& screen)
{
    const Vec2& size = xRender::cameraPerspective->ViewPortSize();
    return Vec2((screen.x + 1.0f) * 0.5f * size.x, (1.0f - screen.y) * 0.5f * size.y);
}

Vec3 ScreenToWorld(const ePoint2Generic<int>& pixel)
{
    Vec3 screen = ScreenToCamera(pixel);
    // Without a current control there is no ground trace, just the plane at height 0.
    if (const eSceneControl* control = Current()) {
        Vec3 world(ZERO_VALUE);
        control->CameraToWorld(screen, world);
        return world;
    }
    return xRender::cameraPerspective->UnXform(screen, 0.0f);
}

}  // namespace xSceneControl
