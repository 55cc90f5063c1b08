#pragma once
// What a skeleton tells the current scene's view pyramid about its item;
// defined with the pyramid (scene/spatial/spatial_view_filing.cpp). Without
// a current pyramid each call does nothing.
#include "geometry/vec2.h"
#include "scene/scene_api.h"

class eSkeleton;

namespace xSpatial::xView::xInternal {

// The skeleton enters (true) or leaves the pyramid's list of changed items.
SCENE_LOCAL void PyramidChanged(eSkeleton* skeleton, bool marked);
// The skeleton is filed in (true) or taken out of the pyramid at centre.
SCENE_LOCAL void PyramidFile(eSkeleton* skeleton, bool inserted, const Vec2& centre);
// The filed skeleton moved from one ground centre to another.
SCENE_LOCAL void PyramidUpdate(eSkeleton* skeleton, const Vec2& from, const Vec2& to);

}  // namespace xSpatial::xView::xInternal
