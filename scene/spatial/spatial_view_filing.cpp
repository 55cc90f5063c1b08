// A skeleton's item filed in, moved in and taken out of the current scene's
// view pyramid.
#include "scene/bone/internal/bone_pyramid.h"
#include "scene/spatial/spatial_view_pyramid.h"

namespace xSpatial::xView::xInternal {

void PyramidChanged(eSkeleton* skeleton, bool marked)
{
    if (ePyramid* pyramid = ePyramid::Find())
        marked ? pyramid->InsertChanged(eItem(skeleton)) : pyramid->DeleteChanged(eItem(skeleton));
}

void PyramidFile(eSkeleton* skeleton, bool inserted, const Vec2& centre)
{
    if (ePyramid* pyramid = ePyramid::Find())
        inserted ? pyramid->Insert(eItem(skeleton), centre) : pyramid->Delete(eItem(skeleton), centre);
}

void PyramidUpdate(eSkeleton* skeleton, const Vec2& from, const Vec2& to)
{
    if (ePyramid* pyramid = ePyramid::Find())
        pyramid->Update(eItem(skeleton), from, to);
}

}  // namespace xSpatial::xView::xInternal
