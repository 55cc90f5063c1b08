// The view pyramid's searches: the nodes and items a bound accepts, less
// what occlusion queries found hidden.
#include "render/effect/occlusion.h"
#include "scene/spatial/internal/spatial_view_settings.h"
#include "scene/spatial/spatial_view_occlusion.h"
#include "scene/spatial/spatial_view_pyramid.h"

namespace xSpatial::xView {
namespace {

// Walks the four-way pyramid from its root and collects the items a bound accepts, through either
// the view or the shadow half of the nodes. Start puts the bound, the output and the
// hidden-ancestor flag into members the recursion shares, so searches of one pyramid must not
// overlap. A node's open mark outlives the search: a closed node may be rejected by one query of
// its whole box, an open one is not queried.
bool Culling() { return xRender::xOcclusion::cullingAvailable && xInternal::cullingEnabled.Value(); }

// Visible unless the detector wants the box tested this frame and the
// test answers hidden.
bool Occluded(xRender::xOcclusion::eDetector* detector, const xGeometry::eBox3& volume)
{
    return Culling() && detector && detector->NeedUpdate() && detector->Culled(volume);
}

}  // namespace

bool eItem::ViewOccluded() const
{
    const eOcclusion* occlusion = eOcclusion::Of(Entity());
    return occlusion && Occluded(occlusion->View(), ViewVolume());
}

bool eItem::ShadowOccluded() const
{
    const eOcclusion* occlusion = eOcclusion::Of(Entity());
    return occlusion && Occluded(occlusion->Shadow(), ShadowVolume());
}

bool ePyramid::NodeCulled(const eHalf& half) const
{
    return Culling() && !half.open && half.detector && half.detector->Culled(half.box);
}

// Leaves what out already holds; bound and out are kept by address and must live until the
// recursion ends.
bool ePyramid::Start(eItems& out, const eBound& bound)
{
    hiddenAncestor_ = false;
    bound_ = &bound;
    found_ = &out;
    return Valid();
}

void ePyramid::Find(eItems& out, const eBound& bound)
{
    if (Start(out, bound))
        Search(eIndex{});
}

void ePyramid::FindShadow(eItems& out, const eBound& bound)
{
    if (Start(out, bound))
        SearchShadow(eIndex{});
}

bool ePyramid::AnyChild(const eIndex& index, bool (ePyramid::*search)(const eIndex&))
{
    bool any = false;
    // The call stands left of ||, so a hit in child 0 still lets children 1 to 3 be searched;
    // swapped, their items would be lost.
    for (int32_t i = 0; i < 4; ++i)
        any = (this->*search)(Child(index, i)) || any;
    return any;
}

bool ePyramid::Search(const eIndex& index)
{
    eHalf& half = GetNode(index).view;
    if (half.count == 0)
        return false;
    // Outside the bound a node keeps what the last search found.
    if (!bound_->NodeTest(half.box))
        return half.open != 0;
    // A hidden node is still descended, because items of the masked classes below it must be
    // found. The old value is put back on leaving, so siblings are unaffected.
    const bool saved = hiddenAncestor_;
    if (bound_->useOcclusion && !saved)
        hiddenAncestor_ = NodeCulled(half);
    half.open = 0;
    if (index.level < LeafLevel()) {
        if (AnyChild(index, &ePyramid::Search))
            half.open = 1;
    } else {
        GetLeaf(index).ForEach([&](const eItem& item) {
            if (!bound_->ItemTest(item))
                return;
            const eOcclusion* occlusion = eOcclusion::Of(item.Entity());
            // These items skip the occlusion test and leave open alone, so a leaf with nothing
            // else stays closed and can be queried as a box again.
            if (occlusion && (occlusion->Classes() & occlusionMask_) != 0) {
                found_->push_back(item);
                return;
            }
            if (bound_->useOcclusion && (hiddenAncestor_ || item.ViewOccluded()))
                return;
            found_->push_back(item);
            half.open = 1;
        });
    }
    hiddenAncestor_ = saved;
    return half.open != 0;
}

bool ePyramid::SearchShadow(const eIndex& index)
{
    eHalf& half = GetNode(index).shadow;
    if (half.count == 0)
        return false;
    if (!bound_->NodeTest(half.box))
        return half.open != 0;
    // No class is exempt for shadows, so a hidden node ends the descent at once.
    if (NodeCulled(half))
        return false;
    half.open = 0;
    if (index.level < LeafLevel()) {
        if (AnyChild(index, &ePyramid::SearchShadow))
            half.open = 1;
    } else {
        GetLeaf(index).ForEach([&](const eItem& item) {
            if (item.ShadowCaster() && item.ShadowVolumeValid() && bound_->ItemTest(item) && !item.ShadowOccluded()) {
                found_->push_back(item);
                half.open = 1;
            }
        });
    }
    return half.open != 0;
}

}  // namespace xSpatial::xView
