// The boxes of the views of a bone tree.
#include "scene/view/view_bone_bounds.h"

#include "geometry/construct.h"
#include "scene/bone/bone.h"
#include "scene/view/internal/view_box.h"
#include "scene/view/internal/view_for_bones.h"
#include "scene/view/view.h"
#include "scene/view/view_poly.h"

namespace xView::xInternal {

// Walks a bone tree depth first and merges the boxes of the accepted views into one world-space
// box. TreeBox does the work and the xBone functions choose its filters: GetBoundingBox takes
// views of every type, GetShadowCastingBox poly views alone, and both pass over a view that lacks
// F_VISIBLE or F_ACTIVE. The grow argument goes down by value and turns true once a box is found,
// here or in a child, so the first box may replace the caller's and later ones are united with it.
bool TreeBox(xBone::eBone* tree, xGeometry::eBox3& box, bool grow, bool all, int type)
{
    if (!tree)
        return false;
    bool found = false;
    // Bones without views keep their world matrices as they are.
    const Matrix34& world = tree->Views().empty() ? Matrix34::ID : tree->MatrixWorld();
    for (eView* view : tree->Views()) {
        if (!all && !(view->Flag(eView::F_VISIBLE) && view->Flag(eView::F_ACTIVE)))
            continue;
        if (type != -1 && view->Type() != type)
            continue;
        xGeometry::eBox3 own{};
        const int kind = view->GetBoundingBox(own, world);
        if (kind == eView::BT_NONE)
            continue;
        // Only a local box goes through the bone's matrix; the other kinds are taken as they come.
        if (kind == eView::BT_LOCAL) {
            const xGeometry::eBox3 local = own;
            xGeometry::Construct(&own, local, world);
        }
        if (grow)
            Unite(box, own);
        else
            box = own;
        grow = true;
        found = true;
    }
    for (xBone::eBone* child : tree->Childs())
        if (TreeBox(child, box, grow, all, type))
            grow = found = true;
    return found;
}

}  // namespace xView::xInternal

namespace xBone {

bool GetBoundingBox(eBone* tree, xGeometry::eBox3& box, bool grow)
{
    return xView::xInternal::TreeBox(tree, box, grow, false);
}

bool GetShadowCastingBox(eBone* tree, xGeometry::eBox3& box)
{
    return xView::xInternal::TreeBox(tree, box, true, false, ePolyView::static_type);
}

}  // namespace xBone
