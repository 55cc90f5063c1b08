// Rebuilding the decals of an area after the ground under them changed.
#include "scene/bone/bone_skeleton.h"
#include "scene/scene/scene_state.h"
#include "scene/spatial/spatial_view_pyramid.h"
#include "scene/view/view_decal.h"

namespace xSpatial::xView {
namespace {

// Accepts every item whose view volume meets the ground rectangle.
class eGroundArea : public eBound {
public:
    explicit eGroundArea(const xGeometry::eBox3& box) : box_(box)
    {
        box_.min.z = -10000;
        box_.max.z = 10000;
    }
    bool NodeTest(const xGeometry::eBox3& b) const override
    {
        return b.min.x <= box_.max.x && b.max.x >= box_.min.x && b.min.y <= box_.max.y && b.max.y >= box_.min.y &&
               b.min.z <= box_.max.z && b.max.z >= box_.min.z;
    }
    bool ItemTest(const eItem& item) const override { return NodeTest(item.ViewVolume()); }

private:
    xGeometry::eBox3 box_;
};

void RebuildDecals(xBone::eBone* bone, bool gameMode)
{
    for (::eView* view : bone->Views())
        if (eDecalView* decal = eDecalView::Cast(view)) {
            if (gameMode)
                decal->UseDecal(true);
            decal->Rebuild();
        }
    for (xBone::eBone* child : bone->Childs())
        RebuildDecals(child, gameMode);
}

}  // namespace

void ePyramid::RefreshArea(const xGeometry::eBox3& box, bool gameMode)
{
    ProcessChanged(false);
    eItems found;
    Find(found, eGroundArea(box));
    for (const eItem& item : found)
        RebuildDecals(item.Skeleton(), gameMode);
}

void RefreshViewsInArea(const xGeometry::eBox3& box)
{
    // While a scene loads, its decals are cast once it is ready.
    if (!xScene::state.Ready())
        return;
    if (ePyramid* pyramid = ePyramid::Find())
        pyramid->RefreshArea(box, xScene::state.GameMode());
}

}  // namespace xSpatial::xView
