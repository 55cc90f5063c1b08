// The paint's searches for the water reflection and the shadow casters.
#include "scene/scene/internal/scene_paint_search.h"

#include "render/context/camera.h"
#include "render/effect/haze.h"
#include "render/light/shadow.h"
#include "render/effect/water.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_paint_select.h"
#include "scene/view/view_poly.h"

namespace xScene::xInternal {

namespace {

// The reflection type that draws through the reflection camera.
constexpr int kRealReflection = 2;
// The reflection camera's near plane.
constexpr float kReflectionNear = 0.5f;

// A water surface: a poly view on the water layer, anywhere in the tree.
bool CarriesWater(const xBone::eBone* tree)
{
    for (const eView* view : tree->Views())
        if (view->Type() == ePolyView::static_type && view->Layer() == xRender::L_WATER)
            return true;
    for (const xBone::eBone* child : tree->Childs())
        if (CarriesWater(child))
            return true;
    return false;
}

// The plane through p with the unit normal n.
xGeometry::ePlaneGeneric<Vec3> PlaneThrough(const Vec3& n, const Vec3& p)
{
    return {n, -xGeometry::ePlaneGeneric<Vec3>{n, 0}.Distance(p)};
}

}  // namespace

bool ReflectionSearch(xSpatial::xView::ePyramid& pyramid, ePaintLists& lists, eSkeleton* land)
{
    using namespace xRender::xWater;
    if (reflection_type != kRealReflection)
        return false;
    thereAreReflectors = false;

    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec3 below(camera.Origin().x, camera.Origin().y, xScene::WaterAltitude());
    reflectionPlane = PlaneThrough(Vec3::K, below);

    xRender::eCamera& mirror = *reflectionCamera;
    mirror = camera;
    mirror.NearZOverride(kReflectionNear);
    mirror.FarZOverride(xRender::haze.End());
    mirror.MakeReflective(reflectionPlane);

    for (const xSpatial::xView::eItem& item : lists.found)
        if (CarriesWater(item.Skeleton()))
            lists.reflectors.push_back(item);
    if (lists.reflectors.empty())
        return false;

    // The reflected camera looks the way the camera does, seen from below
    // the water; what lies behind it is not reflected. A view straight down
    // has no horizontal direction: Unify leaves the vertical then.
    const xRender::eCamera::eParameters& eye = mirror.Parameters();
    Vec3 facing(eye.Target.x - eye.Origin.x, eye.Target.y - eye.Origin.y, 0);
    facing.Unify();
    const eReflectionBound bound(mirror.Frustum(), reflectionPlane, PlaneThrough(facing, eye.Origin));
    // The occlusion answers are the camera's, not the reflection's.
    pyramid.Find(lists.reflected, eViewVolumeSelector<eReflectionBound>(bound, false));
    if (land)
        lists.reflected.emplace_back(land);
    thereAreReflectors = true;
    return true;
}

void ShadowSearch(xSpatial::xView::ePyramid& pyramid, ePaintLists& lists, eSkeleton* land)
{
    using namespace xRender::xShadow;
    xSingle::castingVolumes.clear();
    // The ground receives the shadow map once its big mesh tells which of
    // its cells are visible; until then there are no receiver boxes.
    xSingle::hasTSMReceivers = false;
    BuildFullFrustum();

    pyramid.FindShadow(lists.shadows, eShadowcasterSelector(xRender::cameraPerspective->Frustum(), false));
    if (land)
        lists.shadows.emplace_back(land);
    // Only the ground shadow map (type 1) is fitted to the casters' boxes.
    if (type < 2)
        for (const xSpatial::xView::eItem& item : lists.shadows)
            xSingle::castingVolumes.push_back(item.Skeleton()->ShadowCastingVolume());
}

}  // namespace xScene::xInternal
