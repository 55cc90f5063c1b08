// The paint's selectors: their box and item tests.
#include "scene/scene/scene_paint_select.h"

#include "geometry/primitives.h"
#include "geometry/sphere.h"
#include "render/effect/haze.h"
#include "render/light/shadow.h"

namespace {

// Half-extents at or below this make no shadow worth drawing.
constexpr float kFlatExtent = 1e-5f;

// Every corner of the box on the negative side of the plane: the corner
// farthest along the normal decides.
bool WhollyBehind(const xGeometry::ePlaneGeneric<Vec3>& plane, const xGeometry::eBox3& box)
{
    const Vec3& n = plane.normal;
    const Vec3 farthest(n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y,
                        n.z >= 0 ? box.max.z : box.min.z);
    return plane.Distance(farthest) < 0;
}

}  // namespace

namespace xScene {

bool Intersecting(const eReflectionBound& bound, const xGeometry::eBox3& box)
{
    return xGeometry::Intersecting(bound.frustum, box) && !WhollyBehind(bound.planes[0], box) &&
           !WhollyBehind(bound.planes[1], box);
}

bool eShadowcasterSelector::NodeTest(const xGeometry::eBox3& box) const
{
    if (box.max.x - box.min.x <= 2 * kFlatExtent && box.max.y - box.min.y <= 2 * kFlatExtent &&
        box.max.z - box.min.z <= 2 * kFlatExtent)
        return false;
    if (xRender::haze.Enable()) {
        const xGeometry::eSphere3 reach{volume_.eye, xRender::xShadow::ShadowDistance() * xRender::haze.End()};
        if (!xGeometry::Intersecting(box, reach))
            return false;
    }
    return xGeometry::Intersecting(volume_, box);
}

bool eShadowcasterSelector::ItemTest(const xSpatial::xView::eItem& item) const
{
    return NodeTest(item.ShadowVolume());
}

}  // namespace xScene

template <class Volume>
bool eViewVolumeSelector<Volume>::NodeTest(const xGeometry::eBox3& box) const
{
    return Intersecting(volume_, box);
}

template <class Volume>
bool eViewVolumeSelector<Volume>::ItemTest(const xSpatial::xView::eItem& item) const
{
    return NodeTest(item.ViewVolume());
}

template class eViewVolumeSelector<xGeometry::eFrustum>;
template class eViewVolumeSelector<xScene::eReflectionBound>;
