// Gathering the polygons of a bone tree's views.
#include "scene/view/view_polygons.h"

#include "scene/bone/bone.h"
#include "scene/view/view.h"

namespace xView {

void ePolygonsInRange::Gather(xBone::eBone* tree, const xGeometry::eBoundingObject* bound)
{
    for (eView* view : tree->Views()) {
        tree->UpdateMatrixWorld();
        view->PolygonsInRange(bound, *this, tree->MatrixWorld());
    }
    for (xBone::eBone* child : tree->Childs())
        Gather(child, bound);
}

}  // namespace xView
