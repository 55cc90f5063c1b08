#pragma once
// What the scene's paint keeps from frame to frame and the two searches it
// runs over the view pyramid besides the camera's: the water reflection and
// the shadow casters. The lists are only emptied between frames, so that a
// frame allocates nothing once they have grown.
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"
#include "scene/spatial/spatial_view_item.h"

class eSkeleton;
namespace xSpatial::xView {
class ePyramid;
}

namespace xScene::xInternal {

// One entry of the paint list: an item and the render targets it is
// painted into for one reason (4 in view, 8 reflected, 1 casting a shadow).
struct ePaintEntry {
    xSpatial::xView::eItem item;
    uint32_t targets;
};

struct ePaintLists {
    xSpatial::xView::eItems found;       // in the camera's view
    xSpatial::xView::eItems reflectors;  // of those, the ones carrying water
    xSpatial::xView::eItems reflected;   // seen by the water reflection
    xSpatial::xView::eItems shadows;     // casting into the view
    std::vector<ePaintEntry> paint;
};

// The water reflection, when its type is 2: the mirror plane at the water's
// height under the camera and the reflection camera are set up; when some
// item of found carries a water surface, what the reflection sees (and the
// land's skeleton, when given) goes to reflected and thereAreReflectors is
// set. False when the type is not 2 or nothing reflects.
SCENE_LOCAL bool ReflectionSearch(xSpatial::xView::ePyramid& pyramid, ePaintLists& lists, eSkeleton* land);

// The shadow casters that reach into the view (and the land's skeleton,
// when given) go to shadows; below shadow type 2 their casting volumes are
// the frame's castingVolumes.
SCENE_LOCAL void ShadowSearch(xSpatial::xView::ePyramid& pyramid, ePaintLists& lists, eSkeleton* land);

}  // namespace xScene::xInternal
