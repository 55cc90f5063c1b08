#pragma once
// What bone and skeleton code asks of views beyond the view's own members:
// reading a view named in a bone block, making a skeleton's views dead and
// measuring the views of a bone tree.
#include "geometry/box.h"
#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

class eView;

namespace xBone {
class eBone;
}

namespace xView::xInternal {

// Reads a "view" item after its key: the kind identifier, then the view's
// block. An unknown kind is an error.
SCENE_LOCAL eView* LoadView(xIo::xSdl::eReader& reader);

// The view made dead (a poly view only when polyDead) and its animation
// stopped.
SCENE_LOCAL void MarkDead(eView* view, bool polyDead);

// The box of the views of the tree: every view (all), or the shown and
// active ones; of one Type() only when type is not -1. Grow false replaces
// what box held by the first box. False when no view gave a box.
SCENE_LOCAL bool TreeBox(xBone::eBone* tree, xGeometry::eBox3& box, bool grow, bool all, int type = -1);

}  // namespace xView::xInternal
