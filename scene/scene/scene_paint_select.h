#pragma once
// The bounds by which the scene's paint asks the view pyramid what to draw:
// the items whose view volume meets the camera's frustum, those that the
// water reflection sees, and the shadow casters whose shadow reaches into
// the view.
//
//     eViewVolumeSelector<xGeometry::eFrustum> inView(camera.Frustum(), true);
//     pyramid->Find(items, inView);
//     xScene::eShadowcasterSelector casters(camera.Frustum(), false);
//     pyramid->FindShadow(shadows, casters);
//
// A selector borrows the volume it is built over; the volume must outlive
// the search.
#include "geometry/box.h"
#include "geometry/frustum.h"
#include "geometry/plane.h"
#include "scene/scene_api.h"
#include "scene/spatial/spatial_view_pyramid.h"

namespace xScene {

// What the water reflection sees: the reflected camera's frustum, cut by the
// water plane and by a plane through the reflected camera facing its
// horizontal view direction. Both planes keep what lies on the side their
// normal points to.
struct SCENE_API eReflectionBound {
    eReflectionBound(const xGeometry::eFrustum& frustum, const xGeometry::ePlaneGeneric<Vec3>& water,
                     const xGeometry::ePlaneGeneric<Vec3>& facing)
        : frustum(frustum), planes{water, facing}
    {
    }

    const xGeometry::eFrustum& frustum;
    xGeometry::ePlaneGeneric<Vec3> planes[2];
};

// The box meets the bound's frustum and lies not wholly behind either plane.
SCENE_API bool Intersecting(const eReflectionBound& bound, const xGeometry::eBox3& box);

}  // namespace xScene

// The items whose view volume meets a volume: a box is taken when it meets
// the volume (Intersecting of the volume's namespace), an item when its
// view volume does. Made for the camera's frustum and the reflection bound.
template <class Volume>
class eViewVolumeSelector : public xSpatial::xView::eBound {
public:
    // occlusion: the search may skip items that other geometry hides.
    eViewVolumeSelector(const Volume& volume, bool occlusion) : volume_(volume) { useOcclusion = occlusion; }
    bool NodeTest(const xGeometry::eBox3& box) const override;
    bool ItemTest(const xSpatial::xView::eItem& item) const override;

private:
    const Volume& volume_;
};

extern template class SCENE_API eViewVolumeSelector<xGeometry::eFrustum>;
extern template class SCENE_API eViewVolumeSelector<xScene::eReflectionBound>;

namespace xScene {

// The shadow casters worth drawing into the shadow map: a box with some
// extent that meets the frustum and, while the haze is on, lies within the
// shadow map's reach of the camera (the single shadow's distance times the
// haze's end). Items are tested by their shadow volume.
class SCENE_API eShadowcasterSelector : public xSpatial::xView::eBound {
public:
    eShadowcasterSelector(const xGeometry::eFrustum& frustum, bool occlusion) : volume_(frustum)
    {
        useOcclusion = occlusion;
    }
    bool NodeTest(const xGeometry::eBox3& box) const override;
    bool ItemTest(const xSpatial::xView::eItem& item) const override;

private:
    const xGeometry::eFrustum& volume_;
};

}  // namespace xScene
